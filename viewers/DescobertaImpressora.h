#pragma once

#include <QObject>
#include <QPrinter>
#include <functional>
#include <memory>

class TTrabalhosFundo;

inline constexpr int PrazoDescobertaImpressoraMs = 2000;

// The printer of the print preview, found only when the preview is asked for, without ever
// holding the interface up: the print service is asked on a thread through its own C API, with a
// time-out; the printer is then made on the interface thread, from the print service when it
// answered, else one that writes PDF only (saving needs no printer).

// Whether the print service answers within prazoMs. Runs on any thread and makes no Qt object;
// true where there is no print service client to ask (the platform's own printing then decides).
bool ServicoImpressaoResponde(int prazoMs);
// On the interface thread. Where the service did not answer, the interface thread's own requests
// to it are pointed at none, so that nothing there waits for it either, until it answers again.
std::unique_ptr<QPrinter> CriarImpressora(bool servicoResponde);

// Asks on a thread of trabalhos, then makes the printer and hands it to entregar on the interface
// thread, unless receptor has gone meanwhile.
void ProcurarImpressora(TTrabalhosFundo &trabalhos, QObject *receptor,
                        std::function<void(std::unique_ptr<QPrinter>)> entregar,
                        int prazoMs = PrazoDescobertaImpressoraMs);
