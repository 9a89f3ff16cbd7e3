#pragma once

#include <QApplication>

#include "support/TratadorErros.h"

// The application object. Errors stop where Qt calls our code (support/Protegido.h); its
// notify() only names one that got past that boundary, as a diagnostic of last resort.
class KiroApplication : public QApplication
{
    Q_OBJECT
public:
    KiroApplication(int &argc, char **argv);

    // What must be settled before the application object exists (the player's URL
    // scheme, shared GL contexts, the engine's sandbox flag).
    static void prepararAmbiente();

    bool notify(QObject *receiver, QEvent *event) override;

    using ExibidorErro = TratadorErros::Exibidor;
    static ExibidorErro definirExibidorErro(ExibidorErro exibidor);
};
