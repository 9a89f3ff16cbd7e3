#pragma once

#include <QString>
#include <QTextEdit>
#include <QWidget>

#include "support/TBotaoImagem.h"

// What the lists, detail, signals and videos windows add to the shared looks (support/Estilo).
namespace EstiloViewers
{
// The text boxes of these windows have no bevels.
QTextEdit *semBorda(QTextEdit *texto);
// A button with its picture above the caption.
TBotaoImagem *acima(TBotaoImagem *botao);
} // namespace EstiloViewers
