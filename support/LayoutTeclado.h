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
// have keys of their own. On a wide keyboard the digits stand in a block on the right of the
// letters (5 rows of 15 columns, column 11 a narrow gap); where keys that wide would be narrower
// than a finger, the digits go in a row above the letters (6 rows of 11 columns). Beside the digits
// stands the colon of an address ("host:port"). The key that puts the keyboard away says so, so
// that it is not taken for the program's own "Fechar".
struct Arranjo {
    int linhas = 5, colunas = 15;
    bool lacuna = true; // the gap column after the letters
    std::vector<Tecla> teclas;
};
Arranjo ArranjoLargo();
Arranjo ArranjoEstreito();
// The arrangement for a keyboard of that width.
Arranjo ArranjoPara(int largura);
// The left edge of a column in a keyboard of that width; keys keep Espaco between them.
inline constexpr int Espaco = 4;
int EsquerdaDaColuna(const Arranjo &a, int largura, int coluna);

// The keyboard's rectangle inside area (the window it is shown in). One rule: along the window's
// bottom, across its whole width, with keys about as high as they are wide or a third of the
// window's height, whichever is more, within what a finger needs and a screen allows. caixa is
// the box it types into, once its window has laid it out (a window whose box sits low moves it up
// above the keyboard): should the keyboard still cover it, it is made lower to end under the box
// while its keys keep a finger's height, else it goes along the top instead.
QRect Lugar(const QRect &area, const QRect &caixa);
inline constexpr int AlturaMinimaTecla = 44;
inline constexpr int AlturaMaximaTecla = 80;
// How high a key is in a keyboard of that height: each row gives Espaco of it to the gap above
// its keys, and the last row's keys keep Espaco below them.
int AlturaTecla(const Arranjo &a, int altura);

// Touch screens without a keyboard show the keyboard when a box is tapped. "sempre" and "nunca"
// (KIRO_TECLADO_TELA) settle it for a machine; otherwise a key pressed on a physical keyboard
// since the start says one is in use.
enum class Modo { Automatico, Sempre, Nunca };
Modo ModoDoAmbiente(const QByteArray &valor);
bool AbrirAoTocar(Modo modo, bool teclaFisicaVista);

} // namespace LayoutTeclado
