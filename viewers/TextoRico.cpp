/*
 * Appends formatted runs one after another, the box's own caret carrying the position from each
 * run to the next.
 */
#include "viewers/TextoRico.h"

#include <QTextCursor>
#include <QTextEdit>

void EscreverRichEdit(const QString &texto, const QColor &cor, const QString &fonte, int tamanho,
                      bool negrito, bool pulaLinha, QTextEdit *red)
{
    QTextCharFormat formato;
    formato.setFontFamilies({fonte});
    formato.setFontPointSize(tamanho);
    formato.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    formato.setForeground(cor);
    QTextCursor cursor = red->textCursor();
    // The new paragraph keeps the current one's block format.
    if (pulaLinha)
        cursor.insertBlock(cursor.blockFormat(), formato);
    cursor.insertText(texto, formato);
    // textCursor() gave a copy, so without this the next run would not start where this one ended.
    red->setTextCursor(cursor);
    red->setCurrentCharFormat(formato);
}

void EscreveTextoParam(const std::vector<TextoParam::TTrecho> &trechos, QTextEdit *red)
{
    red->clear();
    red->moveCursor(QTextCursor::Start);
    for (const TextoParam::TTrecho &t : trechos)
        EscreverRichEdit(t.texto, QColor::fromRgb(t.cor), t.fonte, t.tamanho, t.negrito, t.pulaLinha, red);
    // The reader starts at the banner, not where the last write left the caret.
    red->moveCursor(QTextCursor::Start);
}
