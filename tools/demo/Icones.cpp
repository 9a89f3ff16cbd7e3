#include "tools/demo/Icones.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "tools/demo/Desenho.h"

namespace icones
{
namespace
{
// White on a transparent image: the icons show up only against a darker background.
const QColor kTraco(0xFF, 0xFF, 0xFF);
const QColor kRealce(0xFF, 0xB0, 0x40); // the one warm accent, used sparingly

// Every icon is drawn on a 48-unit grid and scaled to its size.
QImage icone(int tamanho, const std::function<void(QPainter &)> &desenhar)
{
    // No colour is passed, so the default transparent background applies and unfilled shapes let
    // the surface behind show through.
    QImage imagem = desenho::imagemVazia(tamanho, tamanho);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // Dividing by 48.0 keeps the fraction: 40 pixels gives a scale of about 0.83, where integer
    // division would give 0. Pen widths scale too, so the 3-unit pen becomes 2.5 pixels wide.
    p.scale(tamanho / 48.0, tamanho / 48.0);
    p.setPen(QPen(kTraco, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    desenhar(p);
    return imagem;
}

// Round caps matter beyond looks: drawPoint() with such a pen leaves a round dot as wide as the
// pen, which several icons use for pins, keys and the dot of an exclamation mark.
QPen pena(qreal largura, const QColor &cor = kTraco)
{
    return QPen(cor, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Shared by the search and zoom icons. It leaves the pen at width 3 so that a caller can go on to
// draw inside the lens, which is centred on (20, 20) with radius 12.
void lupa(QPainter &p)
{
    p.drawEllipse(QPointF(20, 20), 12, 12);
    p.setPen(pena(5));
    p.drawLine(QPointF(29, 29), QPointF(40, 40));
    p.setPen(pena(3));
}

void montadora(QPainter &p)
{
    QPainterPath fabrica;
    fabrica.moveTo(6, 42);
    fabrica.lineTo(6, 22);
    fabrica.lineTo(16, 16);
    fabrica.lineTo(16, 22);
    fabrica.lineTo(26, 16);
    fabrica.lineTo(26, 22);
    fabrica.lineTo(34, 17);
    fabrica.lineTo(34, 6);
    fabrica.lineTo(41, 6);
    fabrica.lineTo(41, 42);
    fabrica.closeSubpath();
    p.drawPath(fabrica);
    for (int x : {12, 21, 30})
        p.drawRect(QRectF(x, 30, 5, 5));
}

void modelo(QPainter &p)
{
    QPainterPath carro;
    carro.moveTo(4, 32);
    carro.lineTo(4, 26);
    carro.lineTo(12, 23);
    carro.lineTo(18, 15);
    carro.lineTo(32, 15);
    carro.lineTo(39, 23);
    carro.lineTo(44, 25);
    carro.lineTo(44, 32);
    carro.closeSubpath();
    p.drawPath(carro);
    p.drawLine(QPointF(14, 23), QPointF(38, 23));
    // The wheels are filled and drawn after the body, so they hide the stretch of its bottom edge
    // at y = 32 that runs through them.
    p.setBrush(QColor(0x10, 0x30, 0x60));
    p.drawEllipse(QPointF(14, 33), 5, 5);
    p.drawEllipse(QPointF(34, 33), 5, 5);
}

void sistema(QPainter &p)
{
    p.drawRoundedRect(QRectF(12, 12, 24, 24), 3, 3);
    p.drawRect(QRectF(19, 19, 10, 10));
    p.setPen(pena(2.5));
    for (int i = 0; i < 4; ++i) {
        // Four legs per side at 16, 21.3, 26.6 and 31.9, which centres them on the 12 to 36 edge
        // of the chip. The one value serves as x for the top and bottom legs and as y for the side
        // legs.
        const qreal c = 16 + i * 5.3;
        p.drawLine(QPointF(c, 12), QPointF(c, 5));
        p.drawLine(QPointF(c, 36), QPointF(c, 43));
        p.drawLine(QPointF(12, c), QPointF(5, c));
        p.drawLine(QPointF(36, c), QPointF(43, c));
    }
}

void esquema(QPainter &p)
{
    p.drawRect(QRectF(4, 8, 12, 12));
    p.drawRect(QRectF(32, 28, 12, 12));
    QPainterPath fio;
    fio.moveTo(16, 14);
    fio.lineTo(22, 14);
    // Three zigzags, each a peak at y = 9 and a trough at y = 19 around the wire's height of 14: x
    // runs 24, 26, then 28, 30, then 32, 34.
    for (int i = 0; i < 3; ++i) {
        fio.lineTo(24 + i * 4, 9);
        fio.lineTo(26 + i * 4, 19);
    }
    fio.lineTo(38, 14);
    fio.lineTo(38, 28);
    // Starts a second, separate wire in the same path, from the bottom of the first box to the
    // left side of the second.
    fio.moveTo(10, 20);
    fio.lineTo(10, 34);
    fio.lineTo(32, 34);
    p.drawPath(fio);
    // Set only after the wires are drawn, since drawPath() would fill the area they enclose even
    // though the path is open.
    p.setBrush(kTraco);
    p.drawEllipse(QPointF(10, 34), 2, 2);
}

void falhas(QPainter &p)
{
    p.drawPolygon(QPolygonF({{24, 5}, {44, 41}, {4, 41}}));
    p.setPen(pena(4, kRealce));
    p.drawLine(QPointF(24, 17), QPointF(24, 29));
    p.drawPoint(QPointF(24, 35));
}

void conectores(QPainter &p)
{
    p.drawRoundedRect(QRectF(10, 16, 22, 18), 3, 3);
    p.drawLine(QPointF(32, 20), QPointF(42, 20));
    p.drawLine(QPointF(32, 30), QPointF(42, 30));
    QPainterPath cabo;
    cabo.moveTo(10, 25);
    cabo.cubicTo(2, 25, 8, 42, 2, 44);
    p.drawPath(cabo);
}

void componentes(QPainter &p)
{
    QPainterPath engrenagem;
    const int dentes = 8;
    // Sixteen steps of 22.5 degrees, even ones at the tooth radius 19 and odd ones at the gap
    // radius 14. Each step draws a flat edge from 11.25 degrees before its angle to 11.25 after,
    // so step 0 ends at 11.25 degrees where step 1 begins. The line between the two radii is then
    // the side of a tooth, and closing the path draws the last one.
    for (int i = 0; i < dentes * 2; ++i) {
        const qreal a = M_PI * i / dentes;
        const qreal r = (i % 2) ? 14 : 19;
        const qreal a0 = a - M_PI / dentes / 2, a1 = a + M_PI / dentes / 2;
        const QPointF p0(24 + r * std::cos(a0), 24 + r * std::sin(a0));
        const QPointF p1(24 + r * std::cos(a1), 24 + r * std::sin(a1));
        if (i == 0)
            engrenagem.moveTo(p0);
        else
            engrenagem.lineTo(p0);
        engrenagem.lineTo(p1);
    }
    engrenagem.closeSubpath();
    p.drawPath(engrenagem);
    p.drawEllipse(QPointF(24, 24), 6, 6);
}

void caracteristicas(QPainter &p)
{
    const qreal ys[] = {12, 24, 36};
    const qreal xs[] = {30, 16, 26};
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(6, ys[i]), QPointF(42, ys[i]));
        // A filled knob, drawn after its line, covers the part of the line beneath it.
        p.setBrush(QColor(0x10, 0x30, 0x60));
        p.drawEllipse(QPointF(xs[i], ys[i]), 4.5, 4.5);
        p.setBrush(Qt::NoBrush);
    }
}

void verificacoes(QPainter &p)
{
    p.drawRoundedRect(QRectF(9, 8, 30, 36), 3, 3);
    p.drawRect(QRectF(17, 4, 14, 7));
    p.setPen(pena(4, kRealce));
    p.drawPolyline(QPolygonF({{16, 26}, {22, 33}, {33, 19}}));
}

void sintomas(QPainter &p)
{
    p.drawEllipse(QPointF(24, 24), 19, 19);
    p.setPen(pena(3, kRealce));
    p.drawPolyline(QPolygonF({{8, 25}, {16, 25}, {20, 15}, {26, 34}, {30, 22}, {33, 25}, {40, 25}}));
}

void sinais(QPainter &p)
{
    p.drawRoundedRect(QRectF(4, 8, 40, 30), 3, 3);
    p.drawLine(QPointF(16, 44), QPointF(32, 44));
    p.setPen(pena(2.5, kRealce));
    p.drawPolyline(
        QPolygonF({{9, 30}, {15, 30}, {15, 16}, {23, 16}, {23, 30}, {31, 30}, {31, 16}, {39, 16}}));
}

void fechar(QPainter &p)
{
    p.setPen(pena(4));
    // drawArc() counts in sixteenths of a degree, anticlockwise from three o'clock. Starting at 60
    // and sweeping 300 clockwise ends at 120, which leaves a 60-degree gap at the top for the
    // upright bar.
    p.drawArc(QRectF(8, 9, 32, 32), 60 * 16, -300 * 16);
    p.drawLine(QPointF(24, 5), QPointF(24, 24));
}

void zoomMais(QPainter &p)
{
    lupa(p);
    p.drawLine(QPointF(14, 20), QPointF(26, 20));
    p.drawLine(QPointF(20, 14), QPointF(20, 26));
}

void zoomMenos(QPainter &p)
{
    lupa(p);
    p.drawLine(QPointF(14, 20), QPointF(26, 20));
}

void centraliza(QPainter &p)
{
    p.drawEllipse(QPointF(24, 24), 14, 14);
    p.drawLine(QPointF(24, 3), QPointF(24, 14));
    p.drawLine(QPointF(24, 34), QPointF(24, 45));
    p.drawLine(QPointF(3, 24), QPointF(14, 24));
    p.drawLine(QPointF(34, 24), QPointF(45, 24));
    p.setBrush(kTraco);
    p.drawEllipse(QPointF(24, 24), 2.5, 2.5);
}

void zoom100(QPainter &p)
{
    p.setPen(pena(4));
    p.drawPolyline(QPolygonF({{6, 17}, {6, 6}, {17, 6}}));
    p.drawPolyline(QPolygonF({{31, 6}, {42, 6}, {42, 17}}));
    p.drawPolyline(QPolygonF({{42, 31}, {42, 42}, {31, 42}}));
    p.drawPolyline(QPolygonF({{17, 42}, {6, 42}, {6, 31}}));
}

// One set of coordinates gives both directions: x is used as it is for the left arrow and as 48 -
// x for the right one, so the tip at 12 moves to 36. It is separate from desenho::seta(), which
// has to be called with its namespace.
void seta(QPainter &p, bool esquerda)
{
    p.setPen(pena(5));
    const qreal s = esquerda ? 1 : -1;
    const qreal base = esquerda ? 0 : 48;
    p.drawPolyline(QPolygonF({{base + s * 26, 10}, {base + s * 12, 24}, {base + s * 26, 38}}));
    p.drawLine(QPointF(base + s * 12, 24), QPointF(base + s * 40, 24));
}

void imprime(QPainter &p)
{
    p.drawRect(QRectF(13, 5, 22, 12));
    p.drawRoundedRect(QRectF(4, 17, 40, 18), 3, 3);
    p.drawRect(QRectF(13, 28, 22, 15));
    p.setPen(pena(2));
    p.drawLine(QPointF(17, 34), QPointF(31, 34));
    p.drawLine(QPointF(17, 38), QPointF(27, 38));
}

void video(QPainter &p)
{
    p.drawRoundedRect(QRectF(4, 9, 40, 30), 4, 4);
    p.setBrush(kRealce);
    p.setPen(pena(2, kRealce));
    p.drawPolygon(QPolygonF({{19, 16}, {32, 24}, {19, 32}}));
}

void detalhar(QPainter &p)
{
    p.drawPolygon(QPolygonF({{8, 4}, {28, 4}, {36, 12}, {36, 44}, {8, 44}}));
    p.setPen(pena(2.5));
    for (int y : {16, 23, 30, 37})
        p.drawLine(QPointF(14, y), QPointF(30, y));
}

void voltar(QPainter &p)
{
    p.setPen(pena(4));
    QPainterPath curva;
    curva.moveTo(14, 16);
    curva.lineTo(30, 16);
    // Unlike drawArc(), arcTo() takes whole degrees. The half circle starts at (30, 16), exactly
    // where the line before it ends, and runs clockwise to (30, 40), so the path has no extra
    // joining segment.
    curva.arcTo(QRectF(18, 16, 24, 24), 90, -180);
    curva.lineTo(12, 40);
    p.drawPath(curva);
    p.drawPolyline(QPolygonF({{21, 8}, {13, 16}, {21, 24}}));
}

void sair(QPainter &p)
{
    p.drawPolyline(QPolygonF({{26, 12}, {26, 5}, {6, 5}, {6, 43}, {26, 43}, {26, 36}}));
    p.setPen(pena(4));
    p.drawLine(QPointF(16, 24), QPointF(43, 24));
    p.drawPolyline(QPolygonF({{35, 16}, {43, 24}, {35, 32}}));
}

void pesquisar(QPainter &p)
{
    lupa(p);
}

void anterior(QPainter &p)
{
    seta(p, true);
}

void proximo(QPainter &p)
{
    seta(p, false);
}

void teclado(QPainter &p)
{
    p.drawRoundedRect(QRectF(4, 12, 40, 26), 4, 4);
    p.setPen(pena(4));
    for (int linha = 0; linha < 2; ++linha)
        for (int k = 0; k < 5; ++k)
            p.drawPoint(QPointF(11 + k * 6.5, 19 + linha * 6));
    p.drawLine(QPointF(15, 31), QPointF(33, 31));
    p.setPen(pena(3));
}

// The diagnostic connector's trapezoid with its pins, and the waves of a reading.
void lerVeiculo(QPainter &p)
{
    p.drawPolygon(QPolygonF({{4, 22}, {32, 22}, {29, 40}, {7, 40}}));
    p.setPen(pena(2.5));
    for (int k = 0; k < 4; ++k) {
        p.drawPoint(QPointF(10 + k * 5.3, 28));
        // The lower row has a tighter pitch, 12 to 24.9 against 10 to 25.9 above, to follow the
        // narrowing sides.
        p.drawPoint(QPointF(12 + k * 4.3, 34));
    }
    p.setPen(pena(3, kRealce));
    for (int r : {8, 15})
        p.drawArc(QRectF(34 - r, 16 - r, 2 * r, 2 * r), 0, 90 * 16);
    p.setPen(pena(3));
}

// An eraser over a struck line: the codes cleared.
void apagar(QPainter &p)
{
    p.drawPolygon(QPolygonF({{20, 8}, {36, 24}, {22, 38}, {6, 22}}));
    // Joins the midpoints of the two short sides, parallel to the long ones.
    p.drawLine(QPointF(13, 15), QPointF(29, 31));
    p.setPen(pena(3, kRealce));
    p.drawLine(QPointF(24, 40), QPointF(38, 40));
    p.setPen(pena(3));
}

// A page of lines with a fold: the exchange written out.
void registro(QPainter &p)
{
    p.drawPolygon(QPolygonF({{8, 4}, {28, 4}, {36, 12}, {36, 44}, {8, 44}}));
    p.setPen(pena(2.5));
    for (int y : {14, 20, 26})
        p.drawLine(QPointF(13, y), QPointF(24, y));
    p.setPen(pena(3, kRealce));
    p.drawLine(QPointF(22, 32), QPointF(22, 40));
    p.drawPolyline(QPolygonF({{17, 35}, {22, 40}, {27, 35}}));
    p.setPen(pena(3));
}

// A page with an arrow down into a tray: the page kept as a file.
void salvarPdf(QPainter &p)
{
    p.drawPolyline(QPolygonF({{8, 30}, {8, 43}, {40, 43}, {40, 30}}));
    p.setPen(pena(4));
    p.drawLine(QPointF(24, 5), QPointF(24, 31));
    p.drawPolyline(QPolygonF({{15, 22}, {24, 31}, {33, 22}}));
}

// A screen standing up and one lying down: the window modes.
void tela(QPainter &p)
{
    p.drawRoundedRect(QRectF(5, 6, 18, 30), 3, 3);
    p.drawRoundedRect(QRectF(17, 22, 27, 18), 3, 3);
    p.setPen(pena(2.5, kRealce));
    p.drawArc(QRectF(22, 4, 20, 20), 0, 90 * 16);
    // The arrowhead's corner is (42, 14), the point where the arc begins.
    p.drawPolyline(QPolygonF({{37, 14}, {42, 14}, {42, 9}}));
}

QImage barra()
{
    QImage imagem = desenho::imagemVazia(1024, 40);
    QPainter p(&imagem);
    QLinearGradient g(0, 0, 1024, 0);
    g.setColorAt(0, QColor(0x0A, 0x23, 0x4D));
    g.setColorAt(0.6, QColor(0x17, 0x41, 0x7E));
    g.setColorAt(1, QColor(0x22, 0x5A, 0xA6));
    p.fillRect(imagem.rect(), g);
    // Same value as kRealce but written out, here and in the logo's gradient, so a change to the
    // constant does not reach them.
    p.fillRect(QRect(0, 38, 1024, 2), QColor(0xFF, 0xB0, 0x40));
    return imagem;
}

QImage fundoMenu()
{
    QImage imagem = desenho::imagemVazia(1024, 100);
    QPainter p(&imagem);
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, QColor(0x1E, 0x3D, 0x6B));
    g.setColorAt(1, QColor(0x08, 0x16, 0x2E));
    p.fillRect(imagem.rect(), g);
    p.fillRect(QRect(0, 0, 1024, 2), QColor(0x5A, 0x80, 0xB8));
    return imagem;
}

// Laid out on a 270 by 90 canvas; escala multiplies both the image and the painter, so 2 gives 540
// by 180 with redrawn rather than stretched edges.
QImage logoFabricante(int escala)
{
    QImage imagem = desenho::imagemVazia(270 * escala, 90 * escala);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(escala, escala);
    // Only letters that desenho::palavra() has strokes for can be used here; its header lists
    // them.
    desenho::palavra(p, QStringLiteral("KIRO"), QRectF(30, 8, 210, 62), QPen(Qt::white, 9));
    // The gradient runs from x = 30 to 240 while the bar spans 40 to 230, so neither end colour is
    // reached in full.
    QLinearGradient g(30, 0, 240, 0);
    g.setColorAt(0, QColor(0x22, 0x5A, 0xA6));
    g.setColorAt(1, QColor(0xFF, 0xB0, 0x40));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(40, 76, 190, 6), 3, 3);
    return imagem;
}
} // namespace

QList<Icone> todos()
{
    // Icons are drawn again at twice their size for screens that double every pixel.
    const auto de = [](const char *nome, int tamanho, void (*f)(QPainter &)) {
        // Captures by value because the lambdas outlive this call and its parameters. Nothing is
        // drawn until one is called; a size of 40 then yields 40 or 80 pixels.
        return Icone{nome, [=] { return icone(tamanho, f); }, [=] { return icone(2 * tamanho, f); }};
    };
    // The names are the keys of the pictures. The two strips pass an empty third entry, so they
    // have no double-size version.
    return {
        de("montadora", 48, montadora),
        de("modelo", 48, modelo),
        de("sistema", 48, sistema),
        de("esquema", 48, esquema),
        de("falhas", 48, falhas),
        de("conectores", 48, conectores),
        de("componentes", 48, componentes),
        de("caracteristicas", 48, caracteristicas),
        de("verificacoes", 48, verificacoes),
        de("sintomas", 48, sintomas),
        de("sinais", 48, sinais),
        de("fechar", 48, fechar),
        de("zoom_mais", 40, zoomMais),
        de("zoom_menos", 40, zoomMenos),
        de("centraliza", 40, centraliza),
        de("zoom100", 40, zoom100),
        de("anterior", 40, anterior),
        de("proximo", 40, proximo),
        de("imprime", 40, imprime),
        de("video", 40, video),
        de("detalhar", 40, detalhar),
        de("voltar", 40, voltar),
        de("sair", 40, sair),
        de("pesquisar", 40, pesquisar),
        de("teclado", 40, teclado),
        de("ler_veiculo", 48, lerVeiculo),
        de("apagar", 40, apagar),
        de("registro", 40, registro),
        de("salvar_pdf", 40, salvarPdf),
        de("tela", 40, tela),
        {"barra", barra, {}},
        {"fundo_menu", fundoMenu, {}},
        {"logo_fabricante", [] { return logoFabricante(1); }, [] { return logoFabricante(2); }},
    };
}

} // namespace icones
