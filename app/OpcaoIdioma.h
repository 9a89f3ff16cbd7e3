#pragma once

#include <QString>
#include <QStringList>

// The language a start asks for with "--idioma PT|EN|ES" (or "--idioma=EN"); Portuguese
// without the option. A bad value leaves Portuguese and says why in erro.
struct OpcaoIdioma {
    int idioma = 1;
    QString erro;
};
OpcaoIdioma LerOpcaoIdioma(const QStringList &argumentos);

// The language the main window sets when it is first shown.
void DefinirIdiomaInicial(int idioma);
int IdiomaInicial();
