/*
 * Shows the detail of a fault or of a check: a diagram with zoom controls, where there is one, and
 * a text with a strip of buttons. Each Mostrar stores its record and the vehicle, marks the kind
 * in FTipoInfo and calls exibir, which leads to FormShow directly or through the show event.
 * FormShow composes the content for that kind, sets which parts are visible, and then has
 * FormResize place them. The video and signal handlers read the stored check, so they depend on
 * what the last Mostrar for a check left there.
 */
#include "viewers/TfrmEsquemaDesc.h"

#include "support/Estilo.h"
#include "support/Globais.h"
#include "support/Protegido.h"
#include "support/Traducao.h"
#include "support/Utilitarios.h"
#include "viewers/ComposicaoDetalhe.h"
#include "viewers/EstiloViewers.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/GestosDiagrama.h"
#include "viewers/LayoutEsquemaDesc.h"
#include "viewers/PecasVisor.h"
#include "viewers/PreviaTeclas.h"

using namespace EstiloViewers;

TfrmEsquemaDesc::TfrmEsquemaDesc(IPrincipal &principal, QWidget *owner)
    : TJanelaProtegida(owner), FPrincipal(principal),
      silTradutor(std::make_unique<TsiLang>("TfrmEsquemaDesc"))
{
    setObjectName("frmEsquemaDesc");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFont(Estilo::FontePixels("Arial", 12, true));
    resize(560, 660);

    Panel2 = Estilo::Painel("Panel2", this, Estilo::CorBarras);
    pnlEsquema = Estilo::Painel("pnlEsquema", Panel2, Qt::white);
    Panel1 = Estilo::Painel("Panel1", pnlEsquema, Qt::white);
    swfImagem = new TSwfPlayer(Panel1);
    swfImagem->setObjectName("swfImagem");
    // The first three gestures run the same handlers as the zoom and centre buttons, so both ways
    // post the same keys to the player. The last two are left without an action.
    LigarGestos(swfImagem, {[this] { smbZoomMaisClick(); },
                            [this] { smbZoomMenosClick(); },
                            [this] { smbCentralizaClick(); },
                            {},
                            {}});
    pnlControles = Estilo::Painel("pnlControles", pnlEsquema, Estilo::CorBarras);
    smbZoomMais = BotaoVisor("smbZoomMais", QString(), "zoom_mais", pnlControles);
    smbZoomMenos = BotaoVisor("smbZoomMenos", QString(), "zoom_menos", pnlControles);
    smbCentraliza = BotaoVisor("smbCentraliza", QString(), "centraliza", pnlControles);
    // These three keep fixed places within pnlControles, 6 pixels apart: 7 + 52 + 6 = 65 and 65 +
    // 52 + 6 = 123. FormResize moves their panel and not the buttons.
    smbZoomMais->setGeometry(7, 6, 52, 52);
    smbZoomMenos->setGeometry(65, 6, 52, 52);
    smbCentraliza->setGeometry(123, 6, 52, 52);

    pnlDescricao = Estilo::Painel("pnlDescricao", Panel2, Qt::white);
    redDetalhes = semBorda(TextoVisor("redDetalhes", Estilo::FontePixels("Tahoma", 16, false), pnlDescricao));
    pnlBotoes = Estilo::Painel("pnlBotoes", pnlDescricao, Estilo::CorBarras);
    smbSinais = BotaoVisor("smbSinais", "Sinais", "sinais", pnlBotoes);
    smbVideos = BotaoVisor("smbVideos", "Vídeo", "video", pnlBotoes);
    smbVoltar = BotaoVisor("smbVoltar", "Voltar p/ Lista", "voltar", pnlBotoes);
    smbZoom100 = BotaoVisor("smbZoom100", QString(), "zoom100", pnlBotoes);

    connect(smbZoomMais, &QPushButton::clicked, this, Protegido(this, &TfrmEsquemaDesc::smbZoomMaisClick));
    connect(smbZoomMenos, &QPushButton::clicked, this, Protegido(this, &TfrmEsquemaDesc::smbZoomMenosClick));
    connect(smbCentraliza, &QPushButton::clicked, this,
            Protegido(this, &TfrmEsquemaDesc::smbCentralizaClick));
    connect(smbSinais, &QPushButton::clicked, this, Protegido(this, &TfrmEsquemaDesc::smbSinaisClick));
    connect(smbVideos, &QPushButton::clicked, this, Protegido(this, &TfrmEsquemaDesc::smbVideosClick));
    connect(smbVoltar, &QPushButton::clicked, this, Protegido(this, &TfrmEsquemaDesc::smbVoltarClick));
    connect(smbZoom100, &QPushButton::clicked, this, Protegido(this, &TfrmEsquemaDesc::AlternarMenusClick));

    silTradutor->Vincular(this, {"TfrmEsquemaDesc"});
    // Keys go to FormKeyDown through this helper, whose callback returns true for a key it has
    // dealt with.
    FPrevia = new TPreviaTeclas(this, [this](QKeyEvent *k) { return FormKeyDown(k); });
}

TfrmEsquemaDesc::~TfrmEsquemaDesc() = default;

void TfrmEsquemaDesc::aoMostrar()
{
    FormShow();
}

// The record is copied, so the caller's need not outlive the call. FTipoInfo must be set before
// exibir, because FormShow picks the record by it. vVerificacao keeps its earlier content but is
// not used to compose a fault.
void TfrmEsquemaDesc::Mostrar(const TFalha &falha, const TVeiculo &veiculo)
{
    vFalha = falha;
    vVeiculo = veiculo;
    FTipoInfo = TTipoInfo::Falhas;
    exibir();
}

