#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>
#include <memory>

#include "data/PesquisaCodigoFalha.h"
#include "data/Registros.h"
#include "support/TBotaoImagem.h"
#include "viewers/IPrincipal.h"
#include "viewers/JanelaProtegida.h"

class TsiLang;

// The faults of every vehicle whose code starts with what was typed on the start screen, embedded
// in the main window with the lists viewer's looks. A row chosen opens that vehicle's fault;
// "Voltar" goes back to the start screen.
class TfrmPesquisaCodigo : public TJanelaProtegida<QWidget>
{
    Q_OBJECT
public:
    TfrmPesquisaCodigo(IPrincipal &principal, QWidget *owner);
    ~TfrmPesquisaCodigo() override;

    // What was found for texto; the box shows texto again.
    void Preparar(PesquisaCodigoFalha::ResultadoPesquisa resultado, const QString &texto);

    // Controls, by their names.
    QWidget *Panel1, *pnlFundo, *pnlBotoes;
    QLabel *lblPesquisa, *lblMais;
    QLineEdit *edtCodigo;
    TBotaoImagem *btnPesquisar, *smbTeclado, *smbDetalhar, *smbVoltar;
    QTableWidget *stgAchados;

    // Handlers.
    void btnPesquisarClick();
    void smbDetalharClick();
    void smbVoltarClick();

protected:
    void aoRedimensionar() override;

private:
    void FormResize();

    IPrincipal &FPrincipal;
    std::unique_ptr<TsiLang> FTradutor;
    PesquisaCodigoFalha::ResultadoPesquisa FResultado;
    QString FTexto; // the text the rows were found for
};
