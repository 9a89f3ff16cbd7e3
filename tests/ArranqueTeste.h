#pragma once

#include <QString>

#include "tests/TestSupport.h"

// The program's start on a test installation: the database module and the main window, shown,
// with the working folder set to pastaTrabalho (the installation itself when empty).
class ArranqueTeste
{
public:
    explicit ArranqueTeste(const InstalacaoTeste &inst, const QString &pastaTrabalho = {});
    ~ArranqueTeste();
    ArranqueTeste(const ArranqueTeste &) = delete;
    ArranqueTeste &operator=(const ArranqueTeste &) = delete;

    // Frees the main window, if any, and starts a new one as the program does.
    void abrirJanela();

private:
    QString FTrabalhoAnterior;
};
