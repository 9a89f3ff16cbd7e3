#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "support/Protegido.h"

// The one owner of the program's background work. Every thread it starts is joined by Juntar or,
// at the latest, by its destructor; the program entry joins them before the application object
// goes. A job that has a result hands it to the interface thread, to a receiver that may be gone
// by then: the result is then dropped there, never delivered to a freed object.
class TTrabalhosFundo
{
public:
    TTrabalhosFundo();
    ~TTrabalhosFundo();
    TTrabalhosFundo(const TTrabalhosFundo &) = delete;
    TTrabalhosFundo &operator=(const TTrabalhosFundo &) = delete;

    // Runs trabalho on a thread of its own; the future is ready once it has run.
    std::shared_future<void> Iniciar(std::function<void()> trabalho);

    // Runs trabalho on a thread and then entregar with its result on the thread of receptor
    // (the interface thread), unless receptor has gone meanwhile. The job must hold no object of
    // the interface thread's. A job that fails has its error shown on the interface thread and
    // seFalhar (T{} unless given) delivered in place of its result, so that no receiver waits for
    // ever.
    template <class T>
    void Entregar(QObject *receptor, std::function<T()> trabalho, std::function<void(T)> entregar,
                  T seFalhar = T{})
    {
        QPointer<QObject> destino(receptor);
        Iniciar([destino, trabalho = std::move(trabalho), entregar = std::move(entregar),
                 seFalhar = std::move(seFalhar)]() mutable {
            std::shared_ptr<T> resultado;
            const std::optional<QString> erro =
                ErroAoRodar([&] { resultado = std::make_shared<T>(trabalho()); });
            if (!resultado)
                resultado = std::make_shared<T>(std::move(seFalhar));
            // Queued on the receiver's thread, where it is checked before it is used.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [destino, entregar = std::move(entregar), resultado, erro] {
                    if (erro)
                        TratadorErros::Mostrar(*erro);
                    if (destino)
                        Proteger([&] { entregar(std::move(*resultado)); });
                },
                Qt::QueuedConnection);
        });
    }

    // Waits for every thread started so far.
    void Juntar();
    // Threads still running, for the tests.
    int EmAndamento() const;

private:
    void juntarTerminados();

    struct Trabalho {
        std::thread thread;
        std::shared_future<void> fim;
    };
    mutable std::mutex FMutex;
    std::vector<Trabalho> FTrabalhos;
};

// Joins the owner's threads when it goes, so a scope declared after the application object
// ends them before it, on every way out of main.
class TJuntarTrabalhos
{
public:
    explicit TJuntarTrabalhos(TTrabalhosFundo &trabalhos) : FTrabalhos(trabalhos) {}
    ~TJuntarTrabalhos() { FTrabalhos.Juntar(); }
    TJuntarTrabalhos(const TJuntarTrabalhos &) = delete;
    TJuntarTrabalhos &operator=(const TJuntarTrabalhos &) = delete;

private:
    TTrabalhosFundo &FTrabalhos;
};
