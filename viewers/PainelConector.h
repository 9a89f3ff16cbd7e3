#pragma once

#include <QRect>

class QLabel;
class QWidget;

// What the location and adapter panels share: background, title strip and picture area.
namespace PainelConector
{
void fundo(QWidget *painel);
QLabel *titulo(QWidget *painel, int altura);
QLabel *imagem(QWidget *painel, const QRect &area);
// Makes the title's font only as much smaller as its caption needs to fit on one line.
void encaixarTitulo(QLabel *titulo);
} // namespace PainelConector
