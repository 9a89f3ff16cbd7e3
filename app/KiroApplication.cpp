#include "app/KiroApplication.h"

#include "player/PlayerAmbiente.h"
#include "support/Erros.h"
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
    try {
        return QApplication::notify(receiver, event);
    } catch (const ErroKiro &e) {
        mostrarErro(e.mensagem());
    } catch (const std::exception &e) {
        mostrarErro(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void KiroApplication::mostrarErro(const QString &mensagem)
{
    TratadorErros::Mostrar(mensagem);
}

KiroApplication::ExibidorErro KiroApplication::definirExibidorErro(ExibidorErro exibidor)
{
    return TratadorErros::DefinirExibidor(exibidor);
}
