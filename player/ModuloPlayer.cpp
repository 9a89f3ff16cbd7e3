#include "player/ModuloPlayer.h"

#include <QPluginLoader>

#include "player/MotorPlayer.h"
#include "player/PlayerAmbiente.h"
#include "support/TratadorErros.h"

namespace
{
// The engine asks for these at every request, so a change of folder reaches it at once.
class AmbientePrograma : public IAmbienteMotor
{
public:
    QString pastaMotor() const override { return pastaMotorPlayer(); }
    QStringList pastasPermitidas() const override { return pastasPermitidasPlayer(); }
};

struct Modulo {
    QString arquivo;
    bool tentado = false;
    bool avisado = false;
    IMotorPlayer *motor = nullptr;
    QString erro;
};

Modulo &modulo()
{
    static Modulo m;
    return m;
}

AmbientePrograma gAmbiente;
} // namespace

QString arquivoModuloPlayer()
{
    const Modulo &m = modulo();
    return m.arquivo.isEmpty() ? pastaInstalacaoPlayer() + "plugins/libkiromotorswf.so" : m.arquivo;
}

void definirArquivoModuloPlayer(const QString &arquivo)
{
    Modulo &m = modulo();
    m.arquivo = arquivo;
    if (!m.motor) {
        m.tentado = false;
        m.avisado = false;
        m.erro.clear();
    }
}

IMotorPlayer *motorPlayer()
{
    Modulo &m = modulo();
    if (m.tentado)
        return m.motor;
    m.tentado = true;
    QPluginLoader carregador(arquivoModuloPlayer());
    // The web engine cannot be unloaded while the process runs.
    carregador.setLoadHints(QLibrary::PreventUnloadHint);
    QObject *raiz = carregador.instance();
    auto *motor = qobject_cast<IMotorPlayer *>(raiz);
    if (!raiz) {
        m.erro = carregador.errorString();
    } else if (!motor) {
        m.erro = QStringLiteral("%1 is not the player's engine").arg(arquivoModuloPlayer());
    } else if (QString erro; !motor->iniciar(&gAmbiente, erro)) {
        m.erro = erro;
    } else {
        m.motor = motor;
        return motor;
    }
    qCWarning(lcPlayer).noquote() << "the player's engine cannot be loaded:" << m.erro;
    return nullptr;
}

QString erroModuloPlayer()
{
    return modulo().erro;
}

void avisarFalhaModuloPlayer()
{
    Modulo &m = modulo();
    if (m.avisado)
        return;
    m.avisado = true;
    TratadorErros::Mostrar(
        QStringLiteral("O reprodutor de animações não pôde ser iniciado; figuras, sinais e "
                       "vídeos não serão exibidos.\n\n%1")
            .arg(m.erro));
}

int paginasProntasPlayer()
{
    IMotorPlayer *motor = modulo().motor;
    return motor ? motor->paginasProntas() : 0;
}
