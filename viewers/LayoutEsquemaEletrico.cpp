#include "viewers/LayoutEsquemaEletrico.h"

#include "support/Toque.h"

namespace LayoutEsquemaEletrico
{

namespace
{
constexpr int Folga = 2; // between buttons where they have to crowd

// The places of six buttons of comprimento (across the strip) along a strip of extensao: the
// plan's steps where they leave the buttons apart, else the buttons side by side, shorter as far
// as a finger allows, else in two lines. Returns the buttons' size along the strip and the
// number of lines.
struct Fila {
    int passo, tamanho, linhas;
};
Fila fila(int extensao, int passoPlano, int tamanhoPlano)
{
    if (passoPlano >= tamanhoPlano + Folga)
        return {passoPlano, tamanhoPlano, 1};
    const int cabe = (extensao - 5 * Folga) / 6;
    if (cabe >= Toque::LadoMinimo) {
        const int t = qMin(tamanhoPlano, cabe);
        return {t + Folga, t, 1};
    }
    const int t = qBound(Toque::LadoMinimo, (extensao - 2 * Folga) / 3, tamanhoPlano);
    return {t + Folga, t, 2};
}
} // namespace

Geometria calcular(int largura, int altura)
{
    Geometria g;
    g.retrato = largura < altura;
    const int larguraBotao = g.retrato ? 70 : 60;
    if (g.retrato) {
        const Fila f = fila(largura - 10, (largura - 40) / 7 + 5, larguraBotao);
        const int faixa = f.linhas == 1 ? 60 : 2 * AlturaBotao + 3 * Folga;
        g.pnlBotoes = QRect(0, altura - faixa, largura, faixa);
        g.Panel1 = QRect(0, 0, largura, altura - faixa);
        for (int i = 0; i < 6; ++i) {
            const int coluna = f.linhas == 1 ? i : i % 3, linha = f.linhas == 1 ? 0 : i / 3;
            g.botoes[size_t(i)] =
                QRect(5 + coluna * f.passo, linha * (AlturaBotao + Folga), f.tamanho, AlturaBotao);
        }
    } else {
        const Fila f = fila(altura, (altura - 32) / 7 + 4, AlturaBotao);
        const int faixa = f.linhas == 1 ? larguraBotao + 2 : 2 * larguraBotao + 2 + Folga;
        g.pnlBotoes = QRect(0, 0, faixa, altura);
        g.Panel1 = QRect(faixa, 0, largura - faixa, altura);
        for (int i = 0; i < 6; ++i) {
            const int linha = f.linhas == 1 ? i : i / 2, coluna = f.linhas == 1 ? 0 : i % 2;
            g.botoes[size_t(i)] =
                QRect(coluna * (larguraBotao + Folga), linha * f.passo, larguraBotao, f.tamanho);
        }
    }
    g.player = QRect(MargemPlayer, MargemPlayer, g.Panel1.width() - 2 * MargemPlayer,
                     g.Panel1.height() - 2 * MargemPlayer);
    return g;
}

} // namespace LayoutEsquemaEletrico
