/*
 * Splits the detail window between diagram and text and, separately, lays out the buttons of the
 * text's strip; both are plain sums that keep no state.
 */
#include "viewers/LayoutEsquemaDesc.h"

#include <algorithm>
#include <numeric>

#include "support/Toque.h"

namespace LayoutEsquemaDesc
{
Plano calcular(QSize janela, bool esquemaVisivel)
{
    const int w = janela.width(), h = janela.height();
    if (!esquemaVisivel)
        return {QRect(), QRect(0, 0, w, h)};
    if (w < h) {
        // Drawing and text come out equal once each has given up its own strip: a height of 1000
        // leaves 872, so 436 + 64 = 500 go above and 500 below.
        const int alt = (h - AlturaBotoes - AlturaControles) / 2 + AlturaControles;
        return {QRect(0, 0, w, alt), QRect(0, alt, w, h - alt)};
    }
    const int larg = w / 2;
    return {QRect(0, 0, larg, h), QRect(larg, 0, w - larg, h)};
}
std::vector<QRect> botoes(int larguraFaixa, const std::vector<int> &larguras)
{
    const int espaco = 6, margem = 5, topo = 6, altura = 52;
    std::vector<int> l = larguras;
    // What the strip lacks comes off the widest button, one pixel at a time, down to a finger's.
    const auto total = [&] {
        return std::accumulate(l.begin(), l.end(), 0) + espaco * (int(l.size()) - 1) + 2 * margem;
    };
    while (!l.empty() && total() > larguraFaixa) {
        // max_element returns the first of equal widths, so equal buttons shrink in turn: two of
        // 150 in a strip of 300 need 316 and end at 142 each.
        auto maior = std::max_element(l.begin(), l.end());
        if (*maior <= Toque::LadoMinimo)
            break;
        --*maior;
    }
    std::vector<QRect> r(l.size());
    int direita = larguraFaixa - margem;
    for (size_t i = l.size(); i-- > 0;) {
        r[i] = QRect(direita - l[i], topo, l[i], altura);
        direita -= l[i] + espaco;
    }
    return r;
}

} // namespace LayoutEsquemaDesc
