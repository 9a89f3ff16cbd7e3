#pragma once

#include <QRect>
#include <array>

// Geometry of the wiring-diagram viewer from its size: the button strip at the bottom when the
// window is narrower than high, on the left otherwise (a square counts as landscape). In a window
// too short (or too narrow) for the plan's steps the six buttons close up, never over each other
// nor under a finger's size, in two lines where one cannot hold them.
namespace LayoutEsquemaEletrico
{

constexpr int AlturaBotao = 52;
// The player's relative zoom of one step in and out (percent of the view): one undoes the other.
constexpr int ZoomMais = 80;
constexpr int ZoomMenos = 125;
constexpr int MargemPlayer = 3;

struct Geometria {
    bool retrato = false;
    QRect pnlBotoes;
    QRect Panel1;
    QRect player; // inside Panel1
    // previous, next, zoom in, zoom out, expand, print; inside pnlBotoes
    std::array<QRect, 6> botoes;
};

Geometria calcular(int largura, int altura);

} // namespace LayoutEsquemaEletrico
