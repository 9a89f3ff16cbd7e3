#pragma once

#include <QLabel>
#include <QWidget>
#include <memory>

#include "app/BarraOpcoes.h"
#include "app/BarraSelecao.h"
#include "app/BarraTitulo.h"
#include "app/EntradaCodigo.h"
#include "data/Contexto.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/IPrincipal.h"

class TsiLang;
class TTrabalhosFundo;

// The main window: the frame around the run. It joins the session to its bars, which show it and
// say what the user pressed, and to the screen manager, which shows the information it holds in
// the central panel; it keeps only the window services the viewers use.
class TfrmPrincipal : public QWidget, public IPrincipal
{
    Q_OBJECT
public:
    TfrmPrincipal(TContexto &contexto, TTrabalhosFundo &trabalhos, QWidget *parent = nullptr);
    ~TfrmPrincipal() override;

    // What the viewers ask of the main window.
    QWidget *Janela() override { return this; }
    TGerenciadorTelas &Telas() override { return FTelas; }
    void EmbutirTela(QWidget *viewer) override;
    void AlternarMenus() override;
    QRect AreaInformacao() const override;

    TsiLang &silTradutor() const { return *FTradutor; }
    // The start-up has run to its end: the database is open.
    bool Mostrado() const { return FMostrado; }
    void mostrarMaximizada();

    // The start-up, in two halves around the first show (see IniciarPrincipal): what the first
    // frame shows, then the log and the database. False when the database cannot be opened; the
    // user has been told.
    void PrepararInicio();
    bool ConcluirInicio();

    // The close button and Ctrl+Q: the exit question, then the close.
    void btnCloseClick();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void criarControles();
    void ligarSessao();
    void AjustarLayout();
    void escolherModo(TBarraOpcoes::TModo modo);
    // The fault-code entry is on the start screen only: nothing chosen and no viewer in pnlMain.
    void mostrarEntradaCodigo();
    // The logo and the entry in the central panel, above the entry's keyboard when it is open.
    void ajustarInicio();

    TContexto &FContexto;
    TGerenciadorTelas FTelas;
    std::unique_ptr<TsiLang> FTradutor;
    QWidget *pnlMaster, *pnlMain;
    QLabel *Image1, *lblVersao;
    TBarraTitulo *FBarraTitulo;
    TBarraSelecao *FBarraSelecao;
    TBarraOpcoes *FBarraOpcoes;
    TEntradaCodigo *FEntradaCodigo;
    QRect FTecladoInicio; // the start screen's keyboard, in this window; null when closed
    bool FLogoCabe = true;
    bool FPreparada = false;
    bool FMostrado = false;
    bool FFechando = false;
};
