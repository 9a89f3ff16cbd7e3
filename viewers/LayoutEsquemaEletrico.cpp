/*
 * Places the button strip, the panel beside it, the player and six evenly stepped buttons from the
 * window size alone.
 */
#include "viewers/LayoutEsquemaEletrico.h"

namespace LayoutEsquemaEletrico
{

Geometria calcular(int largura, int altura)
{
    Geometria g;
    g.retrato = largura < altura;
    const int larguraBotao = g.retrato ? 70 : 60;
    int esquerda, topo, passo;
    if (g.retrato) {
        g.pnlBotoes = QRect(0, altura - 60, largura, 60);
        g.Panel1 = QRect(0, 0, largura, altura - 60);
        // Dividing by seven leaves spare room after the six buttons: a width of 600 gives passo
        // 80, lefts from 5 to 430 and a last edge at 500.
        passo = (largura - 40) / 7;
        esquerda = 5;
        topo = 0;
    } else {
        g.pnlBotoes = QRect(0, 0, larguraBotao + 2, altura);
        g.Panel1 = QRect(larguraBotao + 2, 0, largura - larguraBotao - 2, altura);
        passo = (altura - 32) / 7;
        esquerda = 0;
        topo = 0;
    }
    for (QRect &b : g.botoes) {
        b = QRect(esquerda, topo, larguraBotao, AlturaBotao);
        if (g.retrato)
            esquerda += passo + 5;
        else
            topo += passo + 4;
    }
    // Coordinates are relative to Panel1, not the window.
    g.player = QRect(MargemPlayer, MargemPlayer, g.Panel1.width() - 2 * MargemPlayer,
                     g.Panel1.height() - 2 * MargemPlayer);
    return g;
}

} // namespace LayoutEsquemaEletrico
