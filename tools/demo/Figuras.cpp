/*
 * Paints dialog glyphs, a logo, an adapter and a socket in memory, returning a finished QImage
 * from each public function. The two round glyphs share a routine that paints the disc and then
 * runs a callback for the symbol. The adapter and the socket share the one that draws a plug face
 * with its pins. Shapes go down back to front, so the order of the drawing calls matters.
 */
#include "tools/demo/Figuras.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "tools/demo/Desenho.h"

namespace figuras
{
namespace
{
const QColor kFaceBotao(0xF0, 0xF0, 0xF0); // dialogs show the glyphs on the button face

// The callback gets the painter with a white round-capped pen 5 wide and no brush, so it only
// strokes its symbol in 48 x 48 coordinates.
QImage glyph(const QColor &cor, const std::function<void(QPainter &)> &simbolo)
{
    QImage imagem = desenho::imagemVazia(48, 48, kFaceBotao);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // Centred up and left of the disc's middle (24, 24), so the light tone looks like a highlight.
    QRadialGradient g(QPointF(18, 16), 30);
    g.setColorAt(0, cor.lighter(135));
    g.setColorAt(1, cor);
    p.setPen(QPen(cor.darker(140), 1.5));
    p.setBrush(g);
    p.drawEllipse(QRectF(3, 3, 42, 42));
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    simbolo(p);
    return imagem;
}

// A plug seen from its face: a trapezoid with two rows of pins.
void faceConector(QPainter &p, const QRectF &caixa, int pinos, const QColor &cor)
{
    // Each lower corner moves in by this much; the pins stay twice as far from either side.
    const qreal chanfro = caixa.width() * 0.08;
    QPolygonF corpo({caixa.topLeft(), caixa.topRight(), caixa.bottomRight() - QPointF(chanfro, 0),
                     caixa.bottomLeft() + QPointF(chanfro, 0)});
    p.setPen(QPen(cor.darker(170), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(cor);
    p.drawPolygon(corpo);
    const int fileiras = pinos > 20 ? 3 : (pinos > 1 ? 2 : 1);
    // Rounds up so that no pin is left over: 16 pins give 2 rows of 8, 5 pins give 3 and 2. With 0
    // pins this is 0; the max below avoids dividing by it and the loop never runs.
    const int porFileira = (pinos + fileiras - 1) / fileiras;
    const qreal passo = (caixa.width() - 4 * chanfro) / std::max(1, porFileira);
    // The tighter limit wins, so pins touch neither across nor down: a 220 x 90 face with 16 pins
    // gives min(5.61, 9.9).
    const qreal raio = std::min(passo * 0.3, caixa.height() / fileiras * 0.22);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.2));
    p.setBrush(QColor(0xE8, 0xC5, 0x5A));
    for (int i = 0; i < pinos; ++i) {
        const int fileira = i / porFileira;
        const qreal x = caixa.left() + 2 * chanfro + passo * (i % porFileira + 0.5);
        const qreal y = caixa.top() + caixa.height() * (fileira + 1) / (fileiras + 1);
        p.drawEllipse(QPointF(x, y), raio, raio);
    }
}
} // namespace

QImage glyphConfirma()
{
    return glyph(QColor(0x1F, 0x5F, 0xB8), [](QPainter &p) {
        QPainterPath interrogacao;
        interrogacao.moveTo(17, 18);
        interrogacao.cubicTo(17, 10, 31, 10, 31, 18);
        interrogacao.cubicTo(31, 24, 24, 24, 24, 30);
        p.drawPath(interrogacao);
        // The round cap turns a single point into a dot as wide as the pen.
        p.drawPoint(QPointF(24, 37));
    });
}

QImage glyphInforma()
{
    return glyph(QColor(0x1F, 0x8F, 0x4E), [](QPainter &p) {
        p.drawPoint(QPointF(24, 14));
        p.drawLine(QPointF(24, 22), QPointF(24, 36));
    });
}

QImage logoTarnwick()
{
    QImage imagem = desenho::imagemVazia(200, 64);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // A shield with a stylised road, then the maker's name.
    QPainterPath escudo;
    escudo.moveTo(10, 8);
    escudo.lineTo(44, 8);
    escudo.lineTo(44, 34);
    escudo.quadTo(44, 50, 27, 58);
    escudo.quadTo(10, 50, 10, 34);
    escudo.closeSubpath();
    QLinearGradient g(0, 8, 0, 58);
    g.setColorAt(0, QColor(0xFF, 0xC0, 0x50));
    g.setColorAt(1, QColor(0xE0, 0x80, 0x10));
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(g);
    p.drawPath(escudo);
    p.setPen(QPen(QColor(0x12, 0x2E, 0x5C), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 50), QPointF(25, 16));
    p.drawLine(QPointF(34, 50), QPointF(29, 16));
    p.setPen(QPen(QColor(0x12, 0x2E, 0x5C), 2, Qt::DashLine));
    p.drawLine(QPointF(27, 48), QPointF(27, 20));
    desenho::palavra(p, QStringLiteral("TARNWICK"), QRectF(52, 18, 144, 28), QPen(Qt::white, 3.2));
    return imagem;
}

QImage adaptador(int largura, int altura, int pinos, const QColor &cor)
{
    QImage imagem = desenho::imagemVazia(largura, altura, Qt::white);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // The smaller ratio keeps the 400 x 300 drawing whole and undistorted; at 800 x 300 u is 1 and
    // the right half stays white.
    const qreal u = std::min(largura / 400.0, altura / 300.0);
    p.scale(u, u);
    // The cable runs from the tool's plug (left) to the vehicle's plug (right).
    QPainterPath cabo;
    cabo.moveTo(70, 150);
    cabo.cubicTo(130, 70, 170, 230, 235, 150);
    p.setPen(QPen(QColor(0x2A, 0x2A, 0x2A), 12, Qt::SolidLine, Qt::RoundCap));
    // Drawn first so that both plugs cover the cable's ends.
    p.drawPath(cabo);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 2));
    p.setBrush(QColor(0x3C, 0x3C, 0x44));
    p.drawRoundedRect(QRectF(20, 120, 60, 60), 8, 8);
    p.setBrush(QColor(0x8A, 0x8A, 0x90));
    p.drawRect(QRectF(8, 132, 14, 36));
    p.setBrush(cor.darker(130));
    p.drawRoundedRect(QRectF(226, 125, 36, 50), 6, 6);
    // Grows from half height to the full 130 at 12 pins; 6 pins give 97.5. The face stays centred
    // on y = 150, where the cable ends.
    const qreal alturaFace = 130 * std::min(1.0, 0.5 + pinos / 24.0);
    faceConector(p, QRectF(252, 150 - alturaFace / 2, 140, alturaFace), pinos, cor);
    return imagem;
}

QImage tomadaObd()
{
    QImage imagem = desenho::imagemVazia(320, 200, Qt::white);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 4));
    p.setBrush(QColor(0xD0, 0xD0, 0xD0));
    p.drawRoundedRect(QRectF(20, 30, 280, 140), 14, 14);
    faceConector(p, QRectF(50, 55, 220, 90), 16, QColor(0x2C, 0x2C, 0x30));
    return imagem;
}

} // namespace figuras
