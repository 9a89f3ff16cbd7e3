/*
 * Shows one component's test picture, signal and test text in a frameless window over the main
 * window's screen. Show fits the window to that screen, loads the media and the text, and lays the
 * panels out. Going back closes the window and then tells the main window's Telas(). The same
 * window can be shown again, so whatever Show does not set carries over from the component before.
 */
#include "viewers/TfrmDetalheComponente.h"

#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "player/TSwfPlayer.h"
#include "support/ConteudoMidia.h"
#include "support/Estilo.h"
#include "support/Globais.h"
#include "support/Protegido.h"
#include "support/TBotaoImagem.h"
#include "support/Traducao.h"
#include "support/Utilitarios.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/GestosDiagrama.h"
#include "viewers/LayoutComponentes.h"
#include "viewers/PecasVisor.h"

namespace
{
// The offsets in FormResize are measured on this width: smbVoltar ends at 393 + 125 = 518,
// smbZoom100 starts 6 pixels later and ends at 576, 4 short of the edge.
constexpr int LarguraProjeto = 580;
} // namespace

TfrmDetalheComponente::TfrmDetalheComponente(IPrincipal &principal, QWidget *owner)
    : TJanelaProtegida(owner), FPrincipal(principal),
      siLang1(std::make_unique<TsiLang>("TfrmDetalheComponente"))
{
    setObjectName("frmDetalheComponente");
    // Qt::Window makes this a top-level window although it may have an owner. Being frameless it
    // has no title bar to close it by, which is what smbVoltar is for.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    setFont(Estilo::FontePixels("Arial", 12, true));
    resize(LarguraProjeto, 677);

    pnlFoto = PainelVisor("pnlFoto", this);
    tapImagens = PaginasVisor("tapImagens", pnlFoto);
    swfFoto = new TSwfPlayer(tapImagens);
    swfFoto->setObjectName("swfFoto");
    swfSinal = new TSwfPlayer(tapImagens);
    swfSinal->setObjectName("swfSinal");
    for (TSwfPlayer *p : {swfFoto, swfSinal})
        LigarGestos(p, GestosDiagrama::AcoesDasTeclas(p));
    tapImagens->addTab(swfFoto, "       Foto       ");
    tapImagens->addTab(swfSinal, "       Sinal       ");

    pnlDesc = PainelVisor("pnlDesc", this);
    redDescricao = TextoVisor("redDescricao", Estilo::FontePixels("Arial", 13, true), pnlDesc);
    auto *l = new QVBoxLayout(pnlDesc);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(redDescricao);

    pnlBotoes = PainelVisor("pnlBotoes", this);
    smbVoltar = BotaoVisor("smbVoltar", "Voltar p/ Lista", "voltar", pnlBotoes);
    smbZoom100 = BotaoVisor("smbZoom100", {}, "zoom100", pnlBotoes);
    connect(smbVoltar, &QPushButton::clicked, this, Protegido(this, &TfrmDetalheComponente::smbVoltarClick));
    connect(smbZoom100, &QPushButton::clicked, this,
            Protegido(this, &TfrmDetalheComponente::AlternarMenusClick));

    siLang1->Vincular(this, {"redDescricao"});
    FormResize();
}

TfrmDetalheComponente::~TfrmDetalheComponente() = default;

void TfrmDetalheComponente::Show(const TComponente &componente)
{
    // Without a parent the window fills the screen's work area.
    if (QScreen *tela = FPrincipal.Janela() ? FPrincipal.Janela()->screen() : screen())
        setGeometry(tela->availableGeometry());
    show();
    raise();
    // The window may have been left on the signal page, so each component starts again on the
    // picture.
    tapImagens->setCurrentIndex(0);
    MostrarTextoGuardado(redDescricao, componente.Texto_Verif);
    swfFoto->setMovie(MidiaNoPlayer(PastaInstalacao(), componente.Pasta, componente.Imagem_Verif));
    if (!componente.Sinal.isEmpty())
        swfSinal->setMovie(MidiaNoPlayer(PastaInstalacao(), componente.Pasta, componente.Sinal));
    // Shown again at an unchanged size, the window gets no resize event, so the layout is repeated
    // here.
    FormResize();
}

void TfrmDetalheComponente::smbVoltarClick()
{
    close(); // only hides it: the list beneath keeps its selection
    // Called after close, so the window is already hidden when the manager reacts.
    FPrincipal.Telas().FecharDetalhe();
}

void TfrmDetalheComponente::AlternarMenusClick()
{
    FPrincipal.AlternarMenus();
}

void TfrmDetalheComponente::aoRedimensionar()
{
    FormResize();
}

void TfrmDetalheComponente::FormResize()
{
    QWidget *principal = FPrincipal.Janela();
    const auto d = LayoutComponentes::dividir(size(), principal ? principal->size() : size());
    pnlFoto->setGeometry(d.primeira);
    pnlDesc->setGeometry(d.resto);
    pnlBotoes->setGeometry(d.botoes);
    const int w = d.botoes.width();
    smbVoltar->setGeometry(LayoutComponentes::aDireita(w, LarguraProjeto, 393), 5, 125, 52);
    smbZoom100->setGeometry(LayoutComponentes::aDireita(w, LarguraProjeto, 524), 5, 52, 52);
}
