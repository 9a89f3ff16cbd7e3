/*
 * Turns a shown text into the string a text box lays out, and turns places in that box back into
 * places in the text. PrepararTextoCaixa first finds how much of the text fits, then where
 * over-long runs must be cut, and writes notice, lines and cuts into one string. The text itself
 * stays unchanged; the box differs from it by the notice, by one '\n' per cut and by some breaks
 * written as U+2028, each one character like the '\n' it replaces. TextoEntre relies on exactly
 * that to undo the layout, so a change in what is written there must be matched here.
 */
#include "support/TextoCaixa.h"

#include <QLocale>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "support/Utilitarios.h"

namespace
{
bool cortavel(QStringView texto, qsizetype i)
{
    // The end of the text counts as a place to cut, which also keeps the index below in range.
    return i >= texto.size() || !(texto[i].isLowSurrogate() || texto[i].isMark());
}

// Back from a cut that would split a surrogate pair or part a letter from its accent. A run of
// marks that reaches back to the minimum has no letter to keep whole: it is cut where asked
// (a surrogate pair still whole), or every piece of it would hold one character.
qsizetype inteiro(QStringView texto, qsizetype corte, qsizetype minimo)
{
    qsizetype antes = corte;
    while (antes > minimo && !cortavel(texto, antes))
        --antes;
    if (cortavel(texto, antes))
        return antes;
    // Here corte itself was not cuttable, so it lies before the end and can be indexed. Stepping
    // back one keeps the pair whole and stays at or above minimo.
    return corte > minimo && texto[corte].isLowSurrogate() ? corte - 1 : corte;
}

void cortesDoParagrafo(QStringView paragrafo, qsizetype inicio, int maiorTrecho, QList<qsizetype> &cortes)
{
    // A paragraph this short cannot hold a longer run, so the boundary search is spared.
    if (paragrafo.size() <= maiorTrecho)
        return;
    // The same rules the layout breaks lines by.
    QTextBoundaryFinder quebras(QTextBoundaryFinder::Line, paragrafo);
    qsizetype trecho = 0; // where the run without a break begins
    for (qsizetype quebra = quebras.toNextBoundary(); quebra >= 0; quebra = quebras.toNextBoundary()) {
        // With a limit of 2000, a run of 5000 characters from 0 is cut at 2000 and 4000, leaving
        // 1000. The minimum of trecho + 1 makes each cut advance, or this loop would not end.
        while (quebra - trecho > maiorTrecho) {
            const qsizetype corte = inteiro(paragrafo, trecho + maiorTrecho, trecho + 1);
            // Places found here count from the paragraph; adding inicio makes them places in the
            // whole text.
            cortes.append(inicio + corte);
            trecho = corte;
        }
        trecho = quebra;
    }
}

bool temEscritaDaDireita(QStringView texto)
{
    return std::any_of(texto.begin(), texto.end(), [](QChar c) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDF:
        case QChar::DirPDI:
            return true;
        default:
            return false;
        }
    });
}

// Where the box stops holding the text: the lines it lays out within MaximoLinhasCaixa.
qsizetype caracteresMostrados(const QString &texto)
{
    qsizetype linhas = 0;
    // The comparison is <= so that the empty line after a final '\n' is counted too.
    for (qsizetype inicio = 0; inicio <= texto.size();) {
        qsizetype fim = texto.indexOf(QLatin1Char('\n'), inicio);
        if (fim < 0)
            fim = texto.size();
        const qsizetype peso = 1 + (fim - inicio) / CaracteresPorLinha;
        if (linhas + peso > MaximoLinhasCaixa) {
            // The last line is shown in part, as far as its weight still fits: with 10 lines left,
            // 9 * 50 = 450 characters, which weigh 1 + 450 / 50 = 10.
            const qsizetype cabem = (MaximoLinhasCaixa - linhas - 1) * CaracteresPorLinha;
            if (cabem > 0)
                return inteiro(texto, inicio + cabem, inicio);
            return qMax<qsizetype>(0, inicio - 1); // ends at the line before, not on an empty one
        }
        linhas += peso;
        inicio = fim + 1;
    }
    return texto.size();
}

QString comPontos(qsizetype n)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n);
}
} // namespace

