#pragma once

#include <QDialog>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <memory>

#include "support/TBotaoImagem.h"
#include "viewers/JanelaProtegida.h"

class QPrinter;
class TsiLang;

// The print preview: Qt's page preview over the program's own bar of large buttons, "Voltar"
// (or Esc) to leave it, the page back and forward, "Salvar PDF" and "Imprimir". It covers the
// screen; what the buttons save and print is the caller's, through its signals.
class TfrmPrevia : public TJanelaProtegida<QDialog>
{
    Q_OBJECT
public:
    TfrmPrevia(QPrinter *impressora, QWidget *owner = nullptr);
    ~TfrmPrevia() override;

    // Controls, by their names.
    QPrintPreviewWidget *pagina;
    QWidget *pnlBotoes;
    QLabel *imgFundoBotoes;
    TBotaoImagem *smbVoltar, *smbAnterior, *smbProximo, *smbSalvarPdf, *smbImprimir;

    // The page back and forward follow the page shown.
    void mostrarPagina(int pagina);

signals:
    void paintRequested(QPrinter *impressora);
    void salvarPdfPedido();
    void imprimirPedido();

protected:
    void aoMostrar() override;
    void aoRedimensionar() override;

private:
    void dispor();
    std::unique_ptr<TsiLang> FTradutor;
    void atualizarPaginacao();
};
