/*
 * Derives each rectangle by integer arithmetic from the sizes given, touching no widget and
 * keeping no state. The title bar is worked out from the right: the logo fixes the mode button,
 * which fixes the reading buttons. The start screen applies the entry's rule to the part of the
 * panel left free.
 */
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

QRect botaoModo(int W)
{
    return QRect(logo(W).left() - 8 - LadoBotaoModo, (AlturaTopo - LadoBotaoModo) / 2, LadoBotaoModo,
                 LadoBotaoModo);
}

// The 45 is the left margin plus eight gaps of 5, so 945 still gives nine buttons of 100, while
// 944 gives 99 and two rows.
bool menuEmDuasLinhas(int W)
{
    return (W - 45) / 9 < LarguraMinimaOpcao;
}

std::array<QRect, 9> menuInferior(int W)
{
    std::array<QRect, 9> r;
    if (menuEmDuasLinhas(W)) {
        const int w = (W - 30) / 5;
        for (int i = 0; i < 9; ++i) {
            const int coluna = i < 5 ? i : (i == 8 ? 4 : i - 5);
            r[size_t(i)] = QRect(5 + coluna * (w + 5), i < 5 ? 6 : 6 + 89 + 5, w, 89);
        }
        return r;
    }
    const int w = (W - 45) / 9;
    int left = 5;
    for (auto &b : r) {
        b = QRect(left, 6, w, 89);
        left += w + 5;
    }
    return r;
}

int alturaMenuInferior(int W)
{
    return menuEmDuasLinhas(W) ? AlturaMenuBottom + 89 + 5 : AlturaMenuBottom;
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
    // In a panel 200 high, a logo of 100 and an entry of 60 ask for 160, but the bottom margin
    // limits it to 130, over the logo's lower end.
    const int y = qMax(0, qMin(abaixoDoLogo, painel.height() - altura - 10));
    return QRect((painel.width() - largura) / 2, y, largura, altura);
}

std::vector<QRect> botoesTopo(int W, int n)
{
    std::vector<QRect> r;
    if (n <= 0)
        return r;
    constexpr int folga = 6;
    const int direita = botaoModo(W).left() - folga;
    const int livre = direita - LarguraTituloMinima;
    // With W 1024 and n 2, direita is 753 and livre 643, so the cap of 180 applies and the buttons
    // start at 387 and 573. A negative share becomes width 0.
    const int largura = qMax(0, qMin(LarguraBotaoTopo, (livre - folga * (n - 1)) / n));
    for (int k = n - 1, x = direita - largura; k >= 0; --k, x -= largura + folga)
        r.insert(r.begin(), QRect(x, 3, largura, AlturaTopo - 6));
    return r;
}

PlanoInicio inicio(QSize painel, QSize logo, int larguraMaxima, int altura, int limite)
{
    PlanoInicio p;
    const QSize livre(painel.width(), qBound(0, limite, painel.height()));
    p.areaLogo = QRect(QPoint(0, 0), livre);
    p.entrada = entradaCodigo(livre, logo, larguraMaxima, altura);
    QRect figura(QPoint(0, 0), logo);
    figura.moveCenter(p.areaLogo.center());
    p.logoVisivel = !figura.intersects(p.entrada);
    return p;
}

QRect janelaDoModo(QSize pedida, const QRect &areaTela)
{
    return QRect(areaTela.topLeft(), pedida.boundedTo(areaTela.size()));
}

} // namespace LayoutPrincipal
