#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QTextEdit>
#include <QWidget>

#include "support/TBotaoImagem.h"

// What the lists, detail, signals and videos windows add to the shared viewer pieces.
namespace EstiloViewers
{
QPixmap icone(const QString &nome);
// A panel with its own background colour.
QWidget *painel(const QString &nome, QWidget *parent, const QColor &cor);
// The text boxes of these windows have no bevels.
QTextEdit *semBorda(QTextEdit *texto);
// A button with its picture above the caption.
TBotaoImagem *acima(TBotaoImagem *botao);
} // namespace EstiloViewers
