#pragma once

#include <QString>

class TSelecao;

// Process-wide settings. The folder paths end with '/'.
extern QString PathAplicacao;     // set early in the main window's first show
extern QString PathGlyphConfirma; // set at start-up, before any window exists
extern QString PathGlyphInforma;
extern TSelecao *Selecao; // owned by the main window from its first show to its close

// Computes the glyph paths from the executable's folder.
void IniciarGlobais();
// The executable's folder with a trailing '/'.
QString PastaExecutavel();
