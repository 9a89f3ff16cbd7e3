#include "player/PlayerAmbiente.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <unistd.h>

#include "support/Globais.h"

namespace
{
QStringList gPastasPermitidas;

// Chromium phones home on its own (component updates, safe browsing lists, metrics); none of
// that belongs in a program that only shows local files. The touches go to the movie: the page
// neither pans nor zooms by itself (touch-action in the page, no pinch here).
QByteArray flagsChromium()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const char *nossos[] = {"--disable-background-networking",
                            "--disable-component-update",
                            "--disable-domain-reliability",
                            "--disable-breakpad",
                            "--no-pings",
                            "--disable-sync",
                            "--disable-pinch"};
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

    // Nothing of the engine is settled here that its plugin can settle later: the URL scheme and
    // the GL context the engine shares are made by the plugin before its first page. Asking Qt
    // for shared GL contexts here would open GL with the application object, on every start.
    // The engine's start-up report is for its own developers, not for a workshop's terminal.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flagsChromium());
}

QString pastaInstalacaoPlayer()
{
    return PastaExecutavel();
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
