#include "player/PlayerAmbiente.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>

#include "support/Globais.h"

namespace
{
QStringList gPastasPermitidas;

// Adds nome to the list of the switch chave (--enable-features, --disable-features), in the last
// such switch of the line: the engine keeps only the last of a switch given twice.
void acrescentarNaLista(QList<QByteArray> &switches, const QByteArray &chave, const QByteArray &nome)
{
    const QByteArray prefixo = chave + '=';
    for (auto it = switches.rbegin(); it != switches.rend(); ++it)
        if (QByteArray &s = *it; s.startsWith(prefixo)) {
            if (!s.mid(prefixo.size()).split(',').contains(nome))
                s += (s.size() > prefixo.size() ? "," : "") + nome;
            return;
        }
    switches.append(prefixo + nome);
}

bool naLista(const QList<QByteArray> &switches, const QByteArray &chave, const QByteArray &nome)
{
    const QByteArray prefixo = chave + '=';
    for (const QByteArray &s : switches)
        if (s.startsWith(prefixo) && s.mid(prefixo.size()).split(',').contains(nome))
            return true;
    return false;
}

// Whether a folder exists as a writable one, or can be made in a writable folder one or two
// levels up (Mesa makes the cache folder and the one above it, no more).
bool pastaGravavel(const QString &pasta)
{
    QString caminho = QDir::cleanPath(pasta);
    for (int nivel = 0; nivel < 3 && !caminho.isEmpty(); ++nivel) {
        const QFileInfo info(caminho);
        if (info.exists())
            return info.isDir() && info.isWritable() && info.isExecutable();
        caminho = info.path();
    }
    return false;
}

QString casaDaConta()
{
    const passwd *conta = getpwuid(getuid());
    return conta && conta->pw_dir ? QString::fromLocal8Bit(conta->pw_dir) : QString();
}
} // namespace

// Chromium phones home on its own (component updates, safe browsing lists, metrics); none of
// that belongs in a program that only shows local files. The touches go to the movie: the page
// neither pans nor zooms by itself (touch-action in the page, no pinch here).
// Each engine process costs its own memory. The network service and the GPU already run in the
// program (the web engine asks for both); the audio service is made to as well, and the helper
// that would only start unsandboxed services is not started, as none is left to start. Renderers
// stay processes of their own, each in the sandbox.
QByteArray flagsChromium(const QByteArray &doAmbiente, bool comoRoot)
{
    QList<QByteArray> switches;
    for (const QByteArray &s : doAmbiente.split(' '))
        if (!s.isEmpty())
            switches.append(s);
    const char *nossos[] = {"--disable-background-networking",
                            "--disable-component-update",
                            "--disable-domain-reliability",
                            "--disable-breakpad",
                            "--no-pings",
                            "--disable-sync",
                            "--disable-pinch",
                            "--no-unsandboxed-zygote"};
    for (const char *f : nossos)
        if (!switches.contains(f))
            switches.append(f);
    if (!naLista(switches, "--enable-features", "AudioServiceOutOfProcess"))
        acrescentarNaLista(switches, "--disable-features", "AudioServiceOutOfProcess");
    // The sandbox cannot start as root; users never are.
    if (comoRoot && !switches.contains("--no-sandbox"))
        switches.append("--no-sandbox");
    return switches.join(' ');
}

bool mesaSemCacheShaders(const QByteArray &dirMesa, const QByteArray &dirGlsl, const QByteArray &xdgCache,
                         const QString &casaDaConta)
{
    if (!dirMesa.isEmpty() || !dirGlsl.isEmpty())
        return false; // the user's own choice
    QString base = QString::fromLocal8Bit(xdgCache);
    if (base.isEmpty() && !casaDaConta.isEmpty())
        base = casaDaConta + "/.cache";
    return base.isEmpty() || !pastaGravavel(base + "/mesa_shader_cache");
}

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
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            flagsChromium(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), geteuid() == 0));
    // The fallback is the session's runtime folder, which Qt makes private to the user (and
    // refuses if another owns it).
    if (mesaSemCacheShaders(qgetenv("MESA_SHADER_CACHE_DIR"), qgetenv("MESA_GLSL_CACHE_DIR"),
                            qgetenv("XDG_CACHE_HOME"), casaDaConta())) {
        const QString reserva = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!reserva.isEmpty())
            qputenv("MESA_SHADER_CACHE_DIR", QFile::encodeName(reserva));
    }
}

QString pastaInstalacaoPlayer()
{
    return PastaInstalacao();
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
