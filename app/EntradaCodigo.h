#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "support/TBotaoImagem.h"

class TTecladoTela;

// The start screen's fault-code entry (pnlCodigo): a large touch box, its search button and its
// on-screen keyboard; under them the vehicle's reading: read it, show the last reading, and the
// automaker its VIN names. The buttons, and Enter in the box, say what was asked for.
class TEntradaCodigo : public QWidget
{
    Q_OBJECT
public:
    static constexpr int AlturaLinha = 64;
    static constexpr int Altura = 184;
    static constexpr int LarguraMaxima = 760;

    explicit TEntradaCodigo(QWidget *parent);

    // The reading's buttons: the last reading offered when there is one, the automaker its VIN
    // names when there is one (its caption given).
    void MostrarLeitura(bool haLeitura, const QString &montadoraVin);
    // The box's on-screen keyboard: the main window lays the entry out above it.
    TTecladoTela *teclado() const { return FTeclado; }

    QLabel *lblCodigoFalha;
    QLineEdit *edtCodigoFalha;
    TBotaoImagem *btnPesquisarCodigo, *smbTecladoCodigo;
    TBotaoImagem *smbLerVeiculo, *smbUltimaLeitura, *smbMontadoraVin;

signals:
    void pesquisaPedida(const QString &texto);
    void leituraPedida();
    void ultimaLeituraPedida();
    void montadoraVinPedida();

private:
    TTecladoTela *FTeclado;
};
