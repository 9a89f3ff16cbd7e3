// The owner of background work: results reach the interface thread, never a receiver that went,
// and every thread is joined.
#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>

#include "support/Erros.h"
#include "support/TrabalhosFundo.h"
#include "support/TratadorErros.h"
#include "tests/TestSupport.h"

TEST(TrabalhosFundo, AResultReachesTheReceiverOnTheInterfaceThread)
{
    TTrabalhosFundo trabalhos;
    QObject receptor;
    // The job's thread writes the first pointer, and the test reads it only after the delivery has
    // come, so the two never touch it at once.
    QThread *threadDoTrabalho = nullptr, *threadDaEntrega = nullptr;
    int entregue = 0;
    // The last argument is the value for a failure; 42 differs from it, so the check below also
    // tells that the job succeeded.
    trabalhos.Entregar<int>(
        &receptor,
        [&] {
            threadDoTrabalho = QThread::currentThread();
            return 42;
        },
        [&](int v) {
            threadDaEntrega = QThread::currentThread();
            entregue = v;
        },
        -1);
    // The delivery runs on the thread that is waiting here, so the wait has to let events through;
    // a plain sleep would never see the value.
    ASSERT_TRUE(esperar([&] { return entregue != 0; }, 10000));
    EXPECT_EQ(entregue, 42);
    EXPECT_NE(threadDoTrabalho, QCoreApplication::instance()->thread());
    EXPECT_EQ(threadDaEntrega, QCoreApplication::instance()->thread());
}

TEST(TrabalhosFundo, AReceiverGoneMeanwhileGetsNothingAndEveryThreadIsJoined)
{
    TTrabalhosFundo trabalhos;
    auto receptor = std::make_unique<QObject>();
    // Atomic because this thread sets it while the job's thread is reading it.
    std::atomic<bool> solta{false};
    bool entregue = false;
    trabalhos.Entregar<int>(
        receptor.get(),
        [&] {
            // The job is held until the receiver has gone, which makes both the count of 1 and the
            // order of events certain.
            while (!solta)
                QThread::msleep(1);
            return 1;
        },
        [&](int) { entregue = true; }, -1);
    EXPECT_EQ(trabalhos.EmAndamento(), 1);
    receptor.reset(); // the window went while the work ran
    // Has to come before Juntar, which waits for the job and would otherwise never return.
    solta = true;
    trabalhos.Juntar();
    EXPECT_EQ(trabalhos.EmAndamento(), 0);
    // Gives a delivery still in the queue its chance to run, so that the check after it means
    // something.
    QCoreApplication::processEvents();
    EXPECT_FALSE(entregue);
}

TEST(TrabalhosFundo, AnErrorInTheDeliveryStopsThereAndIsShown)
{
    TTrabalhosFundo trabalhos;
    QObject receptor;
    TratadorErros::MensagensGuardadas erros;
    bool depois = false;
    trabalhos.Entregar<int>(
        &receptor, [] { return 1; }, [](int) { throw ErroKiro("falhou na entrega"); }, -1);
    // A second delivery to the same receiver shows that the throw in the first does not stop later
    // ones.
    trabalhos.Entregar<int>(
        &receptor, [] { return 2; }, [&](int) { depois = true; }, -1);
    ASSERT_TRUE(esperar([&] { return depois; }, 10000));
    EXPECT_EQ(erros.mensagens(), QStringList{"falhou na entrega"});
}

// A job that fails (the printer's look-up, say) is told on the interface thread, and its receiver
// gets the value for a failure rather than waiting for ever; a gone receiver gets nothing still.
TEST(TrabalhosFundo, AJobThatFailsIsShownAndItsReceiverGetsTheValueForAFailure)
{
    // One of the program's own errors, a standard exception and a thrown int, which carries no
    // text and so gets a fixed message. The lambdas name their return type because a body that
    // only throws would be taken as returning void.
    const struct {
        std::function<int()> trabalho;
        const char *mensagem;
    } casos[] = {
        {[]() -> int { throw ErroKiro("serviço de impressão sem resposta"); },
         "serviço de impressão sem resposta"},
        {[]() -> int { throw std::runtime_error("falta de memória"); }, "falta de memória"},
        {[]() -> int { throw 7; }, "Erro desconhecido"},
    };
    for (const auto &c : casos) {
        TTrabalhosFundo trabalhos;
        QObject receptor;
        QStringList erros;
        bool naInterface = true;
        const TratadorErros::TrocaExibidor troca([&](const QString &m) {
            erros << m;
            // Once false it stays false, so a single message told on another thread is enough to
            // fail the case.
            naInterface = naInterface && QThread::currentThread() == QCoreApplication::instance()->thread();
        });
        // Optional, so that nothing delivered yet is not confused with a delivered -1.
        std::optional<int> entregue;
        trabalhos.Entregar<int>(
            &receptor, c.trabalho, [&](int v) { entregue = v; }, -1);
        ASSERT_TRUE(esperar([&] { return entregue.has_value(); }, 10000)) << c.mensagem;
        EXPECT_EQ(*entregue, -1);
        // Read as soon as the value arrives, so the message has to be told no later than the
        // delivery.
        EXPECT_EQ(erros, QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(naInterface) << c.mensagem;
    }

    TTrabalhosFundo trabalhos;
    TratadorErros::MensagensGuardadas erros;
    auto receptor = std::make_unique<QObject>();
    bool entregue = false;
    trabalhos.Entregar<int>(
        receptor.get(), []() -> int { throw ErroKiro("depois da janela"); }, [&](int) { entregue = true; },
        -1);
    // No events are processed between Entregar and this line, so even a job that has already
    // failed cannot have delivered yet.
    receptor.reset();
    trabalhos.Juntar();
    QCoreApplication::processEvents();
    EXPECT_FALSE(entregue);
    EXPECT_EQ(erros.mensagens(), QStringList{"depois da janela"}) << "the error is not lost with the window";
}
