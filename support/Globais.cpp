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
