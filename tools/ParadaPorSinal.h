#pragma once
// SIGINT and SIGTERM brought to the event loop: a signal handler may do no more than write to a
// pipe, whose reading end the loop watches. A read of the terminal that blocks meanwhile is not
// resumed: it fails, and chegou() tells why.
#include <QObject>
#include <QSocketNotifier>
#include <csignal>
#include <functional>
#include <memory>
#include <unistd.h>

#include "support/Protegido.h"

namespace ParadaPorSinal
{
inline int tubo[2] = {-1, -1};
inline volatile std::sig_atomic_t recebido = 0;

inline void aoSinal(int)
{
    recebido = 1;
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(tubo[1], &c, 1);
}

// Whether either signal has arrived.
inline bool chegou()
{
    return recebido != 0;
}

// Calls acao on the loop, within contexto, each time either signal arrives; null when the pipe
// cannot be made. Keep what it returns as long as the loop runs.
inline std::unique_ptr<QSocketNotifier> Instalar(QObject *contexto, std::function<void()> acao)
{
    if (::pipe(tubo) != 0)
        return nullptr;
    // Without SA_RESTART, so that a blocking read of the terminal returns.
    struct sigaction tratamento {
    };
    tratamento.sa_handler = aoSinal;
    sigemptyset(&tratamento.sa_mask);
    ::sigaction(SIGINT, &tratamento, nullptr);
    ::sigaction(SIGTERM, &tratamento, nullptr);
    auto vigia = std::make_unique<QSocketNotifier>(tubo[0], QSocketNotifier::Read);
    QObject::connect(vigia.get(), &QSocketNotifier::activated, contexto, Protegido([acao = std::move(acao)] {
                         char c;
                         [[maybe_unused]] const auto n = ::read(tubo[0], &c, 1);
                         acao();
                     }));
    return vigia;
}
} // namespace ParadaPorSinal
