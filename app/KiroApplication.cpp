#include "app/KiroApplication.h"

#include <QMessageBox>

#include "support/Erros.h"
#include "viewers/PlayerAmbiente.h"

namespace {
void exibirErroPadrao(const QString &mensagem)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), mensagem);
}
KiroApplication::ExibidorErro gExibidorErro = exibirErroPadrao;
} // namespace

// Resources of a static library are only linked in when something names them.
static void registrarRecursos() { Q_INIT_RESOURCE(icones); }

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

void KiroApplication::mostrarErro(const QString &mensagem) { gExibidorErro(mensagem); }

KiroApplication::ExibidorErro KiroApplication::definirExibidorErro(ExibidorErro exibidor)
{
    auto anterior = gExibidorErro;
    gExibidorErro = exibidor ? exibidor : exibirErroPadrao;
    return anterior;
}
