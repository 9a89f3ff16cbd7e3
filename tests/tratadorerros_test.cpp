#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/KiroApplication.h"
#include "support/Erros.h"
#include "support/TratadorErros.h"

// An exception that leaves an event handler is shown and the application goes on.
TEST(TratadorErros, ExceptionFromAHandlerIsShownAndTheRunGoesOn)
{
    TratadorErros::MensagensGuardadas erros;
    QPushButton botao;
    int cliques = 0;
    QObject::connect(&botao, &QPushButton::clicked, [&] {
        if (++cliques == 1)
            throw ErroBanco("no such table: FALHAS");
        throw std::runtime_error("falha inesperada");
    });
    QMetaObject::invokeMethod(&botao, "click", Qt::QueuedConnection);
    QMetaObject::invokeMethod(&botao, "click", Qt::QueuedConnection);
    QApplication::processEvents();
    EXPECT_EQ(cliques, 2);
    EXPECT_EQ(erros.mensagens(), QStringList({"no such table: FALHAS", "falha inesperada"}));
}
