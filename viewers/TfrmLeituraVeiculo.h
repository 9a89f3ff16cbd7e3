#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QTextEdit>
#include <QWidget>
#include <memory>
#include <optional>

#include "data/TabelaVin.h"
#include "support/TBotaoImagem.h"
#include "viewers/IPrincipal.h"
#include "viewers/JanelaProtegida.h"
#include "viewers/TextosLeitura.h"

class TsiLang;

// The vehicle's reading, embedded in the main window with the lists viewer's looks: the warning
// lamp and what each module counts, the VIN with the automaker it names, a row per code with its
// kind, module and title (the freeze frame beside the code that stored it), the readiness. One tap
// on a row opens that code's explanation and diagram; the buttons read again, clear, print, save
// the exchange with the adapter and choose the adapter.
class TfrmLeituraVeiculo : public TJanelaProtegida<QWidget>
{
    Q_OBJECT
public:
    TfrmLeituraVeiculo(IPrincipal &principal, QWidget *owner);
    ~TfrmLeituraVeiculo() override;

    // What the reading says; oferta: the automaker the VIN names, offered to be chosen.
    void Mostrar(const TextosLeitura::TTextos &textos, const std::optional<TabelaVin::TMontadora> &oferta);
    // A line under the codes: what a tap could not open, where the exchange was saved.
    void Avisar(const QString &texto);
    const TextosLeitura::TTextos &Textos() const { return FTextos; }
    // The code of a grid row, empty for none.
    QString CodigoDaLinha(int linha) const;

    // Controls, by their names.
    QWidget *pnlResumo, *pnlBotoes;
    QLabel *imgLuz, *lblLuz, *lblModulos, *lblVin, *lblQuando, *lblAdaptador, *lblAviso;
    QTextEdit *redProntidao;
    QTableWidget *stgCodigos;
    TBotaoImagem *smbMontadoraVin, *smbLerDeNovo, *smbApagar, *smbImprimir, *smbRegistro, *smbAdaptador;

protected:
    void aoRedimensionar() override;
    bool aoFiltrar(QObject *obj, QEvent *e) override;

private:
    void FormResize();
    void abrirLinha(int linha);

    IPrincipal &FPrincipal;
    std::unique_ptr<TsiLang> FTradutor;
    TextosLeitura::TTextos FTextos;
    std::optional<TabelaVin::TMontadora> FOferta;
};
