/*
 * Defines the process-wide paths and selection pointer; PastaExecutavel, and so IniciarGlobais,
 * needs an existing QCoreApplication.
 */
#include "app/Globais.h"

#include <QCoreApplication>

QString PathAplicacao;
QString PathGlyphConfirma;
QString PathGlyphInforma;
TSelecao *Selecao = nullptr;

QString PastaExecutavel() { return QCoreApplication::applicationDirPath() + '/'; }

void IniciarGlobais()
{
    PathGlyphConfirma = PastaExecutavel() + "glyph/confirma_48.bmp";
    PathGlyphInforma = PastaExecutavel() + "glyph/informa_48.bmp";
}
