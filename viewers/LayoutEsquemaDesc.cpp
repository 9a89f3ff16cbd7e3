/*
 * Divides the window into two rectangles that cover it exactly.
 */
#include "viewers/LayoutEsquemaDesc.h"

namespace LayoutEsquemaDesc
{
Plano calcular(QSize janela, bool esquemaVisivel)
{
    const int w = janela.width(), h = janela.height();
    if (!esquemaVisivel)
        return {QRect(), QRect(0, 0, w, h)};
    if (w < h) {
        // Each part gives up its own strip before halving: a height of 1000 yields 436 + 64 = 500.
        const int alt = (h - AlturaBotoes - AlturaControles) / 2 + AlturaControles;
        return {QRect(0, 0, w, alt), QRect(0, alt, w, h - alt)};
    }
    const int larg = w / 2;
    return {QRect(0, 0, larg, h), QRect(larg, 0, w - larg, h)};
}
} // namespace LayoutEsquemaDesc
