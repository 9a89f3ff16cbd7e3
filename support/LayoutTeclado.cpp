#include "support/LayoutTeclado.h"

#include <QtGlobal>

namespace LayoutTeclado
{

std::vector<Tecla> Teclas()
{
    std::vector<Tecla> t;
    auto linhaDeLetras = [&](int linha, const QString &letras) {
        for (int c = 0; c < letras.size(); ++c)
            t.push_back({letras.mid(c, 1), letras.mid(c, 1), Acao::Texto, linha, c, 1});
    };
    linhaDeLetras(0, QStringLiteral("ÁÂÃÀÉÊÍÓÔÕÚ"));
    linhaDeLetras(1, QStringLiteral("QWERTYUIOPÇ"));
    linhaDeLetras(2, QStringLiteral("ASDFGHJKL-/"));
    linhaDeLetras(3, QStringLiteral("ZXCVBNM.,"));
    t.push_back({QStringLiteral("Apagar"), QStringLiteral("Apagar"), Acao::Apagar, 3, 9, 2});
    t.push_back({QStringLiteral("Fechar"), QStringLiteral("Fechar teclado"), Acao::Fechar, 4, 0, 2});
    t.push_back({QStringLiteral("Limpar"), QStringLiteral("Limpar"), Acao::Limpar, 4, 2, 2});
    t.push_back({QStringLiteral("Espaço"), QStringLiteral("Espaço"), Acao::Espaco, 4, 4, 7});
    const QString digitos = QStringLiteral("789456123");
    for (int i = 0; i < digitos.size(); ++i)
        t.push_back({digitos.mid(i, 1), digitos.mid(i, 1), Acao::Texto, i / 3, 12 + i % 3, 1});
    // The colon beside the zero: a Wi-Fi adapter's address is "host:port".
    t.push_back({QStringLiteral("0"), QStringLiteral("0"), Acao::Texto, 3, 12, 2});
    t.push_back({QStringLiteral(":"), QStringLiteral("Dois pontos"), Acao::Texto, 3, 14, 1});
    t.push_back({QStringLiteral("Pesquisar"), QStringLiteral("Pesquisar"), Acao::Pesquisar, 4, 12, 3});
    return t;
}

QRect Lugar(const QRect &area, const QRect &caixa)
{
    const int margem = 4;
    const int largura = qMin(area.width(), LarguraMaxima);
    // Keys about as high as they are wide, and a third of the screen's height where that is more
    // (a portrait screen's narrow keys get taller), within what a finger needs and a screen allows.
    const int ideal =
        qBound(Linhas * AlturaMinimaTecla, qMax(largura * Linhas / Colunas, area.height() / 3), Linhas * 80);
    const int abaixo = area.bottom() - caixa.bottom() - margem;
    const int acima = caixa.top() - area.top() - margem;
    const int esquerda = area.left() + (area.width() - largura) / 2;
    if (abaixo >= ideal)
        return QRect(esquerda, area.bottom() + 1 - ideal, largura, ideal);
    if (acima >= ideal)
        return QRect(esquerda, area.top(), largura, ideal);
    if (abaixo >= acima)
        return QRect(esquerda, area.bottom() + 1 - qMax(0, abaixo), largura, qMax(0, abaixo));
    return QRect(esquerda, area.top(), largura, qMax(0, acima));
}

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
