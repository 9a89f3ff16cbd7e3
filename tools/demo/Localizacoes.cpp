#include "tools/demo/Localizacoes.h"

#include <QHash>
#include <QPainterPath>
#include <stdexcept>

#include "tools/demo/Desenho.h"

namespace localizacoes
{
namespace
{
constexpr int kLargura = 250;
constexpr int kAlturaVista = 190;
constexpr int kEntreVistas = 8;

const QColor kContorno(0x4A, 0x4A, 0x4A);
const QColor kPainel(0xD8, 0xD8, 0xD8);
const QColor kPainelEscuro(0xB4, 0xB4, 0xB4);
const QColor kVidro(0xDD, 0xEA, 0xF3);

// A place: where it is and where its arrow comes from.
struct Lugar {
    QPointF ponto;
    QPointF origem;
};

// Places on the dashboard and console (view seen from the back seat, driver on the left).
const QHash<QString, Lugar> &lugaresPainel()
{
    static const QHash<QString, Lugar> lugares = {
        {"1", {{48, 122}, {16, 166}}},   // under the dash, left of the steering column
        {"2", {{14, 102}, {14, 150}}},   // left end of the dash, by the fuse cover
        {"3", {{125, 104}, {170, 122}}}, // below the radio
        {"4", {{125, 124}, {172, 146}}}, // console front, behind the ashtray
        {"5", {{112, 150}, {74, 170}}},  // console side, driver's side
        {"6", {{196, 86}, {236, 118}}},  // glove box
        {"7", {{196, 112}, {238, 150}}}, // under the passenger's dash
        {"8", {{125, 170}, {172, 182}}}, // between the front seats
        {"9", {{86, 126}, {100, 170}}},  // above the pedals, right of the column
        {"10", {{70, 62}, {70, 18}}},    // instrument cluster
        {"11", {{8, 68}, {38, 22}}},     // dash side, seen with the door open
        {"12", {{100, 112}, {150, 28}}}, // steering-column cover, right side
        {"13", {{125, 180}, {80, 184}}}, // back of the console
    };
    return lugares;
}

// Places in the engine compartment (seen from above, front of the car at the top).
const QHash<QString, Lugar> &lugaresMotor()
{
    static const QHash<QString, Lugar> lugares = {
        {"A", {{44, 60}, {14, 100}}},    // beside the battery
        {"B", {{203, 58}, {238, 96}}},   // fuse and relay box
        {"C", {{125, 166}, {125, 130}}}, // bulkhead, middle
        {"D", {{78, 160}, {40, 182}}},   // bulkhead, left, by the control unit
        {"E", {{214, 122}, {240, 160}}}, // right strut tower
        {"F", {{125, 30}, {168, 50}}},   // behind the radiator
        {"G", {{36, 122}, {12, 160}}},   // left strut tower
        {"H", {{120, 92}, {150, 46}}},   // on top of the engine
        {"K", {{54, 154}, {20, 186}}},   // by the brake fluid reservoir
        {"L", {{196, 164}, {236, 186}}}, // right of the bulkhead, wiper motor
    };
    return lugares;
}

QPen contorno(qreal largura = 2)
{
    return QPen(kContorno, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void desenharPainel(QPainter &p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(contorno());
    // Windscreen and dash top.
    p.setBrush(kVidro);
    p.drawPolygon(QPolygonF({{34, 6}, {216, 6}, {244, 46}, {6, 46}}));
    p.setBrush(kPainel);
    p.drawRoundedRect(QRectF(4, 44, 242, 62), 10, 10);
    // Instrument cluster behind the wheel.
    p.setBrush(kPainelEscuro);
    p.drawRoundedRect(QRectF(36, 50, 68, 24), 8, 8);
    p.drawEllipse(QRectF(46, 54, 16, 16));
    p.drawEllipse(QRectF(78, 54, 16, 16));
    // Centre stack: vents and radio.
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(110, 52, 30, 10), 3, 3);
    p.setBrush(kPainelEscuro);
    p.drawRect(QRectF(110, 68, 30, 20));
    p.drawLine(QPointF(114, 78), QPointF(136, 78));
    // Glove box.
    p.setBrush(kPainel);
    p.drawRoundedRect(QRectF(166, 76, 60, 22), 5, 5);
    p.drawLine(QPointF(190, 80), QPointF(202, 80));
    // Knee panels below the dash.
    p.setBrush(QColor(0xE6, 0xE6, 0xE6));
    p.drawRoundedRect(QRectF(16, 106, 84, 26), 6, 6);
    p.drawRoundedRect(QRectF(150, 106, 84, 26), 6, 6);
    // Console running back between the seats, with the gear lever.
    p.setBrush(kPainel);
    p.drawPolygon(QPolygonF({{106, 96}, {144, 96}, {140, 190}, {110, 190}}));
    p.setBrush(kPainelEscuro);
    p.drawEllipse(QPointF(125, 146), 7, 7);
    p.drawLine(QPointF(125, 139), QPointF(125, 132));
    // Front seats.
    p.setBrush(QColor(0xC9, 0xCF, 0xD6));
    p.drawRoundedRect(QRectF(20, 156, 70, 40), 10, 10);
    p.drawRoundedRect(QRectF(160, 156, 70, 40), 10, 10);
    // Pedals.
    p.setBrush(kPainelEscuro);
    for (int x : {52, 68, 84})
        p.drawRoundedRect(QRectF(x, 138, 10, 12), 2, 2);
    // Steering wheel over the cluster.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 6));
    p.drawEllipse(QPointF(70, 94), 30, 30);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 4));
    p.drawLine(QPointF(42, 98), QPointF(98, 98));
    p.drawLine(QPointF(70, 100), QPointF(70, 122));
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QPointF(70, 98), 8, 8);
    p.restore();
}

