#include "app/KiroApplication.h"

#include "player/PlayerAmbiente.h"
#include "support/Protegido.h"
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
}

void KiroApplication::prepararAmbiente()
{
    prepararAmbientePlayer();
}

bool KiroApplication::notify(QObject *receiver, QEvent *event)
{
    // The last resort: handlers stop their own errors where Qt calls them.
    return Proteger(false, [&] { return QApplication::notify(receiver, event); });
}

void KiroApplication::mostrarErro(const QString &mensagem)
{
    TratadorErros::Mostrar(mensagem);
}

KiroApplication::ExibidorErro KiroApplication::definirExibidorErro(ExibidorErro exibidor)
{
    return TratadorErros::DefinirExibidor(exibidor);
}
