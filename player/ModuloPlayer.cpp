#include "player/ModuloPlayer.h"

#include <QPluginLoader>

#include "player/MotorPlayer.h"
#include "player/PlayerAmbiente.h"
#include "player/TSwfPlayer.h"
#include "support/TratadorErros.h"

namespace
{
// The engine asks for these at every request, so a change of folder reaches it at once.
class AmbientePrograma : public IAmbienteMotor
{
public:
    QString pastaMotor() const override { return pastaMotorPlayer(); }
    QStringList pastasPermitidas() const override { return pastasPermitidasPlayer(); }
    void mostrarErro(const QString &mensagem) const override { TratadorErros::Mostrar(mensagem); }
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

// Qt warns that the web engine should have been set up before the application object; its
// plugin sets up the same (shared GL contexts) before its first page, so those two lines are no
// news. Everything else goes through.
QtMessageHandler gTratadorAnterior = nullptr;
void calarAvisosDeInicio(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensagem)
{
    if (mensagem.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin")) ||
        mensagem.startsWith(QLatin1String("Attribute Qt::AA_ShareOpenGLContexts must be set")))
        return;
    if (gTratadorAnterior)
        gTratadorAnterior(tipo, contexto, mensagem);
}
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
    gTratadorAnterior = qInstallMessageHandler(calarAvisosDeInicio);
    QObject *raiz = carregador.instance();
    auto *motor = qobject_cast<IMotorPlayer *>(raiz);
    QString erro;
    const bool iniciado = motor && motor->iniciar(&gAmbiente, erro);
    qInstallMessageHandler(gTratadorAnterior);
    if (!raiz)
        m.erro = carregador.errorString();
    else if (!motor)
        m.erro = QStringLiteral("%1 is not the player's engine").arg(arquivoModuloPlayer());
    else if (!iniciado)
        m.erro = erro;
    if (iniciado) {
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

ContagemPlayer contagemPlayer()
{
    ContagemPlayer c;
    c.players = TSwfPlayer::vivos();
    if (IMotorPlayer *motor = modulo().motor)
        c.motor = motor->contagem();
    return c;
}

void definirPrazosPlayer(const PrazosMotor &prazos)
{
    if (IMotorPlayer *motor = motorPlayer())
        motor->definirPrazos(prazos);
}
