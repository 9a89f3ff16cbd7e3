#include "support/Globais.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString PathGlyphConfirma;
QString PathGlyphInforma;

namespace
{
QString gPastaInstalacao;
}

void definirPastaInstalacao(const QString &pasta)
{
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

QString PastaEstadoUsuario()
{
    QString estado = qEnvironmentVariable("XDG_STATE_HOME");
    if (estado.isEmpty())
        estado = QDir::homePath() + QStringLiteral("/.local/state");
    return estado + QStringLiteral("/kiro/");
}

QString PastaConfiguracaoUsuario()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/kiro/");
}
