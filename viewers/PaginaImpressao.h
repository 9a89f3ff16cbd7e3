#pragma once

#include <QImage>
#include <QPageLayout>
#include <QRectF>

class QPainter;
class QPrinter;

// The one page of the print: A4 landscape, 10 mm margins, a white detail band and one picture
// stretched over its box without keeping proportions. Sizes in millimetres.
namespace PaginaImpressao
{

constexpr double Margem = 10.0;
// Inside the margins.
inline QRectF Faixa()
{
    return {0.0, 0.0, 277.0, 189.2};
}
// Inside the band.
inline QRectF CaixaImagem()
{
    return {2.1, 1.9, 273.3, 184.7};
}

// A4 landscape with its margins.
QPageLayout Layout();
// Dots per inch of a saved PDF, as a high-resolution printer has.
constexpr int ResolucaoPdf = 1200;
// Paper, orientation, margins, one copy, no duplex.
void ConfigurarImpressora(QPrinter &impressora);
// Draws the page on a painter open on a page device of that resolution (dots per inch).
void Desenhar(QPainter &pintor, int resolucao, const QImage &imagem);

} // namespace PaginaImpressao
