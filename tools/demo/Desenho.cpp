/*
 * Draws arrows and stroke-built words with QPainter and encodes finished images as PNG or BMP
 * bytes held in memory. Letters are paths in a unit space one high, with y growing downwards, and
 * a word is measured in those units before being scaled into its box. Both drawing functions work
 * on the caller's painter and restore its state before returning. Nothing is kept between calls.
 */
#include "tools/demo/Desenho.h"

#include <QBuffer>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace desenho
{
namespace
{
constexpr qreal kAltura = 1.0;

// The advance width and the strokes, both in unit space; the gap between letters is not part of
// the width.
struct Letra {
    qreal largura;
    QPainterPath traco;
};

// Each inner list becomes its own open polyline: its first point lifts the pen, so separate
// strokes are not joined.
QPainterPath linhas(std::initializer_list<std::initializer_list<QPointF>> trechos)
{
    QPainterPath path;
    for (const auto &trecho : trechos) {
        bool primeiro = true;
        for (const QPointF &pt : trecho) {
            if (primeiro)
                path.moveTo(pt);
            else
                path.lineTo(pt);
            primeiro = false;
        }
    }
    return path;
}

// Knows only these capitals; anything else, accented letters included, yields an empty path that
// still takes up 0.5 of width.
Letra letra(QChar c)
{
    switch (c.unicode()) {
    case 'A':
        return {0.72, linhas({{{0, 1}, {0.36, 0}, {0.72, 1}}, {{0.14, 0.62}, {0.58, 0.62}}})};
    case 'C': {
        QPainterPath p;
        p.arcMoveTo(QRectF(0, 0, 0.72, 1), 50);
        // Angles run counter-clockwise from the right, so 50 to 310 degrees leaves a 100 degree
        // opening on the right.
        p.arcTo(QRectF(0, 0, 0.72, 1), 50, 260);
        return {0.68, p};
    }
    case 'E':
        return {0.56, linhas({{{0.56, 0}, {0, 0}, {0, 1}, {0.56, 1}}, {{0, 0.5}, {0.44, 0.5}}})};
    case 'I':
        return {0.0, linhas({{{0, 0}, {0, 1}}})};
    case 'K':
        return {0.62, linhas({{{0, 0}, {0, 1}}, {{0.62, 0}, {0, 0.6}}, {{0.2, 0.42}, {0.64, 1}}})};
    case 'M':
        return {0.86, linhas({{{0, 1}, {0, 0}, {0.43, 0.62}, {0.86, 0}, {0.86, 1}}})};
    case 'N':
        return {0.7, linhas({{{0, 1}, {0, 0}, {0.7, 1}, {0.7, 0}}})};
    case 'O': {
        QPainterPath p;
        p.addEllipse(QRectF(0, 0, 0.8, 1));
        return {0.8, p};
    }
    case 'R': {
        QPainterPath p;
        p.moveTo(0, 1);
        p.lineTo(0, 0);
        p.lineTo(0.34, 0);
        // The negative sweep runs clockwise from the top of the rectangle to its bottom, forming
        // the bowl.
        p.arcTo(QRectF(0.1, 0, 0.5, 0.52), 90, -180);
        p.lineTo(0, 0.52);
        p.moveTo(0.3, 0.52);
        p.lineTo(0.64, 1);
        return {0.64, p};
    }
    case 'T':
        return {0.7, linhas({{{0, 0}, {0.7, 0}}, {{0.35, 0}, {0.35, 1}}})};
    case 'W':
        return {1.0, linhas({{{0, 0}, {0.22, 1}, {0.5, 0.3}, {0.78, 1}, {1.0, 0}}})};
    default:
        return {0.5, QPainterPath()}; // a blank
    }
}
} // namespace

void seta(QPainter &p, QPointF de, QPointF para, const QColor &cor)
{
    const QLineF linha(de, para);
    // Also keeps the division below away from zero; in this case not even the ring is drawn.
    if (linha.length() < 1)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal cabeca = 11;
    const QPointF dir = (para - de) / linha.length();
    const QPointF normal(-dir.y(), dir.x());
    // The shaft stops short of the tip so the head stays sharp; the white under-stroke keeps
    // the arrow readable over any part of the drawing.
    const QPointF ponto = para - dir * 9; // the tip stops at the ring around the place
    // The shaft ends 17.8 short of the target (9 + 8.8) and the head's base lies at 20, so the two
    // overlap without a gap.
    const QPointF recuo = ponto - dir * (cabeca * 0.8);
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(de, recuo);
    p.setPen(QPen(cor, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(de, recuo);
    QPolygonF ponta;
    ponta << ponto << ponto - dir * cabeca + normal * (cabeca * 0.5)
          << ponto - dir * cabeca - normal * (cabeca * 0.5);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(cor);
    p.drawPolygon(ponta);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(cor, 2.5));
    p.drawEllipse(para, 7.0, 7.0);
    p.restore();
}

void palavra(QPainter &p, const QString &texto, const QRectF &caixa, const QPen &pena)
{
    const qreal espaco = 0.32;
    QList<Letra> letras;
    qreal largura = 0;
    for (const QChar c : texto) {
        letras.append(letra(c.toUpper()));
        largura += letras.last().largura;
    }
    largura += espaco * std::max<qsizetype>(0, letras.size() - 1);
    // Must come before the scale, which divides by the width.
    if (letras.isEmpty())
        return;
    // Leave room for the pen so strokes are not clipped at the box edge.
    const qreal margem = pena.widthF();
    // The tighter side wins: "KIRO" is 2.06 + 3 * 0.32 = 3.02 wide, so a 322 x 100 box with a pen
    // of 10 gives min(100, 80) = 80.
    const qreal escala =
        std::min((caixa.width() - 2 * margem) / largura, (caixa.height() - 2 * margem) / kAltura);
    const QPointF origem(caixa.center().x() - largura * escala / 2,
                         caixa.center().y() - kAltura * escala / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen escalada = pena;
    escalada.setCapStyle(Qt::RoundCap);
    escalada.setJoinStyle(Qt::RoundJoin);
    p.setPen(escalada);
    p.setBrush(Qt::NoBrush);
    qreal x = 0;
    for (const Letra &l : letras) {
        QTransform t;
        t.translate(origem.x() + x * escala, origem.y());
        t.scale(escala, escala);
        // Mapping the path instead of scaling the painter keeps the pen at its given width
        // whatever the letter size.
        p.drawPath(t.map(l.traco));
        x += l.largura + espaco;
    }
    p.restore();
}

QImage imagemVazia(int largura, int altura, const QColor &fundo)
{
    QImage imagem(largura, altura, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the fill is needed even for a transparent
    // background.
    imagem.fill(fundo);
    return imagem;
}

QByteArray png(const QImage &imagem)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

QByteArray bmp(const QImage &imagem)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB32 has no alpha channel, so transparency does not survive into the BMP.
    imagem.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

} // namespace desenho
