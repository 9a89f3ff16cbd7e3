#pragma once

#include <QLabel>
#include <QWidget>

#include "support/TBotaoImagem.h"

// The title bar of the main window (pnlTopo): the bar picture, the title, the logo and the button
// that offers the window modes to a finger; and, while the start screen's entry is away, the
// vehicle's reading within a finger's reach whatever is chosen or shown, without touching the
// plan of the selection and option bars.
class TBarraTitulo : public QWidget
{
    Q_OBJECT
public:
    explicit TBarraTitulo(QWidget *parent);

    void setTitulo(const QString &titulo) { lblTitulo->setText(titulo); }
    // Lays the bar out for a window of width W, with the logo read from its file (a missing
    // logo leaves its place empty).
    void Ajustar(int W, const QString &arquivoLogo);
    // The reading's buttons: none, "Ler veículo" alone, or with "Última leitura".
    void MostrarLeitura(bool visivel, bool haLeitura);

    TBotaoImagem *smbLerVeiculo, *smbUltimaLeitura;

signals:
    void leituraPedida();
    void ultimaLeituraPedida();
    // The modes' button was pressed: the modes are wanted, under it (a point of the screen).
    void modosPedidos(QPoint global);

private:
    void posicionarBotoes();

    QLabel *imgBarra, *lblTitulo, *imgLogo;
    TBotaoImagem *smbModo;
    int FLargura = 0;
};
