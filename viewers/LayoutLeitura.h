#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <vector>

#include "support/Toque.h"

// Geometry of the vehicle-reading screens, from their own size. Every size a finger meets is
// named here, so that a global scale has one place to act on.
namespace LayoutLeitura
{
inline constexpr int AlturaBotao = 64;    // the buttons of the results, the adapter choice
inline constexpr int AlturaCancelar = 96; // the progress' cancel button
inline constexpr int LarguraCancelar = 360;
inline constexpr int AlturaLinhaGrade = Toque::LadoMinimo; // a row of the codes
inline constexpr int AlturaLinhaLista = 56;                // a row of the adapter choice
inline constexpr int AlturaAviso = 40;                     // two lines of the notice under the codes
inline constexpr int AlturaLinhaResumo = 24;
inline constexpr int Margem = 8;
static_assert(AlturaBotao >= Toque::LadoMinimo && AlturaLinhaLista >= Toque::LadoMinimo);
// Below this width the reading is laid out upright: the readiness under the codes, the buttons
// in two rows.
inline constexpr int LarguraDeitada = 800;

struct Plano {
    QRect resumo, oferta, grade, prontidao, aviso, barra;
    std::vector<QRect> botoes; // in the bar
    // The summary's lines: lying, the lamp and the modules share the first; upright, each has one.
    int linhasResumo = 4;
};

// janela: the results viewer's size; oferta: whether an automaker is offered by the VIN.
Plano calcular(QSize janela, bool oferta, int botoes);

// The codes' four columns for a grid of that inner width: code, kind, module, description.
std::array<int, 4> colunas(int largura);

} // namespace LayoutLeitura
