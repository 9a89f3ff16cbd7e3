/*
 * Sets up the printer and paints the page, both taking the orientation from the picture's size.
 */
#include "viewers/PaginaImpressao.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace PaginaImpressao
{

QPageLayout Layout(QSize imagem)
{
    // A default QSize is -1 by -1, not taller than wide, hence landscape.
    return QPageLayout(QPageSize(QPageSize::A4),
                       EmPe(imagem) ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(Margem, Margem, Margem, Margem), QPageLayout::Millimeter);
}

void ConfigurarImpressora(QPrinter &impressora, QSize imagem)
{
    impressora.setPageLayout(Layout(imagem));
    // Keeps the painter's origin at the margins' corner, which Desenhar counts on.
    impressora.setFullPage(false);
    impressora.setCopyCount(1);
    impressora.setDuplex(QPrinter::DuplexNone);
}

void Desenhar(QPainter &pintor, int resolucao, const QImage &imagem)
{
    // The painter's origin is the corner of the margins; millimetres become device pixels.
    const double porMm = resolucao / 25.4;
    // At 254 dots per inch a millimetre is 10 pixels, so the 277 mm band is 2770 wide.
    const auto emPixels = [porMm](const QRectF &mm) {
        return QRectF(mm.x() * porMm, mm.y() * porMm, mm.width() * porMm, mm.height() * porMm);
    };
    const bool emPe = EmPe(imagem.size());
    const QRectF faixa = emPixels(Faixa(emPe));
    // Painted even for a null picture, which leaves a blank landscape band.
    pintor.fillRect(faixa, Qt::white);
    if (imagem.isNull())
        return;
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF caixa = emPixels(CaixaImagem(emPe)).translated(faixa.topLeft());
    pintor.drawImage(caixa, imagem);
}

} // namespace PaginaImpressao
