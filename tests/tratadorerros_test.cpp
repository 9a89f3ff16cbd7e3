#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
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

// The standard error box shows a message that quotes stored values as it is: markup in it
// neither formats nor loads anything.
TEST(TratadorErros, TheErrorBoxShowsMarkupAsPlainText)
{
    const QString mensagem = "Valor inválido: <img src=\"/tmp/nao-carregar.png\"> <b>x</b>";
    Qt::TextFormat formato = Qt::RichText, formatoRotulo = Qt::RichText;
    QString texto;
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *caixa = qobject_cast<QMessageBox *>(w); caixa && caixa->isVisible()) {
                formato = caixa->textFormat();
                texto = caixa->text();
                if (auto *rotulo = caixa->findChild<QLabel *>("qt_msgbox_label"))
                    formatoRotulo = rotulo->textFormat();
                caixa->accept();
            }
    });
    TratadorErros::Mostrar(mensagem);
    EXPECT_EQ(formato, Qt::PlainText);
    EXPECT_EQ(formatoRotulo, Qt::PlainText);
    EXPECT_EQ(texto, mensagem);
}
