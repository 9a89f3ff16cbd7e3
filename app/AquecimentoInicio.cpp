#include "app/AquecimentoInicio.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QThread>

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

std::jthread AquecerBarramentoSessao(const QStringList &argumentos)
{
    if (!PlataformaComAcessibilidade(argumentos, qEnvironmentVariable("QT_QPA_PLATFORM")) ||
        ambienteMudaraComAplicacao())
        return {};
    // Qt takes the first thread that asks for its thread data as the main one: this one first.
    QThread::currentThread();
    return std::jthread([] { QDBusConnection::sessionBus(); });
}

std::jthread AquecerFontconfig()
{
#ifdef KIRO_FONTCONFIG
    if (!ambienteMudaraComAplicacao())
        return std::jthread([] { FcInit(); });
#endif
    return {};
}

std::jthread AquecerFontes(std::jthread fontconfig)
{
    return std::jthread([fontconfig = std::move(fontconfig)]() mutable {
        if (fontconfig.joinable())
            fontconfig.join(); // fontconfig's set-up is not done twice
        QFontDatabase::families();
    });
}
