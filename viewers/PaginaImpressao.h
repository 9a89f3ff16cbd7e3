#pragma once

#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QSize>

class QPainter;
class QPrinter;

// The one page of the print: A4 landscape, 10 mm margins, a white detail band and one picture
// stretched over its box without keeping proportions. A picture that stands up (a screen in
// portrait) gets the page, the band and the box standing up, so that it is stretched no more than
// a landscape one is. Sizes in millimetres.
namespace PaginaImpressao
{

constexpr double Margem = 10.0;
// Whether a picture of that size gets the page standing up.
inline bool EmPe(QSize imagem)
{
    return imagem.height() > imagem.width();
}
// Inside the margins.
inline QRectF Faixa(bool emPe = false)
{
    const QRectF r(0.0, 0.0, 277.0, 189.2);
    return emPe ? r.transposed() : r;
}
// Inside the band.
inline QRectF CaixaImagem(bool emPe = false)
{
    return emPe ? QRectF(1.9, 2.1, 184.7, 273.3) : QRectF(2.1, 1.9, 273.3, 184.7);
}

// A4 with its margins, landscape unless the picture stands up.
QPageLayout Layout(QSize imagem = {});
// Dots per inch of a saved PDF, as a high-resolution printer has.
constexpr int ResolucaoPdf = 1200;
// Paper, orientation for the picture, margins, one copy, no duplex.
void ConfigurarImpressora(QPrinter &impressora, QSize imagem = {});
// Draws the page on a painter open on a page device of that resolution (dots per inch).
void Desenhar(QPainter &pintor, int resolucao, const QImage &imagem);

} // namespace PaginaImpressao
