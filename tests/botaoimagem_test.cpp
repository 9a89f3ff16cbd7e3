/*
 * Renders image buttons off screen and compares one face pixel, to show that disabling hides both
 * the colour and the press state and that enabling brings the look back. The disabled colour comes
 * from a reference button, not from a constant.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "support/TBotaoImagem.h"

namespace
{
QRgb corDaFace(TBotaoImagem &b)
{
    const QImage imagem = b.grab().toImage();
    // At 108 by 89 and a pixel ratio of 1 this reads x 54, y 83.
    return imagem.pixel(imagem.width() / 2, imagem.height() - 6); // below the caption, inside the border
}

// A disabled button shows one face whatever colour it was given, highlight and press included.
TEST(BotaoImagem, ADisabledButtonAlwaysShowsTheDisabledFace)
{
    TBotaoImagem referencia("ref", "Caracteristicas", nullptr);
    referencia.resize(108, 89);
    referencia.setEnabled(false);
    const QRgb desabilitada = corDaFace(referencia);

    struct Caso {
        QColor cor;
        bool pressionado;
    } casos[] = {{TBotaoImagem::corFacePadrao(), false},
                 {TBotaoImagem::corPressionado(), false},
                 {TBotaoImagem::corFacePadrao(), true},
                 {QColor(0, 200, 0), true}};
    for (const Caso &c : casos) {
        TBotaoImagem b("btnCaracteristicas", "Caracteristicas", nullptr);
        b.resize(108, 89);
        b.setCor(c.cor);
        b.setDown(c.pressionado);
        const QRgb habilitada = corDaFace(b);
        b.setEnabled(false);
        EXPECT_EQ(corDaFace(b), desabilitada) << c.cor.name().toStdString() << " " << c.pressionado;
        // Without this check the test would also pass if the face never changed at all.
        EXPECT_NE(habilitada, desabilitada) << c.cor.name().toStdString();
        b.setEnabled(true);
        EXPECT_NE(corDaFace(b), desabilitada);
    }
}
} // namespace
