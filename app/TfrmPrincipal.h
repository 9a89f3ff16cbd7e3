#pragma once

#include <QLabel>
#include <QWidget>
#include <memory>

#include "app/BarraOpcoes.h"
#include "app/BarraSelecao.h"
#include "app/EntradaCodigo.h"
#include "data/Contexto.h"
#include "data/EscolhaSelecao.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/IPrincipal.h"

class TsiLang;

// The main window: title bar, selection bar, information area and option bar. It is the only
// long-lived window; the viewers its screen manager owns are embedded in pnlMain or laid over it.
class TfrmPrincipal : public QWidget, public IPrincipal
{
    Q_OBJECT
public:
    explicit TfrmPrincipal(TContexto &contexto, QWidget *parent = nullptr);
    ~TfrmPrincipal() override;

    // What the viewers ask of the main window.
    QWidget *Janela() override { return this; }
    const TContexto &Contexto() const override { return FContexto; }
    TGerenciadorTelas &Telas() override { return FTelas; }
    void EmbutirTela(QWidget *viewer) override;
    void AlternarMenus() override;
    QRect AreaInformacao() const override;
    void Detalhar(const TFalha &falha, int X, int Y, int sx, int sy) override;
    void Detalhar(const TVerificacao &verificacao, int X, int Y, int sx, int sy) override;
    void Detalhar(const TComponente &componente, int X, int Y, int sx, int sy) override;
    void PesquisarCodigo(const QString &texto) override;
    void AbrirAchado(const PesquisaCodigoFalha::Achado &achado, const QString &texto) override;

    void FecharTelas() { FTelas.FecharTelas(); }
    TsiLang &silTradutor() const { return *FTradutor; }
    TTipoLista ListaEmExibicao() const { return FBarraSelecao->ListaEmExibicao(); }
    // The start-up has run to its end: the database is open.
    bool Mostrado() const { return FMostrado; }
    void mostrarMaximizada();

    // The start-up, in two halves around the first show (see IniciarPrincipal): what the first
    // frame shows, then the log and the database. False when the database cannot be opened; the
    // user has been told.
    void PrepararInicio();
    bool ConcluirInicio();
    // The pictures of the first frame, in the order the window reads them, to be read ahead while
    // it is built; pastaAplicacao is the installation folder, which holds the logo.
    static QStringList ImagensPrimeiroQuadro(const QString &pastaAplicacao);
    static QString ArquivoLogo(const QString &pastaAplicacao);

    // The option buttons. Their loaders live beside this file, one source per group of viewers.
    void btnEsquemaClick();
    void btnFalhasClick();
    void btnConectoresClick();
    void btnComponentesClick();
    void btnCaracteristicasClick();
    void btnVerificacoesClick();
    void btnSintomasClick();
    void btnSinaisClick();
    void btnCloseClick();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    using TOpcao = EscolhaSelecao::TOpcao;

    // The path every option takes: the colours reset and the pressed button marked (the
    // connectors keep the normal colour), antes (which may stop it), the open viewers closed,
    // then the option's own read, and its viewer given what was read and shown.
    template <class Ler, class Mostrar, class Antes>
    void AbrirOpcao(TOpcao opcao, Ler &&ler, Mostrar &&mostrar, Antes &&antes)
    {
        FBarraOpcoes->ResetBotoesOpcao();
        if (opcao != EscolhaSelecao::OpcaoConectores)
            FBarraOpcoes->MarcarPressionada(opcao);
        if (!antes())
            return;
        FecharTelas();
        mostrar(ler());
    }
    template <class Ler, class Mostrar> void AbrirOpcao(TOpcao opcao, Ler &&ler, Mostrar &&mostrar)
    {
        AbrirOpcao(opcao, std::forward<Ler>(ler), std::forward<Mostrar>(mostrar), [] { return true; });
    }

    // The lists viewer, made and embedded, given its list and shown.
    template <class Lista> void mostrarLista(void (TfrmListas::*preparar)(Lista), Lista lista)
    {
        TfrmListas &listas = FTelas.Embutida<TfrmListas>();
        (listas.*preparar)(std::move(lista));
        listas.show();
    }

    void criarControles();
    void criarTopo(QWidget *pai);
    void criarMain(QWidget *pai);
    void criarAtalhoSair();
    void AjustarLayout();
    void AjustarTopo();
    void escolherModo(TBarraOpcoes::TModo modo);
    void abrirOpcao(TOpcao opcao);
    void DesabilitaBotoesOpcoes();
    void ListarOpcoes();
    void DefinirRotacaoTela(int valor);
    // The fault-code entry is on the start screen only: nothing chosen and no viewer in pnlMain.
    void mostrarEntradaCodigo();
    void posicionarEntradaCodigo();
    void abrirAchado(const PesquisaCodigoFalha::Achado &achado, const QString &texto);
    bool AbrirBanco();

    TContexto &FContexto;
    TGerenciadorTelas FTelas{*this};
    std::unique_ptr<TsiLang> FTradutor;
    QWidget *pnlMaster, *pnlTopo, *pnlMain;
    QLabel *imgBarra, *lblTitulo, *imgLogo, *Image1, *lblVersao;
    TBarraSelecao *FBarraSelecao;
    TBarraOpcoes *FBarraOpcoes;
    TEntradaCodigo *FEntradaCodigo;
    bool FPreparada = false;
    bool FMostrado = false;
    bool FFechando = false;
};
