#pragma once

#include <QPrinter>
#include <memory>

inline constexpr int PrazoDescobertaImpressoraMs = 2000;

// The printer of the print preview, found off the user-interface thread only when the preview
// is asked for. A print server that does not answer within prazoMs leaves a printer that writes
// PDF only (saving needs no printer); the late answer is dropped when it comes. Null only when
// not even that printer could be made in time.
std::unique_ptr<QPrinter> ImpressoraParaPrevia(int prazoMs = PrazoDescobertaImpressoraMs);
