#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

// The wait window shown during a long load: a framed text, never activated, never closed by
// the user. At most one exists; ExibeStatus and FechaStatus show and free it.
class TJanelaStatus : public QWidget
{
    Q_OBJECT
public:
    TJanelaStatus();

protected:
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
};

// Shows the wait window; while it is up the program's other windows take no input. False when one
// is already shown.
bool ExibeStatus(const QString &Texto, const QString &Titulo);
// Runs continuar from the event loop once the wait window is on screen (at once when none is up,
// after a short while on a window system that never shows it), so that a long load on the
// interface thread starts behind a drawn window. Dropped when contexto goes first.
void AposExibirStatus(QObject *contexto, std::function<void()> continuar);
// False when none was shown.
bool FechaStatus();

// Geometry of the status window for a text of that size: text top-left and client size.
struct GeometriaStatus {
    QPoint Rotulo;
    QSize Cliente;
};
GeometriaStatus calcularGeometriaStatus(QSize texto);
