#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <vector>

// Geometry of the main window's frame, computed from the outer width W.
namespace LayoutPrincipal
{

constexpr int AlturaTopo = 64;
constexpr int AlturaBarra = 40;
constexpr int AlturaMenuTop = 65;
constexpr int AlturaMenuBottom = 100;
constexpr int LarguraLogo = 200;
constexpr int AlturaLogo = 64;
constexpr int TopoBotaoSelecao = 2;
constexpr int AlturaBotaoSelecao = 60;

QRect logo(int W);
QRect titulo(int W); // left 10, up to 10 pixels before the logo, as high as the bar
std::array<QRect, 9> menuInferior(int W);
std::array<QRect, 3> menuSuperior(int larguraMenuTop);
// The start screen's fault-code entry in the central panel: centred under the logo picture
// (centred in the panel), as wide as it may be, and kept inside the panel when that is short.
QRect entradaCodigo(QSize painel, QSize logo, int larguraMaxima, int altura);
// The vehicle-reading buttons of the title bar, while the start screen's entry is away: n of them,
// as high as the bar allows, right before the logo, leaving the title its first LarguraTituloMinima
// pixels; each at most LarguraBotaoTopo wide.
constexpr int LarguraTituloMinima = 110;
constexpr int LarguraBotaoTopo = 180;
std::vector<QRect> botoesTopo(int W, int n);

} // namespace LayoutPrincipal
