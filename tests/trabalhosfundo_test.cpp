// The owner of background work: results reach the interface thread, never a receiver that went,
// and every thread is joined.
#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

#include "support/Erros.h"
#include "support/TrabalhosFundo.h"
#include "support/TratadorErros.h"
#include "tests/TestSupport.h"

TEST(TrabalhosFundo, AResultReachesTheReceiverOnTheInterfaceThread)
{
    TTrabalhosFundo trabalhos;
    QObject receptor;
    QThread *threadDoTrabalho = nullptr, *threadDaEntrega = nullptr;
    int entregue = 0;
    trabalhos.Entregar<int>(
        &receptor,
        [&] {
            threadDoTrabalho = QThread::currentThread();
            return 42;
        },
        [&](int v) {
            threadDaEntrega = QThread::currentThread();
            entregue = v;
        });
    ASSERT_TRUE(esperar([&] { return entregue != 0; }, 10000));
    EXPECT_EQ(entregue, 42);
    EXPECT_NE(threadDoTrabalho, QCoreApplication::instance()->thread());
    EXPECT_EQ(threadDaEntrega, QCoreApplication::instance()->thread());
}

TEST(TrabalhosFundo, AReceiverGoneMeanwhileGetsNothingAndEveryThreadIsJoined)
{
    TTrabalhosFundo trabalhos;
    auto receptor = std::make_unique<QObject>();
    std::atomic<bool> solta{false};
    bool entregue = false;
    trabalhos.Entregar<int>(
        receptor.get(),
        [&] {
            while (!solta)
                QThread::msleep(1);
            return 1;
        },
        [&](int) { entregue = true; });
    EXPECT_EQ(trabalhos.EmAndamento(), 1);
    receptor.reset(); // the window went while the work ran
    solta = true;
    trabalhos.Juntar();
    EXPECT_EQ(trabalhos.EmAndamento(), 0);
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
        &receptor, [] { return 1; }, [](int) { throw ErroKiro("falhou na entrega"); });
    trabalhos.Entregar<int>(
        &receptor, [] { return 2; }, [&](int) { depois = true; });
    ASSERT_TRUE(esperar([&] { return depois; }, 10000));
    EXPECT_EQ(erros.mensagens(), QStringList{"falhou na entrega"});
}