void TfrmEsquemaDesc::Mostrar(const TVerificacao &verificacao, const TVeiculo &veiculo)
{
    vVerificacao = verificacao;
    vVeiculo = veiculo;
    FTipoInfo = TTipoInfo::Verificacoes;
    exibir();
}

void TfrmEsquemaDesc::exibir()
{
    // Already on screen, it composes now: a show only composes when it makes the window visible.
    if (isVisible())
        FormShow();
    else
        show();
    raise();
    activateWindow();
}

// Runs each time the window is shown, and directly from exibir when it is already visible, so it
// has to set every part that differs between the two kinds, including switching back on what the
// previous detail hid.
void TfrmEsquemaDesc::FormShow()
{
    const ComposicaoDetalhe c = FTipoInfo == TTipoInfo::Falhas
                                    ? ComporFalha(vFalha, PastaInstalacao())
                                    : ComporVerificacao(vVerificacao, PastaInstalacao());
    smbVideos->setEnabled(c.videos);
    smbSinais->setEnabled(c.sinais);
    smbVideos->setVisible(c.botoesMidia);
    smbSinais->setVisible(c.botoesMidia);
    pnlEsquema->setVisible(c.esquemaVisivel);
    if (c.esquemaVisivel) {
        swfImagem->setMovie(c.movie);
        // The variables are handed over after setMovie, so that they address the diagram just set
        // and not the one before it.
        for (const auto &[nome, valor] : VariaveisDiagrama(vVeiculo, *silTradutor))
            swfImagem->SetVariable(nome, valor);
    }
    MostrarTextoGuardado(redDetalhes, c.texto);
    // The split and the button strip depend on what is hidden, which has just changed, perhaps
    // with no change of size and so no resize event.
    FormResize();
    redDetalhes->setFocus();
}

void TfrmEsquemaDesc::aoRedimensionar()
{
    FormResize();
}

void TfrmEsquemaDesc::FormResize()
{
    using namespace LayoutEsquemaDesc;
    Panel2->setGeometry(rect());
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // window is not yet on screen, and the diagram would then get no place.
    const Plano p = calcular(size(), !pnlEsquema->isHidden());
    pnlEsquema->setGeometry(p.esquema);
    pnlDescricao->setGeometry(p.descricao);
    const int we = p.esquema.width(), he = p.esquema.height();
    // The control strip takes the foot of the diagram area and the player gets the rest. In an
    // area lower than the strip, qMax gives the player height 0 and keeps the strip from starting
    // above the top.
    Panel1->setGeometry(0, 0, we, qMax(0, he - AlturaControles));
    swfImagem->setGeometry(Panel1->rect());
    pnlControles->setGeometry(0, qMax(0, he - AlturaControles), we, AlturaControles);
    const int wd = p.descricao.width(), hd = p.descricao.height();
    redDetalhes->setGeometry(0, 0, wd, qMax(0, hd - AlturaBotoes));
    pnlBotoes->setGeometry(0, qMax(0, hd - AlturaBotoes), wd, AlturaBotoes);
    // Anchored to the right edge; a fault's detail has no Sinais nor Vídeo.
    std::vector<TBotaoImagem *> faixa;
    for (TBotaoImagem *b : {smbSinais, smbVideos, smbVoltar, smbZoom100})
        if (!b->isHidden())
            faixa.push_back(b);
    std::vector<int> larguras;
    // With all four buttons the widths are 125, 125, 125 and 52; without Sinais and Vídeo they are
    // 125 and 52, so the remaining buttons leave no gap.
    for (TBotaoImagem *b : faixa)
        larguras.push_back(b == smbZoom100 ? 52 : 125);
    const std::vector<QRect> lugares = botoes(wd, larguras);
    // Relies on botoes giving one rectangle for each width, in the same order.
    for (size_t i = 0; i < faixa.size(); ++i)
        faixa[i]->setGeometry(lugares[i]);
}

// Escape acts like smbVoltar, so Telas() hears of the closing that way too. Other keys return
// false and are left to the focused control.
bool TfrmEsquemaDesc::FormKeyDown(QKeyEvent *k)
{
    if (k->key() != Qt::Key_Escape)
        return false;
    smbVoltarClick();
    return true;
}

void TfrmEsquemaDesc::smbZoomMaisClick()
{
    swfImagem->PostarTecla(TeclaVirtual::NumericoMais);
}

void TfrmEsquemaDesc::smbZoomMenosClick()
{
    swfImagem->PostarTecla(TeclaVirtual::NumericoMenos);
}

// One press posts two keys, and their order is part of the command.
void TfrmEsquemaDesc::smbCentralizaClick()
{
    swfImagem->PostarTecla(TeclaVirtual::Numerico2);
    swfImagem->PostarTecla(TeclaVirtual::Numerico1);
}

void TfrmEsquemaDesc::smbSinaisClick()
{
    // Reads vVerificacao without looking at FTipoInfo. It is the button's visibility and enabled
    // state, set in FormShow, that decide when this can be reached.
    FPrincipal.Telas().ExibirSinais(vVerificacao.Sinais, this);
}

void TfrmEsquemaDesc::smbVideosClick()
{
    FPrincipal.Telas().ExibirVideo(CaminhoVideoVerificacao(vVerificacao, PastaInstalacao()),
                                   vVerificacao.Texto_Video, this);
}

void TfrmEsquemaDesc::smbVoltarClick()
{
    // The window closes first, so Telas() is told once it is off the screen.
    close();
    FPrincipal.Telas().FecharDetalhe();
}

void TfrmEsquemaDesc::AlternarMenusClick()
{
    FPrincipal.AlternarMenus();
    // repaint draws at once, where update would wait for the event loop.
    repaint();
}
