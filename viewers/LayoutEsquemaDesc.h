#pragma once

#include <QRect>
#include <QSize>
#include <vector>

// Geometry of the detail window: the diagram area on top in a portrait window, on the left
// otherwise (a square window counts as landscape); without a diagram the text takes it all.
namespace LayoutEsquemaDesc
{
inline constexpr int AlturaControles = 64;
inline constexpr int AlturaBotoes = 64;

struct Plano {
    QRect esquema, descricao; // esquema empty when hidden
};
Plano calcular(QSize janela, bool esquemaVisivel);

// The buttons of the text's strip, right to left from its right edge as the design places them
// (6 apart, 5 from the edge), of the design widths given left to right; in a strip too narrow for
// them the wide ones give up width, down to a finger's, so that none is cut off at its left.
std::vector<QRect> botoes(int larguraFaixa, const std::vector<int> &larguras);
} // namespace LayoutEsquemaDesc
