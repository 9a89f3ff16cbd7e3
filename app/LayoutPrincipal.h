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
constexpr int LadoBotaoModo = 56;

QRect logo(int W);
QRect titulo(int W); // left 10, up to 10 pixels before the logo, as high as the bar
// The button of the window modes, in the title bar just left of the logo.
QRect botaoModo(int W);
// The nine buttons of the option bar, the close button last. Where nine in a row would be
// narrower than LarguraMinimaOpcao, too narrow for their captions (a window standing up), they go
// in two rows of five places, about as wide as at the design width, the close button alone at the
// right end of the second.
constexpr int LarguraMinimaOpcao = 100;
bool menuEmDuasLinhas(int W);
std::array<QRect, 9> menuInferior(int W);
int alturaMenuInferior(int W);
std::array<QRect, 3> menuSuperior(int larguraMenuTop);
// The start screen's fault-code entry in the central panel: centred under the logo picture
// (centred in the panel), as wide as it may be, and kept inside the panel when that is short.
QRect entradaCodigo(QSize painel, QSize logo, int larguraMaxima, int altura);
// The vehicle-reading buttons of the title bar, while the start screen's entry is away: n of them,
// as high as the bar allows, right before the modes' button, leaving the title its first
// LarguraTituloMinima pixels; each at most LarguraBotaoTopo wide.
constexpr int LarguraTituloMinima = 110;
constexpr int LarguraBotaoTopo = 180;
std::vector<QRect> botoesTopo(int W, int n);

// The start screen in the central panel when only its upper part, down to limite, is free (the
// on-screen keyboard lies below): the logo's area and the entry laid out in that part as in a
// panel that high, the logo hidden when the entry would cover it.
struct PlanoInicio {
    QRect areaLogo, entrada;
    bool logoVisivel = true;
};
PlanoInicio inicio(QSize painel, QSize logo, int larguraMaxima, int altura, int limite);

// A window mode's size on a screen: as asked where the screen's work area holds it, else cut to
// it, at the area's top left corner.
QRect janelaDoModo(QSize pedida, const QRect &areaTela);

} // namespace LayoutPrincipal
