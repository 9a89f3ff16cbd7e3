#pragma once

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QVector>
#include <QWidget>
#include <array>
#include <memory>

#include "data/Contexto.h"
#include "data/EscolhaSelecao.h"
#include "support/TBotaoImagem.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/IPrincipal.h"

class QTextEdit;
class TsiLang;

// The main window: title bar, selection bar, information area and option bar. It is the
// only long-lived window; the viewers are embedded in pnlMain or laid over it.
class TfrmPrincipal : public QWidget, public IPrincipal
{
    Q_OBJECT
public:
    explicit TfrmPrincipal(TContexto &contexto, QWidget *parent = nullptr);
    ~TfrmPrincipal() override;

    // Operations the viewers call.
    QWidget *Janela() override { return this; }
    const TContexto &Contexto() const override { return FContexto; }
    TGerenciadorTelas &Telas() override { return FTelas; }
    void FecharTelas() { FTelas.FecharTelas(); }
    void EmbutirTela(QWidget *viewer) override;
    void AlternarMenus() override;
    QRect AreaInformacao() const override;
    void Detalhar(const TFalha &falha, int X, int Y, int sx, int sy) override;
    void Detalhar(const TVerificacao &verificacao, int X, int Y, int sx, int sy) override;
    void Detalhar(const TComponente &componente, int X, int Y, int sx, int sy) override;

    TsiLang &silTradutor() const { return *FTradutor; }
    TTipoLista ListaEmExibicao() const { return FListaExibida.tipo; }
    bool Mostrado() const { return FMostrado; }
    void mostrarMaximizada();

    // Option buttons. Their loaders live beside this file, one source per group of viewers.
    void btnEsquemaClick();
    void btnFalhasClick();
    void btnConectoresClick();
    void btnComponentesClick();
    void btnCaracteristicasClick();
    void btnVerificacoesClick();
    void btnSintomasClick();
    void btnSinaisClick();
    void btnCloseClick();
    // The test-mode description and its one writing primitive.
    void EscreveTextoParam(QTextEdit *_RichEdit);
    static void EscreverRichEdit(const QString &_Texto, const QColor &_Cor, const QString &_Font,
                                 int _FontSize, bool _Bold, bool _PulaLinha, QTextEdit *_RichEdt);

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    // Controls, by their names; tests reach them through their object names.
    QWidget *pnlMaster, *pnlTopo, *pnlMenuTop, *pnlMain, *pnlMenuBottom;
    QLabel *imgBarra, *lblTitulo, *imgLogo, *Image1, *lblVersao, *Image2;
    TBotaoImagem *smbMontadora, *smbModelo, *smbSistema;
    QComboBox *scbSelecao;
    TBotaoImagem *btnEsquema, *btnFalhas, *btnConectores, *btnComponentes, *btnCaracteristicas,
        *btnVerificacoes, *btnSintomas, *btnSinais, *btnClose;
    QMenu *PopupMenu1;
    QAction *Desk1, *V1, *H1;

    std::array<TBotaoImagem *, 9> botoesMenuInferior() const;
    std::array<TBotaoImagem *, 8> botoesOpcao() const;

    // Handlers.
    void FormShow();
    void AjustarLayout();
    void smbMontadoraClick();
    void smbModeloClick();
    void smbSistemaClick();
    void scbSelecaoClick(int k);
    void Desk1Click();
    void V1Click();
    void H1Click();

    // Vehicle selection.
    void ListarMontadoras();
    void ListarModelos();
    void ListarSistemas();
    void ListarOpcoes();
    void DesabilitaBotoesOpcoes();
    void ResetBotoesOpcao();
    bool SistemaDiesel(int codigoSistema);

    bool filtrarEvento(QObject *obj, QEvent *e);
    void criarControles();
    void criarTopo();
    void criarMenuTop();
    void criarMain();
    void criarMenuBottom();
    void AjustarTopo();
    void AjustarMenuInferior();
    void AjustarMenuSuperior();
    void DefinirRotacaoTela(int valor);
    bool AbrirBanco();
    void DefinirIdioma();
    void abrirListaSelecao(TTipoLista tipo, ListasSelecao::Lista lista, int atual);
    void mostrarBotoesSelecao();
    void mostrarOpcoes(const EscolhaSelecao::TOpcoes &opcoes);
    void iniciarListaSelecao();

    TContexto &FContexto;
    TGerenciadorTelas FTelas{*this};
    std::unique_ptr<TsiLang> FTradutor;
    TListaExibida FListaExibida;
    bool FMostrado = false;
    bool FFechando = false;
};