QString TextoMostrado(const QString &guardado)
{
    QString t = TextoComQuebras(guardado);
    // CR LF must become one '\n' before the single characters are replaced, or it would give two
    // breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar &c : t)
        if (c == QLatin1Char('\r') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char('\n');
    return t;
}

QList<qsizetype> CortesParaLayout(QStringView texto, int maiorTrecho)
{
    QList<qsizetype> cortes;
    for (qsizetype inicio = 0; inicio < texto.size();) {
        qsizetype fim = texto.indexOf(QLatin1Char('\n'), inicio);
        if (fim < 0)
            fim = texto.size();
        cortesDoParagrafo(texto.sliced(inicio, fim - inicio), inicio, maiorTrecho, cortes);
        inicio = fim + 1;
    }
    return cortes;
}

TextoCaixa PrepararTextoCaixa(const QString &texto)
{
    TextoCaixa r;
    r.mostrados = caracteresMostrados(texto);
    if (r.mostrados < texto.size()) {
        r.caixa = AvisoTextoOmitido(texto, r.mostrados) + QLatin1Char('\n');
        r.inicio = r.caixa.size();
    }
    const QStringView mostrado = QStringView(texto).first(r.mostrados);
    // Counts breaks, not lines: 1000 of them already mean 1001 lines.
    const bool juntar =
        mostrado.count(QLatin1Char('\n')) >= LinhasSemAgrupar && !temEscritaDaDireita(mostrado);
    r.cortes = CortesParaLayout(mostrado);
    // This is the exact final size: stored breaks are replaced one for one, and only cuts add a
    // character.
    r.caixa.reserve(r.inicio + r.mostrados + r.cortes.size());
    qsizetype bloco = 0; // characters of the block being written
    qsizetype k = 0;     // the next cut
    // Running up to and including mostrados writes the separator of a final '\n' and the empty
    // line after it.
    for (qsizetype inicio = 0; inicio <= r.mostrados;) {
        qsizetype fim = mostrado.indexOf(QLatin1Char('\n'), inicio);
        if (fim < 0)
            fim = r.mostrados;
        const QStringView linha = mostrado.sliced(inicio, fim - inicio);
        if (inicio > 0) {
            // The joining break counts as a character: with 1990 in the block, a line of 9 still
            // joins (2000) and one of 10 starts a new block. A line that has cuts is longer than
            // the limit, so it never joins.
            const bool noBloco = juntar && bloco + 1 + linha.size() <= MaiorParagrafoLayout;
            r.caixa += noBloco ? QChar(QChar::LineSeparator) : QChar(QLatin1Char('\n'));
            bloco = noBloco ? bloco + 1 : 0;
        }
        const qsizetype antes = k;
        qsizetype de = inicio;
        // Cuts are in ascending order and inside lines, so k moves on through them once over the
        // whole text.
        for (; k < r.cortes.size() && r.cortes[k] < fim; ++k) {
            r.caixa.append(mostrado.sliced(de, r.cortes[k] - de)).append(QLatin1Char('\n'));
            de = r.cortes[k];
        }
        r.caixa.append(mostrado.sliced(de, fim - de));
        // A cut's '\n' starts a new block, so after cuts the open block holds just the last piece.
        bloco = k > antes ? fim - de : bloco + linha.size();
        inicio = fim + 1;
    }
    return r;
}

QString AvisoTextoOmitido(const QString &texto, qsizetype mostrados)
{
    const QStringView resto = QStringView(texto).sliced(mostrados);
    const qsizetype linhas = resto.count(QLatin1Char('\n')) + 1;
    return QStringLiteral("[Texto longo demais para mostrar inteiro: ficam de fora os últimos %1 caracteres "
                          "(%2 %3).]")
        .arg(comPontos(resto.size()), comPontos(linhas), linhas == 1 ? "linha" : "linhas");
}

QString TextoEntre(const QString &texto, const TextoCaixa &caixa, qsizetype de, qsizetype ate)
{
    // Only a selection that starts in the notice and reaches the end takes in the part left out;
    // others stop at what the box holds.
    if (de < caixa.inicio && ate >= caixa.caixa.size())
        return texto;
    // Each cut added one '\n' to the box, the k-th at inicio + cortes[k] + k.
    const auto noTexto = [&caixa](qsizetype naCaixa) {
        // Places inside the notice map to the start of the text.
        naCaixa = qMax<qsizetype>(0, naCaixa - caixa.inicio);
        qsizetype antes = 0, depois = caixa.cortes.size();
        // Counts the added breaks before the place. With cuts at 2000 and 4000 they stand at 2000
        // and 4001, so places 2000 and 2001 both map to 2000, and 4002 maps to 4000.
        while (antes < depois) {
            const qsizetype meio = (antes + depois) / 2;
            if (caixa.cortes[meio] + meio < naCaixa)
                antes = meio + 1;
            else
                depois = meio;
        }
        return naCaixa - antes;
    };
    const qsizetype inicio = noTexto(de);
    // Copying from texto, not from the box, gives stored breaks back as '\n' where the box has
    // U+2028. A range covering nothing but an added break gives an empty text.
    return texto.mid(inicio, qMax<qsizetype>(0, noTexto(ate) - inicio));
}
