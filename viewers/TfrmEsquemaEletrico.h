#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "data/Registros.h"
#include "viewers/IPrincipal.h"
#include "viewers/JanelaProtegida.h"

class TBotaoImagem;
class TSwfPlayer;

// Pages through the wiring diagrams, embedded in the main window: one diagram at a time in a
// player that fills the window, and a strip of six picture buttons.
class TfrmEsquemaEletrico : public TJanelaProtegida<QWidget>
{
    Q_OBJECT
public:
    TfrmEsquemaEletrico(IPrincipal &principal, QWidget *owner);

    // Entries are paths relative to the installation folder; an empty one is a page without a diagram.
    void CarregaEsquemas(const TArrayStr &lista);
    void LerSwf(int indice);
    int indiceAtual() const { return vIndAtual; }

    void smbAnteriorClick();
    void smbProximoClick();
    void smbZoomMaisClick();
    void smbZoomMenosClick();
    void AlternarMenusClick();
    void smbImprimeClick();

protected:
    void aoMostrar() override;
    void aoRedimensionar() override;

private:
    void FormShow();
    void FormResize();

    IPrincipal &FPrincipal;
    TArrayStr vListaEsquemas;
    int vIndAtual = 0;

    QWidget *pnlBotoes;
    QWidget *Panel1;
    TSwfPlayer *swfEsqEletrico;
    TBotaoImagem *smbAnterior, *smbProximo, *smbZoomMais, *smbZoomMenos, *smbZoom100, *smbImprime;
    std::array<TBotaoImagem *, 6> botoes() const;
};
