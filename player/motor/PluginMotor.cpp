#include "player/motor/PluginMotor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QWebEngineUrlScheme>

#include "player/PlayerRecursos.h"
#include "player/motor/PlayerMotor.h"
#include "player/motor/SessaoMotor.h"
#include "support/TratadorErros.h"

// Qt's own: the context every later GL context shares with, which the web engine hands its
// frames through. Qt makes it with the application object only when asked before it.
void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace
{
bool gWebgl = false;

// The web engine refuses WebGL on a software rasteriser (a virtual display, no GPU driver), and
// logs an error line each time a page asks. Told here, the page does not ask. A context of its
// own: the one shared with the web engine is left as the engine expects it.
bool glDeHardware()
{
    QOpenGLContext contexto;
    QOffscreenSurface superficie;
    if (!contexto.create())
        return false;
    superficie.setFormat(contexto.format());
    superficie.create();
    if (!superficie.isValid() || !contexto.makeCurrent(&superficie))
        return false;
    const auto *texto = reinterpret_cast<const char *>(contexto.functions()->glGetString(GL_RENDERER));
    const QString renderizador = QString::fromLatin1(texto ? texto : "").toLower();
    contexto.doneCurrent();
    if (renderizador.isEmpty())
        return false;
    for (const char *software : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software"})
        if (renderizador.contains(QLatin1String(software)))
            return false;
    return true;
}

void criarContextoCompartilhado()
{
    if (!QOpenGLContext::globalShareContext()) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        auto *contexto = new QOpenGLContext; // lives as long as the process, like Qt's own
        contexto->create();
        qt_gl_set_global_share_context(contexto);
    }
    gWebgl = glDeHardware();
}

class AmbienteVazio : public IAmbienteMotor
{
public:
    QString pastaMotor() const override { return {}; }
    QStringList pastasPermitidas() const override { return {}; }
    void mostrarErro(const QString &) const override {}
};
AmbienteVazio gAmbienteVazio;
IAmbienteMotor *gAmbiente = nullptr;
PrazosMotor gPrazos;
} // namespace

IAmbienteMotor &ambienteMotor()
{
    return gAmbiente ? *gAmbiente : gAmbienteVazio;
}

bool webglDisponivel()
{
    return gWebgl;
}

const PrazosMotor &prazosMotor()
{
    return gPrazos;
}

bool TPluginMotor::iniciar(IAmbienteMotor *ambiente, QString &erro)
{
    if (gAmbiente)
        return true;
    if (!ambiente) {
        erro = QStringLiteral("no environment given");
        return false;
    }
    const QString motor = ambiente->pastaMotor() + "/ruffle.js";
    if (!QFileInfo(motor).isFile()) {
        erro = QStringLiteral("the engine's files are missing (%1)").arg(motor);
        return false;
    }
    gAmbiente = ambiente;
    // The plugin holds its own copy of the error handler's state: what stops at its boundary
    // goes on to the program's.
    TratadorErros::DefinirExibidorPadrao(
        [ambiente](const QString &mensagem) { ambiente->mostrarErro(mensagem); });
    criarContextoCompartilhado();
    // A scheme must be known before the first profile brings the engine up; nothing of the
    // engine has run before the plugin.
    QWebEngineUrlScheme esquema(EsquemaPlayer);
    esquema.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    esquema.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    esquema.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(esquema);
    return true;
}

void TPluginMotor::aquecer(int paginas)
{
    if (gAmbiente)
        TMotorPlayer::instancia().aquecer(paginas);
}

int TPluginMotor::paginasProntas() const
{
    return gAmbiente ? TMotorPlayer::instancia().paginasProntas() : 0;
}

ISessaoMotor *TPluginMotor::novaSessao(QWidget *pai, IOuvinteMotor *ouvinte)
{
    if (!gAmbiente || !ouvinte)
        return nullptr;
    return new TSessaoMotor(pai, ouvinte);
}

ContagemMotor TPluginMotor::contagem() const
{
    ContagemMotor c = gAmbiente ? TMotorPlayer::instancia().contagem() : ContagemMotor{};
    c.sessoes = TSessaoMotor::vivas();
    return c;
}

void TPluginMotor::definirPrazos(const PrazosMotor &prazos)
{
    gPrazos = prazos;
}
