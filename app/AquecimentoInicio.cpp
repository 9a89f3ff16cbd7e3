#include "app/AquecimentoInicio.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QThread>

#include "support/TrabalhosFundo.h"

#ifdef KIRO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

bool PlataformaComAcessibilidade(const QStringList &argumentos, const QString &plataformaAmbiente)
{
    QString plataforma = plataformaAmbiente;
    for (qsizetype i = 1; i + 1 < argumentos.size(); ++i)
        if (argumentos[i] == QLatin1String("-platform") || argumentos[i] == QLatin1String("--platform"))
            plataforma = argumentos[i + 1];
    // "name:option=value", or a list of names tried in turn; the first is the one meant.
    const QString nome = plataforma.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
    return nome.isEmpty() || nome == QLatin1String("xcb") || nome.startsWith(QLatin1String("wayland"));
}

namespace
{
// The application object takes a desktop's start-up id out of the environment while it is made;
// nothing may read the environment on another thread meanwhile.
bool ambienteMudaraComAplicacao()
{
    return qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID");
}
} // namespace

void AquecerBarramentoSessao(TTrabalhosFundo &trabalhos, const QStringList &argumentos)
{
    if (!PlataformaComAcessibilidade(argumentos, qEnvironmentVariable("QT_QPA_PLATFORM")) ||
        ambienteMudaraComAplicacao())
        return;
    // Qt takes the first thread that asks for its thread data as the main one: this one first.
    QThread::currentThread();
    trabalhos.Iniciar([] { QDBusConnection::sessionBus(); });
}

std::shared_future<void> AquecerFontconfig(TTrabalhosFundo &trabalhos)
{
#ifdef KIRO_FONTCONFIG
    if (!ambienteMudaraComAplicacao())
        return trabalhos.Iniciar([] { FcInit(); });
#else
    Q_UNUSED(trabalhos);
#endif
    return {};
}

void AquecerFontes(TTrabalhosFundo &trabalhos, std::shared_future<void> fontconfig)
{
    trabalhos.Iniciar([fontconfig] {
        if (fontconfig.valid())
            fontconfig.wait(); // fontconfig's set-up is not done twice
        QFontDatabase::families();
    });
}
