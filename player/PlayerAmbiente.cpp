#include "player/PlayerAmbiente.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <unistd.h>

#include "support/Globais.h"

namespace
{
QStringList gPastasPermitidas;

QString comBarra(QString pasta)
{
    if (!pasta.isEmpty() && !pasta.endsWith('/'))
        pasta += '/';
    return pasta;
}

// Chromium phones home on its own (component updates, safe browsing lists, metrics); none of
// that belongs in a program that only shows local files.
QByteArray flagsChromium()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const char *nossos[] = {"--disable-background-networking",
                            "--disable-component-update",
                            "--disable-domain-reliability",
                            "--disable-breakpad",
                            "--no-pings",
                            "--disable-sync"};
    for (const char *f : nossos)
        if (!flags.contains(f))
            flags += QByteArray(flags.isEmpty() ? "" : " ") + f;
    // The sandbox cannot start as root; users never are.
    if (geteuid() == 0 && !flags.contains("--no-sandbox"))
        flags += " --no-sandbox";
    return flags;
}
} // namespace

void prepararAmbientePlayer()
{
    static bool feito = false;
    if (feito)
        return;
    feito = true;

    // The engine shares the application's GL context; Qt creates that context with the
    // application object only when asked before it. The URL scheme is registered by the
    // plugin, before the engine's first page.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine's start-up report is for its own developers, not for a workshop's terminal.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flagsChromium());
}

QString pastaInstalacaoPlayer()
{
    return PathAplicacao.isEmpty() ? PastaExecutavel() : comBarra(PathAplicacao);
}

QString pastaMotorPlayer()
{
    return pastaInstalacaoPlayer() + "ruffle";
}

QStringList pastasPermitidasPlayer()
{
    if (!gPastasPermitidas.isEmpty())
        return gPastasPermitidas;
    return {pastaInstalacaoPlayer() + "swf"};
}

void definirPastasPermitidas(const QStringList &pastas)
{
    gPastasPermitidas = pastas;
}
