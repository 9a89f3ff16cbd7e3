#pragma once

#include <QLabel>
#include <QWidget>

// The title bar of the main window (pnlTopo): the bar picture, the title and the logo.
class TBarraTitulo : public QWidget
{
    Q_OBJECT
public:
    explicit TBarraTitulo(QWidget *parent);

    void setTitulo(const QString &titulo) { lblTitulo->setText(titulo); }
    // Lays the bar out for a window of width W, with the logo read from its file (a missing
    // logo leaves its place empty).
    void Ajustar(int W, const QString &arquivoLogo);

private:
    QLabel *imgBarra, *lblTitulo, *imgLogo;
};