void desenharMotor(QPainter &p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(contorno());
    // Body around the compartment and the windscreen at the bottom.
    p.setBrush(QColor(0xEC, 0xEC, 0xEC));
    QPainterPath corpo;
    corpo.moveTo(24, 176);
    corpo.lineTo(16, 40);
    corpo.quadTo(20, 6, 60, 4);
    corpo.lineTo(190, 4);
    corpo.quadTo(230, 6, 234, 40);
    corpo.lineTo(226, 176);
    corpo.closeSubpath();
    p.drawPath(corpo);
    p.setBrush(kVidro);
    p.drawPolygon(QPolygonF({{30, 176}, {220, 176}, {236, 190}, {14, 190}}));
    // Radiator with its fins.
    p.setBrush(kPainelEscuro);
    p.drawRect(QRectF(50, 12, 150, 12));
    for (int x = 58; x < 200; x += 10)
        p.drawLine(QPointF(x, 13), QPointF(x, 23));
    // Engine with its cylinder head cover.
    p.setBrush(kPainel);
    p.drawRoundedRect(QRectF(72, 56, 96, 74), 10, 10);
    p.setBrush(kPainelEscuro);
    p.drawRoundedRect(QRectF(84, 68, 72, 34), 6, 6);
    for (int x : {96, 112, 128, 144})
        p.drawEllipse(QPointF(x, 85), 5, 5);
    // Battery with its terminals.
    p.setBrush(QColor(0x55, 0x55, 0x60));
    p.drawRect(QRectF(26, 42, 34, 36));
    p.setBrush(QColor(0xC0, 0x30, 0x30));
    p.drawRect(QRectF(30, 38, 8, 5));
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRect(QRectF(48, 38, 8, 5));
    // Fuse and relay box.
    p.setBrush(QColor(0x3A, 0x3A, 0x3A));
    p.drawRoundedRect(QRectF(186, 40, 34, 34), 4, 4);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.5));
    p.drawLine(QPointF(192, 52), QPointF(214, 52));
    p.drawLine(QPointF(192, 62), QPointF(214, 62));
    p.setPen(contorno());
    // Air filter box.
    p.setBrush(kPainel);
    p.drawRoundedRect(QRectF(178, 86, 42, 24), 4, 4);
    // Strut towers.
    p.setBrush(kPainelEscuro);
    p.drawEllipse(QPointF(36, 122), 13, 13);
    p.drawEllipse(QPointF(214, 122), 13, 13);
    // Brake fluid reservoir and bulkhead.
    p.setBrush(QColor(0xF2, 0xE2, 0x9A));
    p.drawEllipse(QPointF(54, 154), 9, 9);
    p.setBrush(kPainel);
    p.drawRect(QRectF(70, 150, 110, 20));
    p.drawLine(QPointF(30, 170), QPointF(220, 170));
    p.restore();
}

// A truck seen from the side with its cab tilted forward over the front axle.
void desenharCaminhao(QPainter &p, int largura)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(contorno());
    p.setBrush(kPainelEscuro);
    p.drawRect(QRectF(70, 120, largura - 80, 12)); // chassis
    p.setBrush(kPainel);
    p.drawRect(QRectF(150, 60, largura - 160, 60)); // body
    p.setBrush(QColor(0x50, 0x50, 0x50));
    p.drawRoundedRect(QRectF(92, 96, 44, 26), 5, 5); // engine under the cab
    p.setBrush(QColor(0x30, 0x30, 0x30));
    for (qreal x : {100.0, largura - 70.0, largura - 38.0})
        p.drawEllipse(QPointF(x, 146), 18, 18);
    // The cab, turned about its front hinge.
    p.save();
    p.translate(74, 122);
    p.rotate(-50);
    p.setBrush(QColor(0xC9, 0xCF, 0xD6));
    p.drawRoundedRect(QRectF(-4, -78, 78, 78), 6, 6);
    p.setBrush(kVidro);
    p.drawRect(QRectF(-4, -70, 10, 34));
    p.restore();
    p.restore();
}

