#pragma once

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QVector>
#include <QWidget>
#include <array>
#include <memory>

#include "app/Selecao.h"
#include "support/TBotaoImagem.h"

class TsiLang;

enum class TTipoLista { None, Montadora, Modelo, Sistema };

// The main window: title bar, selection bar, information area and option bar. It is the
// only long-lived window; the viewers are embedded in pnlMain or laid over it.
class TfrmPrincipal : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPrincipal(QWidget *parent = nullptr);
    ~TfrmPrincipal() override;

    // Operations the viewers call.
    template <class T> void FecharTela(T *&janela)
    {
        if (T *w = janela) {
            w->close();
            janela = nullptr;
            delete w;
        }
    }
    void FecharDetalhes();
    void VoltaPnlInfo1();
    void FecharTelas();
    void EmbutirTela(QWidget *viewer);
    // The expand button of every viewer: hides or shows both menu bars together.
    void AlternarMenus();

    TsiLang &silTradutor() const { return *FTradutor; }
    TTipoLista ListaEmExibicao() const { return vListaEmExibicao; }
    bool Mostrado() const { return FMostrado; }

    // Controls, by their names.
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
    void btnCloseClick();
    void smbMontadoraClick();
    void smbModeloClick();
    void smbSistemaClick();
    void scbSelecaoClick(int k);
    void Desk1Click();
    void V1Click();
    void H1Click();
    void mostrarMaximizada();

    // Vehicle selection.
    void ListarMontadoras();
    void ListarModelos();
    void ListarSistemas();
    void ListarOpcoes();
    void DesabilitaBotoesOpcoes();
    void ResetBotoesOpcao();
    static bool SistemaDiesel(int codigoSistema);

    // Option buttons; their loaders fill these in.
    void btnEsquemaClick();
    void btnFalhasClick();
    void btnConectoresClick();
    void btnComponentesClick();
    void btnCaracteristicasClick();
    void btnVerificacoesClick();
    void btnSintomasClick();
    void btnSinaisClick();

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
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
    void abrirListaSelecao(const QStringList &entradas, int atual);
    void iniciarListaSelecao();

    std::unique_ptr<TsiLang> FTradutor;
    TTipoLista vListaEmExibicao = TTipoLista::None;
    bool FMostrado = false;
    bool FFechando = false;
};

extern TfrmPrincipal *frmPrincipal;
