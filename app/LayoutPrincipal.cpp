#include "app/LayoutPrincipal.h"

namespace LayoutPrincipal
{

QRect logo(int W)
{
    return QRect(W - LarguraLogo - 1, 0, LarguraLogo, AlturaLogo);
}

QRect titulo(int W)
{
    return QRect(10, 0, logo(W).left() - 10, AlturaBarra);
}

std::array<QRect, 9> menuInferior(int W)
{
    const int w = (W - 45) / 9;
    std::array<QRect, 9> r;
    int left = 5;
    for (auto &b : r) {
        b = QRect(left, 6, w, 89);
        left += w + 5;
    }
    return r;
}

std::array<QRect, 3> menuSuperior(int P)
{
    const int w = (P - 32) / 3;
    return {QRect(8, TopoBotaoSelecao, w, AlturaBotaoSelecao),
            QRect(w + 16, TopoBotaoSelecao, w, AlturaBotaoSelecao),
            QRect(2 * w + 24, TopoBotaoSelecao, w, AlturaBotaoSelecao)};
}

} // namespace LayoutPrincipal
