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

QRect entradaCodigo(QSize painel, QSize logo, int larguraMaxima, int altura)
{
    const int largura = qMax(0, qMin(larguraMaxima, painel.width() - 20));
    const int abaixoDoLogo = (painel.height() + logo.height()) / 2 + 10;
    const int y = qMax(0, qMin(abaixoDoLogo, painel.height() - altura - 10));
    return QRect((painel.width() - largura) / 2, y, largura, altura);
}

std::vector<QRect> botoesTopo(int W, int n)
{
    std::vector<QRect> r;
    if (n <= 0)
        return r;
    constexpr int folga = 6;
    const int direita = logo(W).left() - folga;
    const int livre = direita - LarguraTituloMinima;
    const int largura = qMax(0, qMin(LarguraBotaoTopo, (livre - folga * (n - 1)) / n));
    for (int k = n - 1, x = direita - largura; k >= 0; --k, x -= largura + folga)
        r.insert(r.begin(), QRect(x, 3, largura, AlturaTopo - 6));
    return r;
}

} // namespace LayoutPrincipal
