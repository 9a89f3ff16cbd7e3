#pragma once

#include <QRect>
#include <array>

// The button bar along the print preview's foot: "Voltar" at the left, the page back and forward
// in the middle, "Salvar PDF" and "Imprimir" at the right; in a window too narrow for those
// groups, the five buttons spread evenly over it, made narrower as far as a finger allows.
namespace LayoutPrevia
{
inline constexpr int AlturaBarra = 76;
inline constexpr int LarguraBotao = 125, AlturaBotao = 60, Margem = 9;

enum Botao { Voltar, Anterior, Proximo, SalvarPdf, Imprimir, NumBotoes };
// In the bar, for a bar of that width.
std::array<QRect, NumBotoes> botoes(int largura);
} // namespace LayoutPrevia
