#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/KiroApplication.h"
#include "support/Erros.h"

namespace {
QStringList gMostradas;
}

// An exception that leaves an event handler is shown and the application goes on.
TEST(TratadorErros, ExceptionFromAHandlerIsShownAndTheRunGoesOn)
{
    auto anterior = KiroApplication::definirExibidorErro([](const QString &m) { gMostradas << m; });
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
    KiroApplication::definirExibidorErro(anterior);
    EXPECT_EQ(cliques, 2);
    EXPECT_EQ(gMostradas, QStringList({"no such table: FALHAS", "falha inesperada"}));
}
