#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <vector>

#include "data/Registros.h"
#include "support/Toque.h"

// Geometry of the lists viewer, from the main window's size and its own.
namespace LayoutListas
{
inline constexpr int AlturaPesquisa = 64;
inline constexpr int AlturaBotoes = 60;
// Rows are hit by a finger; the header is not (its sections do not sort).
inline constexpr int AlturaLinha = Toque::LadoMinimo;
inline constexpr int AlturaCabecalho = 30;
inline constexpr int LarguraRolagem = Toque::LarguraRolagem;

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

// The columns of the fault-code results in a grid of that width (automaker, model, system, code,
// title): the names share what the code column leaves, the title taking the most; in a narrow
// window the code column is narrower and the system, whose years tell its rows apart, takes more.
std::array<int, 5> colunasAchados(int larguraGrade);
} // namespace LayoutListas
