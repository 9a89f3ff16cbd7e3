#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/TratadorErros.h"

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
