#pragma once

#include <QImage>
#include <QString>

// The pictures that the demo installation carries as files.
namespace figuras
{

QImage glyphConfirma(); // 48 x 48, question mark
QImage glyphInforma();  // 48 x 48, letter i
QImage logoTarnwick();  // 200 x 64, title-bar logo of the fictional maker

// A diagnostic adapter: a cable with the vehicle-side plug of 'pinos' pins in 'cor'.
QImage adaptador(int largura, int altura, int pinos, const QColor &cor);
QImage tomadaObd(); // the standard 16-pin diagnostic socket

} // namespace figuras
