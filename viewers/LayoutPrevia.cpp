/*
 * Places the five preview buttons by the bar's width, in three groups or evenly spread, in an
 * array indexed by Botao.
 */
#include "viewers/LayoutPrevia.h"

#include "support/Toque.h"

namespace LayoutPrevia
{

std::array<QRect, NumBotoes> botoes(int largura)
{
    std::array<QRect, NumBotoes> r;
    const int topo = (AlturaBarra - AlturaBotao) / 2;
    // Three groups need a button's width of room between them.
    if (largura >= NumBotoes * LarguraBotao + 6 * Margem + 2 * LarguraBotao / 2) {
        const QRect b(0, topo, LarguraBotao, AlturaBotao);
        r[Voltar] = b.translated(Margem, 0);
        // The pair stands 9 apart around the middle: in a bar of 1000, back covers 371 to 495 and
        // forward starts at 505.
        r[Anterior] = b.translated(largura / 2 - Margem / 2 - LarguraBotao, 0);
        r[Proximo] = b.translated(largura / 2 + Margem - Margem / 2, 0);
        r[Imprimir] = b.translated(largura - Margem - LarguraBotao, 0);
        r[SalvarPdf] = b.translated(largura - 2 * (Margem + LarguraBotao), 0);
        return r;
    }
    // The loop below relies on Botao being declared from left to right. A width of 600 gives (600
    // - 54) / 5 = 109 each.
    const int w = qMax(Toque::LadoMinimo, (largura - (NumBotoes + 1) * Margem) / NumBotoes);
    for (int k = 0; k < NumBotoes; ++k)
        r[size_t(k)] = QRect(Margem + k * (w + Margem), topo, w, AlturaBotao);
    return r;
}

} // namespace LayoutPrevia
