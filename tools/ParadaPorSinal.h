#pragma once
// SIGINT and SIGTERM brought to the event loop: a signal handler may do no more than write to a
// pipe, whose reading end the loop watches.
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

inline void aoSinal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(tubo[1], &c, 1);
}

// Calls acao on the loop, within contexto, each time either signal arrives; null when the pipe
// cannot be made. Keep what it returns as long as the loop runs.
inline std::unique_ptr<QSocketNotifier> Instalar(QObject *contexto, std::function<void()> acao)
{
    if (::pipe(tubo) != 0)
        return nullptr;
    std::signal(SIGINT, aoSinal);
    std::signal(SIGTERM, aoSinal);
    auto vigia = std::make_unique<QSocketNotifier>(tubo[0], QSocketNotifier::Read);
    QObject::connect(vigia.get(), &QSocketNotifier::activated, contexto, Protegido([acao = std::move(acao)] {
                         char c;
                         [[maybe_unused]] const auto n = ::read(tubo[0], &c, 1);
                         acao();
                     }));
    return vigia;
}
} // namespace ParadaPorSinal
