/*
 * Gives each job its own thread and a shared future that tells when it has run. FMutex guards the
 * list of both; finished threads are joined when the next job starts, the others by Juntar.
 */
#include "support/TrabalhosFundo.h"

#include <chrono>

TTrabalhosFundo::TTrabalhosFundo() = default;

TTrabalhosFundo::~TTrabalhosFundo()
{
    Juntar();
}

std::shared_future<void> TTrabalhosFundo::Iniciar(std::function<void()> trabalho)
{
    std::packaged_task<void()> tarefa(std::move(trabalho));
    std::shared_future<void> fim = tarefa.get_future().share();
    const std::lock_guard trava(FMutex);
    juntarTerminados();
    FTrabalhos.push_back({std::thread(std::move(tarefa)), fim});
    return fim;
}

void TTrabalhosFundo::juntarTerminados()
{
    for (auto it = FTrabalhos.begin(); it != FTrabalhos.end();) {
        // A zero wait only asks whether the job has run, so join does not wait for a job still at
        // work.
        if (it->fim.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            it->thread.join();
            it = FTrabalhos.erase(it);
        } else {
            ++it;
        }
    }
}

void TTrabalhosFundo::Juntar()
{
    std::vector<Trabalho> todos;
    {
        const std::lock_guard trava(FMutex);
        // Swapping the list out lets the joins run without FMutex; a running job that calls
        // Iniciar would otherwise deadlock with them. Jobs started after the swap are left for a
        // later call.
        todos.swap(FTrabalhos);
    }
    for (Trabalho &t : todos)
        t.thread.join();
}

int TTrabalhosFundo::EmAndamento() const
{
    const std::lock_guard trava(FMutex);
    int n = 0;
    for (const Trabalho &t : FTrabalhos)
        n += t.fim.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    return n;
}
