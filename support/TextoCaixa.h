#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// How a stored text goes into a viewer's text box, without the widget.

// A stored text as the box shows it: its "¤" marks and every kind of line break (CR LF, CR,
// U+2028, U+2029) as one '\n', so that a place in the text is a place in the box.
QString TextoMostrado(const QString &guardado);

// A text box lays a block out whole, and a run with no place where a line may break costs it
// time that grows with the square of the run's length: a million such characters take seconds.
// Runs longer than maiorTrecho (between two places where Unicode lets a line break) are cut for
// layout into pieces of at most that many characters, never inside a surrogate pair nor before
// a combining mark; a paragraph of words is left whole, however long. Returns where each added
// piece starts, in order; the text itself is left as it is. A '\n' ends a paragraph.
inline constexpr int MaiorParagrafoLayout = 2000;
QList<qsizetype> CortesParaLayout(QStringView texto, int maiorTrecho = MaiorParagrafoLayout);

// The box's text laid out, for a text as shown (TextoMostrado).
//
// The box is kept to what it lays out quickly and can lay out at all: Qt's layout counts in
// fixed point and stops making progress once a document passes 2^23 pixels in height, and every
// block costs it as much as a short paragraph. So a text of more than LinhasSemAgrupar lines
// has its short lines joined into blocks of up to MaiorParagrafoLayout characters, each stored
// break inside a block written as U+2028 (a line break within the block, drawn the same), unless
// the text holds right-to-left writing, whose direction Qt takes per block. A text longer than
// MaximoLinhasCaixa lines, counting a line of n characters as 1 + n / CaracteresPorLinha, is
// shown up to there only, after a first line that says what is left out (AvisoTextoOmitido):
// at the top, where it is seen, and where setting it apart costs no layout of the rest.
inline constexpr qsizetype MaximoLinhasCaixa = 120000;
inline constexpr int CaracteresPorLinha = 50;
inline constexpr qsizetype LinhasSemAgrupar = 1000;
struct TextoCaixa {
    QString caixa;           // the box's text: the notice and a '\n' when the text is cut, then the
                             // blocks, '\n' between them and U+2028 for a stored break inside one
    qsizetype inicio = 0;    // where the text begins in the box (0 without the notice)
    QList<qsizetype> cortes; // where a piece cut for layout starts, in the text as shown
    qsizetype mostrados = 0; // how many leading characters of the text the box holds
};
TextoCaixa PrepararTextoCaixa(const QString &texto);

// What the box says of a text it holds only up to mostrados.
QString AvisoTextoOmitido(const QString &texto, qsizetype mostrados);

// The text as shown between two places of the box, the cuts for layout left out and the notice
// too; a copy of the whole box is the whole text, the part left out with it.
QString TextoEntre(const QString &texto, const TextoCaixa &caixa, qsizetype de, qsizetype ate);
