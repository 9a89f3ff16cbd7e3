#include "viewers/DescobertaImpressora.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLibrary>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace
{
// Look-ups still running, abandoned ones included.
std::atomic<int> gDescobertas{0};

#ifdef KIRO_CUPS
// The print system's client is looked up here rather than linked: linked, it and the libraries it
// needs (secure sockets, Kerberos, service discovery) would load at every start of the program.
// Qt's print support loads the same library when it asks for printers.
void semServidorDeImpressao()
{
    using FnServidor = void (*)(const char *);
    if (auto fn = reinterpret_cast<FnServidor>(QLibrary::resolve("cups", 2, "cupsSetServer")))
        fn("/nonexistent/kiro-sem-servidor-de-impressao");
}
#endif

// Made on a thread of its own: the print system's client waits for its server there.
std::future<std::unique_ptr<QPrinter>> criarImpressora(bool semServidor)
{
    std::packaged_task<std::unique_ptr<QPrinter>()> tarefa([semServidor] {
    // The client's server is chosen per thread: a socket that does not exist fails at once,
    // which leaves Qt with no printer, hence PDF.
#ifdef KIRO_CUPS
        if (semServidor)
            semServidorDeImpressao();
#else
        Q_UNUSED(semServidor);
#endif
        return std::make_unique<QPrinter>(QPrinter::HighResolution);
    });
    auto futuro = tarefa.get_future();
    ++gDescobertas;
    std::thread([tarefa = std::move(tarefa)]() mutable {
        tarefa();
        tarefa = {}; // a printer nobody waits for any more is freed here, still counted
        --gDescobertas;
    }).detach();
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

bool EsperarDescobertasImpressora(int prazoMs)
{
    const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(prazoMs);
    while (gDescobertas.load() > 0) {
        if (std::chrono::steady_clock::now() >= fim)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
