#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include "viewers/TextosLeitura.h"

// The reading as one printed page for the customer's file: the vehicle, the VIN, the date, the
// codes with their titles and the freeze frame, the readiness. Drawn into a picture with the
// proportions of the print's picture box, which the print preview lays on its A4 page.
namespace PaginaLeitura
{

struct TPagina {
    QString titulo;  // "Leitura do veículo"
    QString veiculo; // the chosen vehicle, or that none is chosen
    QStringList colunas;
    QString mais; // "... and %1 more rows", for the rows the page has no room for
    TextosLeitura::TTextos textos;
};

// The picture box at ten pixels a millimetre.
QSize TamanhoPadrao();

// linhasDesenhadas, when given, says how many of the rows found room.
QImage Desenhar(const TPagina &pagina, QSize tamanho = TamanhoPadrao(), int *linhasDesenhadas = nullptr);

} // namespace PaginaLeitura
