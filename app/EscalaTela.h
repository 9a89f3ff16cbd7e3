#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The program is laid out for a screen of 1024 x 768 points (768 x 1024 standing up). On a larger
// screen every window grows as a whole by one factor, chosen once at the start from the screen's
// size, so that the screen holds at least that many points; Qt applies it (QT_SCALE_FACTOR) to
// every window, font and picture, and the pictures drawn at twice the size are used.
namespace EscalaTela
{

inline constexpr QSize Referencia{1024, 768};
// What a request may ask for: below 1 the screen holds more points, and taps get smaller.
inline constexpr double FatorMinimo = 0.5;

struct Escolha {
    double fator = 1.0;
    QString aviso; // for the standard error stream: a request refused or reduced
};

// tela: the primary screen's size in its pixels; razao: the ratio the platform already scales
// by (an X11 Xft.dpi, QT_SCREEN_SCALE_FACTORS, a Wayland scale), which Qt multiplies by the factor
// chosen here. pedido: a factor asked for (--escala, KIRO_ESCALA or QT_SCALE_FACTOR, in that
// order), empty for none; origem names where it came from. Without a request: the largest factor
// that keeps the reference on the screen, never one that gives less than a point to a pixel (a
// small screen is not shrunk; 1 / razao takes the platform's ratio back). A request above that is
// reduced to it, one below FatorMinimo or not a number is refused.
Escolha Escolher(QSize tela, double razao, const QString &pedido, const QString &origem);

// The factor asked for on the command line ("--escala F" or "--escala=F"), empty for none.
QString PedidoDaLinha(const QStringList &argumentos);

// Before the application object: reads the primary screen's size through a short-lived Qt
// application of its own, chooses the factor and sets QT_SCALE_FACTOR for the real one.
void Aplicar(int argc, char **argv);

} // namespace EscalaTela
