#include "app/KiroApplication.h"

#include "player/PlayerAmbiente.h"
#include "support/Protegido.h"
#include "support/Toque.h"
#include "support/TratadorErros.h"

// Resources of a static library are only linked in when something names them.
static void registrarRecursos()
{
    Q_INIT_RESOURCE(icones);
}

KiroApplication::KiroApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName("KIRO");
    registrarRecursos();
    Toque::InstalarEstilo(*this); // before any window: every one is made for a finger
}

void KiroApplication::prepararAmbiente()
{
    prepararAmbientePlayer();
}

bool KiroApplication::notify(QObject *receiver, QEvent *event)
{
    // Handlers stop their own errors where Qt calls them (support/Protegido.h). One that reaches
    // here has crossed Qt's frames, which are not built for it: a fault of ours, said as such.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const QString alvo = receiver ? QString::fromLatin1(receiver->metaObject()->className()) : QString();
        qCritical("An error crossed Qt's frames, delivering event %d to %s", int(event->type()),
                  qPrintable(alvo));
        Proteger([] { throw; });
        return false;
    }
}

KiroApplication::ExibidorErro KiroApplication::definirExibidorErro(ExibidorErro exibidor)
{
    return TratadorErros::DefinirExibidor(exibidor);
}
