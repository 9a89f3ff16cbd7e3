#include "support/Globais.h"

#include <QCoreApplication>
#include <QDir>

QString PathGlyphConfirma;
QString PathGlyphInforma;

namespace
{
QString gPastaInstalacao;
}

void definirPastaInstalacao(const QString &pasta)
{
    // "/opt/kiro" is stored as "/opt/kiro/"; empty stays empty, which PastaExecutavel takes as no
    // override.
    gPastaInstalacao = pasta.isEmpty() || pasta.endsWith('/') ? pasta : pasta + '/';
}

QString PastaInstalacao()
{
    return gPastaInstalacao.isEmpty() ? QCoreApplication::applicationDirPath() + '/' : gPastaInstalacao;
}

void IniciarGlobais()
{
    PathGlyphConfirma = PastaInstalacao() + "glyph/confirma_48.bmp";
    PathGlyphInforma = PastaInstalacao() + "glyph/informa_48.bmp";
}

namespace
{
// As the XDG rules say, a relative value is ignored; without a home of the user's own there is no
// such folder (never one under the file system's root).
QString pastaXdg(const char *variavel, const QString &sobHome)
{
    const QString valor = qEnvironmentVariable(variavel);
    if (QDir::isAbsolutePath(valor))
        return QDir::cleanPath(valor) + QStringLiteral("/kiro/");
    const QString home = QDir::cleanPath(qEnvironmentVariable("HOME"));
    if (!QDir::isAbsolutePath(home) || QDir(home).isRoot())
        return {};
    return home + '/' + sobHome + QStringLiteral("/kiro/");
}
} // namespace

QString PastaEstadoUsuario()
{
    return pastaXdg("XDG_STATE_HOME", QStringLiteral(".local/state"));
}

QString PastaConfiguracaoUsuario()
{
    return pastaXdg("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString MensagemSemPastaUsuario(const QString &oQue)
{
    return QStringLiteral("Não há pasta do usuário onde gravar %1: HOME não indica uma.").arg(oQue);
}
