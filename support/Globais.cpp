/*
 * Holds the installation folder and the two glyph paths derived from it; definirPastaInstalacao
 * must run before IniciarGlobais, which does not follow later changes.
 */
#include "support/Globais.h"

#include <QCoreApplication>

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

QString PastaExecutavel()
{
    return gPastaInstalacao.isEmpty() ? QCoreApplication::applicationDirPath() + '/' : gPastaInstalacao;
}

void IniciarGlobais()
{
    PathGlyphConfirma = PastaExecutavel() + "glyph/confirma_48.bmp";
    PathGlyphInforma = PastaExecutavel() + "glyph/informa_48.bmp";
}
