#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "data/TextoParam.h"

class QTextEdit;

// Writing runs of formatted text into a rich-text box.

// One run at the caret, in its own face, size, weight and colour; with pulaLinha on a new line.
void EscreverRichEdit(const QString &texto, const QColor &cor, const QString &fonte, int tamanho,
                      bool negrito, bool pulaLinha, QTextEdit *red);

// The test-mode description, written over whatever red held; the reader starts at its banner.
void EscreveTextoParam(const std::vector<TextoParam::TTrecho> &trechos, QTextEdit *red);
