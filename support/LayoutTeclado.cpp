/*
 * Computes the on-screen keyboard as plain data, with no widget involved. The two arrangements
 * list keys by row, column and span; ArranjoPara picks one by width, and EsquerdaDaColuna and
 * AlturaTecla turn grid positions into pixels. Lugar chooses the rectangle with the same
 * arrangement and unit, so a keyboard drawn with another arrangement than ArranjoPara's would not
 * match its height. The last two functions decide whether a tap opens it.
 */
#include "support/LayoutTeclado.h"

#include <QtGlobal>

namespace LayoutTeclado
{

namespace
{
// The letter rows, the same on both arrangements, from row primeira down.
void letras(std::vector<Tecla> &t, int primeira)
{
    auto linhaDeLetras = [&](int linha, const QString &letras) {
        for (int c = 0; c < letras.size(); ++c)
            t.push_back({letras.mid(c, 1), letras.mid(c, 1), Acao::Texto, linha, c, 1});
    };
    // Each row must fill columns 0 to 10: three rows have 11 characters, and the last has 9 plus
    // the two columns of Apagar.
    linhaDeLetras(primeira, QStringLiteral("ÁÂÃÀÉÊÍÓÔÕÚ"));
    linhaDeLetras(primeira + 1, QStringLiteral("QWERTYUIOPÇ"));
    linhaDeLetras(primeira + 2, QStringLiteral("ASDFGHJKL-/"));
    linhaDeLetras(primeira + 3, QStringLiteral("ZXCVBNM.,"));
    t.push_back({QStringLiteral("Apagar"), QStringLiteral("Apagar"), Acao::Apagar, primeira + 3, 9, 2});
}

Tecla ocultar(int linha)
{
    return {QStringLiteral("Ocultar teclado"), QStringLiteral("Ocultar teclado"), Acao::Fechar, linha, 0, 2};
}

Tecla limpar(int linha)
{
    return {QStringLiteral("Limpar"), QStringLiteral("Limpar"), Acao::Limpar, linha, 2, 2};
}

// The colon beside the digits: a Wi-Fi adapter's address is "host:port".
Tecla doisPontos(int linha, int coluna)
{
    return {QStringLiteral(":"), QStringLiteral("Dois pontos"), Acao::Texto, linha, coluna, 1};
}
} // namespace

// The bottom row spans 2 + 2 + 7 columns, up to the gap at column 11; the digit block starts at
// column 12.
Arranjo ArranjoLargo()
{
    Arranjo a;
    letras(a.teclas, 0);
    a.teclas.push_back(ocultar(4));
    a.teclas.push_back(limpar(4));
    a.teclas.push_back({QStringLiteral("Espaço"), QStringLiteral("Espaço"), Acao::Espaco, 4, 4, 7});
    const QString digitos = QStringLiteral("789456123");
    // Three digits to a row: i = 4 is "5", in row 1, column 13.
    for (int i = 0; i < digitos.size(); ++i)
        a.teclas.push_back({digitos.mid(i, 1), digitos.mid(i, 1), Acao::Texto, i / 3, 12 + i % 3, 1});
    a.teclas.push_back({QStringLiteral("0"), QStringLiteral("0"), Acao::Texto, 3, 12, 2});
    a.teclas.push_back(doisPontos(3, 14));
    a.teclas.push_back({QStringLiteral("Pesquisar"), QStringLiteral("Pesquisar"), Acao::Pesquisar, 4, 12, 3});
    return a;
}

// Ten digits and the colon fill row 0, which pushes the letters down to rows 1 to 4. The bottom
// row spans 2 + 2 + 4 + 3 = 11 columns.
Arranjo ArranjoEstreito()
{
    Arranjo a;
    a.linhas = 6;
    a.colunas = 11;
    a.lacuna = false;
    const QString digitos = QStringLiteral("1234567890");
    for (int i = 0; i < digitos.size(); ++i)
        a.teclas.push_back({digitos.mid(i, 1), digitos.mid(i, 1), Acao::Texto, 0, i, 1});
    a.teclas.push_back(doisPontos(0, 10));
    letras(a.teclas, 1);
    a.teclas.push_back(ocultar(5));
    a.teclas.push_back(limpar(5));
    a.teclas.push_back({QStringLiteral("Espaço"), QStringLiteral("Espaço"), Acao::Espaco, 5, 4, 4});
    a.teclas.push_back({QStringLiteral("Pesquisar"), QStringLiteral("Pesquisar"), Acao::Pesquisar, 5, 8, 3});
    return a;
}

namespace
{
double unidade(const Arranjo &a, int largura)
{
    return (largura - Espaco) / (a.lacuna ? a.colunas - 0.6 : double(a.colunas));
}
} // namespace

// Wide needs a unit of at least 48 (a key of 44 plus 4), so 48 * 14.4 + 4 = 695.2: a width of 696
// is wide, 695 narrow.
Arranjo ArranjoPara(int largura)
{
    const Arranjo largo = ArranjoLargo();
    return unidade(largo, largura) - Espaco >= AlturaMinimaTecla ? largo : ArranjoEstreito();
}

int EsquerdaDaColuna(const Arranjo &a, int largura, int coluna)
{
    // The gap is six tenths of a column narrower than one.
    const double c = a.lacuna && coluna > 11 ? coluna - 0.6 : coluna;
    return Espaco + int(c * unidade(a, largura));
}

// Rounded down, so the rows never add up to more than the height given.
int AlturaTecla(const Arranjo &a, int altura)
{
    return int(double(altura - Espaco) / a.linhas) - Espaco;
}

QRect Lugar(const QRect &area, const QRect &caixa)
{
    const int margem = 4;
    const int largura = area.width();
    const Arranjo a = ArranjoPara(largura);
    const int minima = a.linhas * (AlturaMinimaTecla + Espaco) + Espaco; // AlturaTecla's inverse
    // In an area of 1024 x 768 the unit is about 70.8, so five rows give 354; a third of the
    // height is 256 and the bounds are 244 and 400, which leaves 354.
    const int ideal = qBound(minima, qMax(int(unidade(a, largura) * a.linhas), area.height() / 3),
                             a.linhas * AlturaMaximaTecla);
    const QRect embaixo(area.left(), area.bottom() + 1 - ideal, largura, ideal);
    if (caixa.isNull() || embaixo.top() > caixa.bottom() + margem)
        return embaixo;
    // QRect::bottom() is the last row inside the rectangle, so this counts the rows free under the
    // box and its margin. With the area above and a box ending at 450 it is 767 - 450 - 4 = 313,
    // enough for the minimum of 244.
    const int abaixo = area.bottom() - caixa.bottom() - margem;
    if (abaixo >= minima)
        return QRect(area.left(), area.bottom() + 1 - abaixo, largura, abaixo);
    const int acima = caixa.top() - area.top() - margem;
    if (acima >= ideal)
        return QRect(area.left(), area.top(), largura, ideal);
    // Neither side has the height wanted: the larger one is taken, even if its keys fall below a
    // finger's height. A box at the very edge could make the room negative, hence the floor of 0.
    if (abaixo >= acima)
        return QRect(area.left(), area.bottom() + 1 - qMax(0, abaixo), largura, qMax(0, abaixo));
    return QRect(area.left(), area.top(), largura, qMax(0, acima));
}

// Blanks and case are ignored; an empty or unknown value means Automatico.
Modo ModoDoAmbiente(const QByteArray &valor)
{
    const QByteArray v = valor.trimmed().toLower();
    if (v == "sempre")
        return Modo::Sempre;
    if (v == "nunca")
        return Modo::Nunca;
    return Modo::Automatico;
}

bool AbrirAoTocar(Modo modo, bool teclaFisicaVista)
{
    switch (modo) {
    case Modo::Sempre:
        return true;
    case Modo::Nunca:
        return false;
    case Modo::Automatico:
        break;
    }
    return !teclaFisicaVista;
}

} // namespace LayoutTeclado
