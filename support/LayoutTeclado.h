#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <vector>

// The on-screen keyboard without a screen: its keys, where it goes, and when it opens by itself.
namespace LayoutTeclado
{

enum class Acao { Texto, Espaco, Apagar, Limpar, Pesquisar, Fechar };

struct Tecla {
    QString legenda; // what the key shows and types (Texto)
    QString nome;    // what assistive technology calls it
    Acao acao = Acao::Texto;
    int linha = 0, coluna = 0, colunas = 1;
};

// Letters upper-case only: the search ignores case but not accents, so the accented letters
// have keys of their own. Digits stand in a block on the right, with the colon of an address.
inline constexpr int Linhas = 5;
inline constexpr int Colunas = 15; // 11 for the letters, a gap, 3 for the digits
std::vector<Tecla> Teclas();

// The keyboard's rectangle inside area (the window it is shown in) that never covers caixa, the
// box it types into: along the bottom when there is room under the box, else along the top, else
// on the larger side, made lower to fit.
QRect Lugar(const QRect &area, const QRect &caixa);
inline constexpr int LarguraMaxima = 1100;
inline constexpr int AlturaMinimaTecla = 34;

// Touch screens without a keyboard show the keyboard when a box is tapped. "sempre" and "nunca"
// (KIRO_TECLADO_TELA) settle it for a machine; otherwise a key pressed on a physical keyboard
// since the start says one is in use.
enum class Modo { Automatico, Sempre, Nunca };
Modo ModoDoAmbiente(const QByteArray &valor);
bool AbrirAoTocar(Modo modo, bool teclaFisicaVista);

} // namespace LayoutTeclado
