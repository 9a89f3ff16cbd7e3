#pragma once

#include <QPrinter>
#include <memory>

inline constexpr int PrazoDescobertaImpressoraMs = 2000;

// The printer of the print preview, found off the user-interface thread only when the preview
// is asked for. A print server that does not answer within prazoMs leaves a printer that writes
// PDF only (saving needs no printer); the late answer is dropped when it comes. Null only when
// not even that printer could be made in time.
std::unique_ptr<QPrinter> ImpressoraParaPrevia(int prazoMs = PrazoDescobertaImpressoraMs);

// Waits up to prazoMs for the look-ups still running (one whose answer was dropped goes on until
// the print server answers) and says whether none is left. A look-up must not outlive the
// application object: it makes and frees a printer through Qt's print support.
bool EsperarDescobertasImpressora(int prazoMs);
