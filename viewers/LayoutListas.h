#pragma once

#include <QRect>
#include <QSize>
#include <vector>

#include "data/Registros.h"

// Geometry of the lists viewer, from the main window's size and its own.
namespace LayoutListas
{
inline constexpr int AlturaPesquisa = 64;
inline constexpr int AlturaBotoes = 60;
inline constexpr int AlturaLinha = 30;
inline constexpr int LarguraRolagem = 25;

struct Plano {
    QRect pesquisa, fundo, botoes; // in the viewer
    QRect grade, descricao;        // in the central panel fundo; descricao empty when hidden
    std::vector<int> colunas;      // column widths
    // In the search panel: the box and the two buttons after it.
    QRect caixa, pesquisar, teclado;
};

// principal: the main window's size; janela: this viewer's size.
Plano calcular(TTipoInfo tipo, QSize principal, QSize janela, bool descricaoVisivel, bool botoesVisiveis);

std::vector<int> larguraColunas(TTipoInfo tipo, QSize principal);
} // namespace LayoutListas
