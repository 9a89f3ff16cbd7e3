#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// What the location and adapter panels share: background, title strip and picture area.
namespace PainelConector
{
void fundo(QWidget *painel);
QLabel *titulo(QWidget *painel, int altura);
QLabel *imagem(QWidget *painel, const QRect &area);
// The picture area given the missing-picture face with texto, and the fault written once to the
// diagnostic log under the name it was looked for by.
void marcarFalta(QLabel *imagem, const QString &texto, const QString &procurado, const QString &motivo);
// Makes the title's font only as much smaller as its caption needs to fit on one line.
void encaixarTitulo(QLabel *titulo);
} // namespace PainelConector
