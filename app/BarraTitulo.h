#pragma once

#include <QLabel>
#include <QWidget>

#include "support/TBotaoImagem.h"

// The title bar of the main window (pnlTopo): the bar picture, the title, the logo and the button
// that offers the window modes to a finger.
class TBarraTitulo : public QWidget
{
    Q_OBJECT
public:
    explicit TBarraTitulo(QWidget *parent);

    void setTitulo(const QString &titulo) { lblTitulo->setText(titulo); }
    // Lays the bar out for a window of width W, with the logo read from its file (a missing
    // logo leaves its place empty).
    void Ajustar(int W, const QString &arquivoLogo);

signals:
    // The modes' button was pressed: the modes are wanted, under it (a point of the screen).
    void modosPedidos(QPoint global);

private:
    QLabel *imgBarra, *lblTitulo, *imgLogo;
    TBotaoImagem *smbModo;
};