// A van from the side; the driver sits over the front axle.
void desenharPerua(QPainter &p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(contorno());
    p.setBrush(QColor(0xE2, 0xE8, 0xEE));
    p.drawRoundedRect(QRectF(16, 40, 220, 110), 26, 26);
    p.setBrush(kVidro);
    p.drawRoundedRect(QRectF(24, 52, 44, 36), 10, 10);
    for (int x : {90, 136, 182})
        p.drawRoundedRect(QRectF(x, 54, 38, 30), 4, 4);
    p.setBrush(kPainelEscuro);
    p.drawRoundedRect(QRectF(34, 96, 36, 20), 4, 4); // driver's seat
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QPointF(60, 152), 20, 20);
    p.drawEllipse(QPointF(192, 152), 20, 20);
    p.restore();
}

// The steering wheel and its column, close up.
void desenharVolante(QPainter &p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(contorno());
    p.setBrush(kPainel);
    p.drawRoundedRect(QRectF(6, 20, 238, 60), 10, 10);
    p.setBrush(kPainelEscuro);
    p.drawRoundedRect(QRectF(100, 110, 50, 70), 8, 8); // column cover
    p.setBrush(QColor(0xE6, 0xE6, 0xE6));
    p.drawRoundedRect(QRectF(10, 130, 80, 40), 6, 6);
    p.drawRoundedRect(QRectF(160, 130, 80, 40), 6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 9));
    p.drawEllipse(QPointF(125, 88), 64, 64);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 7));
    p.drawLine(QPointF(64, 96), QPointF(186, 96));
    p.drawLine(QPointF(125, 100), QPointF(125, 150));
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QPointF(125, 96), 16, 16);
    p.restore();
}

QImage vistas(const QStringList &partes)
{
    QStringList painel, motor;
    for (const QString &parte : partes) {
        if (lugaresPainel().contains(parte))
            painel.append(parte);
        else if (lugaresMotor().contains(parte))
            motor.append(parte);
        else
            throw std::invalid_argument("unknown place " + parte.toStdString());
    }
    const bool comPainel = !painel.isEmpty() || motor.isEmpty();
    const bool comMotor = !motor.isEmpty();
    const int altura = (comPainel && comMotor) ? 2 * kAlturaVista + kEntreVistas : kAlturaVista;
    QImage imagem = desenho::imagemVazia(kLargura, altura, Qt::white);
    QPainter p(&imagem);
    int topo = 0;
    if (comPainel) {
        desenharPainel(p);
        for (const QString &parte : painel)
            desenho::seta(p, lugaresPainel()[parte].origem, lugaresPainel()[parte].ponto);
        topo = kAlturaVista + kEntreVistas;
    }
    if (comMotor) {
        if (topo) {
            p.setPen(QPen(QColor(0x9A, 0x9A, 0x9A), 1, Qt::DashLine));
            p.drawLine(QPointF(10, topo - kEntreVistas / 2.0),
                       QPointF(kLargura - 10, topo - kEntreVistas / 2.0));
        }
        p.translate(0, topo);
        desenharMotor(p);
        for (const QString &parte : motor)
            desenho::seta(p, lugaresMotor()[parte].origem, lugaresMotor()[parte].ponto);
    }
    return imagem;
}
} // namespace

QStringList codigos()
{
    return {"",    "1",   "2",   "3",   "4",    "5",     "6",     "7",     "8",     "9",   "10",
            "12",  "13",  "1_3", "1_6", "1_11", "3_6",   "4_6",   "9_11",  "12_3",  "1_B", "1_C",
            "1_H", "9_B", "9_F", "A",   "A_1",  "ACK_1", "B",     "C",     "C_6",   "D",   "E",
            "E_B", "F",   "G",   "H",   "K",    "L",     "KOMBI", "VOL_1", "VOL_2", "__"};
}

QString nomeRecurso(const QString &codigo)
{
    return QStringLiteral("LOC_GEN_") + codigo;
}

QImage desenhar(const QString &codigo)
{
    if (codigo == QLatin1String("__")) // how the database writes "--": the same place as 1
        return desenhar(QStringLiteral("1"));
    if (codigo.isEmpty())
        return vistas({});
    if (codigo == QLatin1String("ACK_1")) {
        const int largura = 300;
        QImage imagem = desenho::imagemVazia(largura, kAlturaVista, Qt::white);
        QPainter p(&imagem);
        desenharCaminhao(p, largura);
        desenho::seta(p, {150, 30}, {112, 98});
        return imagem;
    }
    if (codigo == QLatin1String("KOMBI")) {
        QImage imagem = desenho::imagemVazia(kLargura, kAlturaVista, Qt::white);
        QPainter p(&imagem);
        desenharPerua(p);
        desenho::seta(p, {110, 180}, {62, 122});
        return imagem;
    }
    if (codigo == QLatin1String("VOL_1") || codigo == QLatin1String("VOL_2")) {
        QImage imagem = desenho::imagemVazia(kLargura, kAlturaVista, Qt::white);
        QPainter p(&imagem);
        desenharVolante(p);
        if (codigo.endsWith('1'))
            desenho::seta(p, {40, 186}, {94, 162});
        else
            desenho::seta(p, {210, 186}, {156, 162});
        return imagem;
    }
    return vistas(codigo.split('_'));
}

} // namespace localizacoes
