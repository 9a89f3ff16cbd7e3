#pragma once

#include <QRect>
#include <QSize>

#include "support/Toque.h"

// Geometry of the components window and of the component detail, decided by the shape of the
// main window rather than their own: the list (or the photo) goes on top when the main window is
// narrower than high, otherwise on the left; the button strip spans the bottom.
namespace LayoutComponentes
{

constexpr int AlturaBotoes = 60;
constexpr int LarguraColunaTipo = 160;

struct Divisao {
    QRect primeira; // list or photo
    QRect resto;    // description and pictures, or the test text
    QRect botoes;
};

Divisao dividir(const QSize &janela, const QSize &principal);

// Width of the description column in a grid of that width; the kind column keeps its own, and
// the scroll bar and the grid's frame their room.
inline int larguraColunaDescricao(int larguraGrade)
{
    return larguraGrade - LarguraColunaTipo - Toque::LarguraRolagem - 6;
}

// Left of a button kept at its design distance from the right edge.
inline int aDireita(int largura, int larguraProjeto, int xProjeto)
{
    return largura - (larguraProjeto - xProjeto);
}

} // namespace LayoutComponentes
