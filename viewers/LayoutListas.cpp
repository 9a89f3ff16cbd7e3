/*
 * Places the parts of the lists viewer and sets the widths of its columns. calcular cuts the
 * viewer into search panel, centre and button strip, then shares the centre between grid and text,
 * whose rectangles are relative to the centre. The main window's shape decides whether those two
 * are stacked or side by side, while their sizes come from the viewer.
 */
#include "viewers/LayoutListas.h"

namespace LayoutListas
{

std::vector<int> larguraColunas(TTipoInfo tipo, QSize principal)
{
    const int W = principal.width(), H = principal.height();
    const int rolagem = LarguraRolagem + 5; // the scroll bar and the grid's frame
    switch (tipo) {
    case TTipoInfo::Falhas:
        return {150, W - 150 - rolagem};
    case TTipoInfo::Sintomas:
        return {W >= H ? W / 2 - rolagem : W - rolagem};
    case TTipoInfo::Verificacoes:
        return {W - rolagem};
    case TTipoInfo::Sinais:
        return {180, W - 180 - rolagem};
    }
    // Any other kind of list gets no widths, so the plan's colunas can be empty.
    return {};
}

std::array<int, 5> colunasAchados(int larguraGrade)
{
    const bool estreita = larguraGrade < 800;
    const int codigo = estreita ? 72 : 100;
    const int livre = qMax(0, larguraGrade - LarguraRolagem - 4 - codigo);
    // Shares of what the code column leaves, rounded down; the title takes the remainder, so no
    // pixel is lost: 1000 free gives 160, 180, 240 and 420.
    const int montadora = livre * (estreita ? 17 : 16) / 100, modelo = livre * (estreita ? 16 : 18) / 100;
    const int sistema = livre * (estreita ? 30 : 24) / 100;
    return {montadora, modelo, sistema, codigo, livre - montadora - modelo - sistema};
}

Plano calcular(TTipoInfo tipo, QSize principal, QSize janela, bool descricaoVisivel, bool botoesVisiveis)
{
    Plano p;
    const int w = janela.width(), h = janela.height();
    p.pesquisa = QRect(0, 0, w, AlturaPesquisa);
    const int alturaBotoes = botoesVisiveis ? AlturaBotoes : 0;
    p.botoes = botoesVisiveis ? QRect(0, h - AlturaBotoes, w, AlturaBotoes) : QRect();
    p.fundo = QRect(0, AlturaPesquisa, w, qMax(0, h - AlturaPesquisa - alturaBotoes));
    const int fw = p.fundo.width(), fh = p.fundo.height();
    p.grade = QRect(0, 0, fw, fh);
    if (descricaoVisivel) {
        // Portrait puts the text under the list, otherwise beside it; halves of this window.
        if (principal.height() > principal.width()) {
            // Half of the whole viewer, not of the centre: with h = 1000 and the buttons shown the
            // centre has 876, of which the text takes 500 and the grid 376.
            const int alt = qMin(fh, h / 2);
            p.descricao = QRect(0, fh - alt, fw, alt);
            p.grade = QRect(0, 0, fw, fh - alt);
        } else {
            const int larg = qMin(fw, w / 2);
            p.descricao = QRect(fw - larg, 0, larg, fh);
            p.grade = QRect(0, 0, fw - larg, fh);
        }
    }
    p.colunas = larguraColunas(tipo, principal);
    // The box gives up width first, so that both buttons stay inside a narrow window.
    const int larguraCaixa = qBound(120, w - 100 - 140 - 110 - 30, 400);
    // With w = 600 the box is 220 wide and the buttons start at 330 and 480, ending 10 before the
    // edge. The box does not shrink below 120.
    p.caixa = QRect(100, (AlturaPesquisa - Toque::LadoMinimo) / 2, larguraCaixa, Toque::LadoMinimo);
    p.pesquisar = QRect(p.caixa.right() + 11, 6, 140, 52);
    p.teclado = QRect(p.pesquisar.right() + 11, 6, 110, 52);
    return p;
}

} // namespace LayoutListas
