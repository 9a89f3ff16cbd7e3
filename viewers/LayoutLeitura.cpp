/*
 * Works out the results screen from its edges inwards: the button bar is held to the foot with the
 * notice above it, the summary and the offer are held to the top, and the codes and the readiness
 * share what is left between them. The window's width alone chooses between the lying and the
 * upright arrangement. The widths of the codes' columns are a separate sum.
 */
#include "viewers/LayoutLeitura.h"

namespace LayoutLeitura
{

namespace
{
// n buttons in rows of porLinha inside the bar, each as high as a finger needs.
std::vector<QRect> distribuir(QRect barra, int n, int porLinha)
{
    std::vector<QRect> r;
    if (n <= 0)
        return r;
    const int largura = (barra.width() - Margem * (porLinha + 1)) / porLinha;
    for (int k = 0; k < n; ++k) {
        const int linha = k / porLinha, coluna = k % porLinha;
        r.emplace_back(barra.left() + Margem + coluna * (largura + Margem),
                       barra.top() + Margem / 2 + linha * (AlturaBotao + Margem / 2), largura, AlturaBotao);
    }
    return r;
}
} // namespace

Plano calcular(QSize janela, bool oferta, int botoes)
{
    const int W = janela.width(), H = janela.height();
    const bool deitada = W >= LarguraDeitada;
    // qMax keeps porLinha at 1 or more, as it is a divisor below and in distribuir. Upright, 5
    // buttons make 3 a row in 2 rows, a bar of 2 * 68 + 4 = 140.
    const int porLinha = deitada ? qMax(1, botoes) : qMax(1, (botoes + 1) / 2);
    const int linhasBotoes = (qMax(1, botoes) + porLinha - 1) / porLinha;
    Plano p;
    const int alturaBarra = linhasBotoes * (AlturaBotao + Margem / 2) + Margem / 2;
    p.barra = QRect(0, qMax(0, H - alturaBarra), W, alturaBarra);
    p.botoes = distribuir(p.barra, botoes, porLinha);
    p.aviso = QRect(Margem, p.barra.top() - AlturaAviso, W - 2 * Margem, AlturaAviso);

    // The summary's lines of text; the offer beside them when lying, under them upright.
    p.linhasResumo = deitada ? 4 : 5;
    const int alturaTexto = p.linhasResumo * AlturaLinhaResumo + Margem;
    const int larguraOferta = deitada ? 260 : W - 2 * Margem;
    if (deitada) {
        p.resumo = QRect(Margem, Margem, W - 2 * Margem - (oferta ? larguraOferta + Margem : 0), alturaTexto);
        if (oferta)
            p.oferta = QRect(W - Margem - larguraOferta, Margem + (alturaTexto - AlturaBotao) / 2,
                             larguraOferta, AlturaBotao);
    } else {
        p.resumo = QRect(Margem, Margem, W - 2 * Margem, alturaTexto);
        if (oferta)
            p.oferta = QRect(Margem, p.resumo.bottom() + 1 + Margem / 2, larguraOferta, AlturaBotao);
    }
    // bottom() is the last pixel row inside a QRect, hence the + 1: lying, the summary covers 8 to
    // 111 and the grid starts at 120.
    const int topo = (oferta && !deitada ? p.oferta.bottom() : p.resumo.bottom()) + 1 + Margem;
    const int fundo = p.aviso.top() - Margem;
    if (deitada) {
        const int larguraProntidao = W * 28 / 100;
        p.prontidao = QRect(W - Margem - larguraProntidao, topo, larguraProntidao, qMax(0, fundo - topo));
        p.grade = QRect(Margem, topo, qMax(0, p.prontidao.left() - 2 * Margem), qMax(0, fundo - topo));
    } else {
        // A third of the free height, up to 180; when nothing is free it is 0, never negative.
        const int alturaProntidao = qMin(180, qMax(0, (fundo - topo) / 3));
        p.prontidao = QRect(Margem, fundo - alturaProntidao, W - 2 * Margem, alturaProntidao);
        p.grade = QRect(Margem, topo, W - 2 * Margem, qMax(0, p.prontidao.top() - Margem - topo));
    }
    return p;
}

std::array<int, 4> colunas(int largura)
{
    // In a narrow grid the minimums win: 400 gives 76, 124, 118 and 82 for the description, 1000
    // gives 120, 160, 180 and 540. At 318 or less the description gets 0.
    const int codigo = qMax(76, largura * 12 / 100), tipo = qMax(124, largura * 16 / 100),
              modulo = qMax(118, largura * 18 / 100);
    return {codigo, tipo, modulo, qMax(0, largura - codigo - tipo - modulo)};
}

} // namespace LayoutLeitura
