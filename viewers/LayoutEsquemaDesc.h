#pragma once

#include <QRect>
#include <QSize>

// Geometry of the detail window: the diagram area on top in a portrait window, on the left
// otherwise (a square window counts as landscape); without a diagram the text takes it all.
namespace LayoutEsquemaDesc
{
inline constexpr int AlturaControles = 64;
inline constexpr int AlturaBotoes = 64;
inline constexpr int LarguraProjeto = 560; // the right-anchored buttons keep their distance to this edge

struct Plano {
    QRect esquema, descricao; // esquema empty when hidden
};
Plano calcular(QSize janela, bool esquemaVisivel);
} // namespace LayoutEsquemaDesc
