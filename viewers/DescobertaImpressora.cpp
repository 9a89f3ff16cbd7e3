#include "viewers/DescobertaImpressora.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <future>
#include <thread>

#ifdef KIRO_CUPS
#include <cups/cups.h>
#endif

namespace
{
// Made on a thread of its own: the print system's client waits for its server there.
std::future<std::unique_ptr<QPrinter>> criarImpressora(bool semServidor)
{
    std::packaged_task<std::unique_ptr<QPrinter>()> tarefa([semServidor] {
    // The client's server is chosen per thread: a socket that does not exist fails at once,
    // which leaves Qt with no printer, hence PDF.
#ifdef KIRO_CUPS
        if (semServidor)
            cupsSetServer("/nonexistent/kiro-sem-servidor-de-impressao");
#else
        Q_UNUSED(semServidor);
#endif
        return std::make_unique<QPrinter>(QPrinter::HighResolution);
    });
    auto futuro = tarefa.get_future();
    std::thread(std::move(tarefa)).detach();
    return futuro;
}

// Waits for the answer while the windows keep painting; false when prazoMs ran out.
bool esperar(const std::future<std::unique_ptr<QPrinter>> &futuro, int prazoMs)
{
    QElapsedTimer relogio;
    relogio.start();
    while (futuro.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        if (relogio.elapsed() >= prazoMs)
            return false;
        QEventLoop().processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}
} // namespace

std::unique_ptr<QPrinter> ImpressoraParaPrevia(int prazoMs)
{
    // A wait that ran out drops its future; the thread's late result is freed with it there.
    auto futuro = criarImpressora(false);
    if (esperar(futuro, prazoMs))
        return futuro.get();
    qWarning("O serviço de impressão não respondeu em %d ms; a prévia segue sem impressora (PDF)", prazoMs);
    auto semServidor = criarImpressora(true);
    esperar(semServidor, prazoMs);
    if (semServidor.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return semServidor.get();
    return nullptr;
}
