#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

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

// Shows the wait window, drawn before returning. False when one is already shown.
bool ExibeStatus(const QString &Texto, const QString &Titulo);
// False when none was shown.
bool FechaStatus();

// Geometry of the status window for a text of that size: text top-left and client size.
struct GeometriaStatus {
    QPoint Rotulo;
    QSize Cliente;
};
GeometriaStatus calcularGeometriaStatus(QSize texto);
