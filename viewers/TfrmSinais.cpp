/*
 * A modal window that shows a signal's drawing above its text, either for one signal or for a list
 * to page through. Each ShowModal stores its source and sets vTipoSinal, then exec() shows the
 * window, which leads through aoMostrar and FormShow to ExibeSinal(0). From then on the paging
 * buttons call ExibeSinal with the neighbouring index. vTipoSinal decides which source ExibeSinal
 * reads.
 */
#include "viewers/TfrmSinais.h"

#include "support/ConteudoMidia.h"
#include "support/Estilo.h"
#include "support/Globais.h"
#include "support/Protegido.h"
#include "support/Traducao.h"
#include "support/Utilitarios.h"
#include "viewers/EstiloViewers.h"
#include "viewers/Paginacao.h"
#include "viewers/PecasVisor.h"

using namespace EstiloViewers;

namespace
{
// LarguraSinal is the narrower width for a single signal, which has no paging buttons to fit in.
constexpr int Largura = 406, LarguraSinal = 340, Altura = 580;
constexpr int AlturaEsquema = 339, AlturaBotoes = 76, Borda = 5;
} // namespace

TfrmSinais::TfrmSinais(QWidget *owner)
    : TJanelaProtegida(owner), silTradutor(std::make_unique<TsiLang>("TfrmSinais"))
{
    setObjectName("frmSinais");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(Estilo::FontePixels("Arial", 12, true));
    resize(Largura, Altura);

    Panel1 = Estilo::Painel("Panel1", this, Qt::gray);
    pnlEsquema = Estilo::Painel("pnlEsquema", Panel1, Qt::white);
    swfImagem = new TSwfPlayer(pnlEsquema);
    swfImagem->setObjectName("swfImagem");
    redDetalhes = semBorda(TextoVisor("redDetalhes", Estilo::FontePixels("Arial", 13, true), Panel1));

    const BarraBotoesVisor barra = CriarBarraBotoes(this);
    pnlBotoes = barra.painel;
    imgFundoBotoes = barra.fundo;
    smbClose = barra.sair;
    smbAnterior = acima(BotaoVisor("smbAnterior", "Anterior", "anterior", pnlBotoes));
    smbProximo = acima(BotaoVisor("smbProximo", "Próximo", "proximo", pnlBotoes));
    for (TBotaoImagem *b : {smbClose, smbAnterior, smbProximo})
        b->resize(125, 60);
    connect(smbClose, &QPushButton::clicked, this, Protegido(this, &TfrmSinais::smbCloseClick));
    connect(smbAnterior, &QPushButton::clicked, this, Protegido(this, &TfrmSinais::smbAnteriorClick));
    connect(smbProximo, &QPushButton::clicked, this, Protegido(this, &TfrmSinais::smbProximoClick));

    silTradutor->Vincular(this, {"TfrmSinais", "redDetalhes", "Panel1"});
}

TfrmSinais::~TfrmSinais() = default;

// Only the address is kept, so the list must stay alive and unchanged until exec() returns.
int TfrmSinais::ShowModal(const TListaSinais &listaSinais)
{
    vListaSinais = &listaSinais;
    vTipoSinal = TTipoSinal::Lista;
    return exec();
}

// The signal is copied, so the caller's object is not needed afterwards. The resize comes before
// exec() so that FormShow centres the narrower window.
int TfrmSinais::ShowModal(const TSinal &sinal)
{
    vSinal = sinal;
    vTipoSinal = TTipoSinal::Sinal;
    resize(LarguraSinal, height());
    return exec();
}

void TfrmSinais::aoMostrar()
{
    FormShow();
}

void TfrmSinais::FormShow()
{
    Estilo::CentrarNaTela(this); // a screen lower than the window gets all of it, "Sair" included
    dispor();
    // Follows dispor(), which gives pnlEsquema the size read here.
    swfImagem->setGeometry(0, 0, pnlEsquema->width(), pnlEsquema->height());
    // Each showing starts at the first signal, wherever the last one ended.
    ExibeSinal(0);
}

void TfrmSinais::aoRedimensionar()
{
    dispor();
}

// At the full height of 580, Panel1 gets 504 and the bar 76. Less two borders of 5 and the
// drawing's 339, the text is left with 155; on a lower window it is the text that gives way, down
// to zero.
void TfrmSinais::dispor()
{
    const int w = width(), h = height();
    Panel1->setGeometry(0, 0, w, h - AlturaBotoes);
    pnlEsquema->setGeometry(Borda, Borda, w - 2 * Borda, AlturaEsquema);
    redDetalhes->setGeometry(Borda, Borda + AlturaEsquema, w - 2 * Borda,
                             qMax(0, Panel1->height() - 2 * Borda - AlturaEsquema));
    pnlBotoes->setGeometry(0, h - AlturaBotoes, w, AlturaBotoes);
    imgFundoBotoes->setGeometry(pnlBotoes->rect());
    imgFundoBotoes->lower();
    // Zero at the list's width of 406, where smbProximo runs from 271 to 396, 10 short of the
    // edge. At 340 it is -66, which keeps that gap; smbAnterior then falls over smbClose, but a
    // single signal hides both paging buttons.
    const int deslocamento = w - Largura; // "Anterior" and "Próximo" keep to the right edge
    smbClose->move(9, 6);
    smbAnterior->move(140 + deslocamento, 6);
    smbProximo->move(271 + deslocamento, 6);
}

// Shows the single signal, whatever i is, or entry i of the list, counted from 0.
void TfrmSinais::ExibeSinal(int i)
{
    if (vTipoSinal == TTipoSinal::Sinal) {
        swfImagem->setMovie(MidiaNoPlayer(PastaInstalacao(), vSinal.Pasta, vSinal.Imagem));
        MostrarTextoGuardado(redDetalhes, vSinal.Texto);
        smbAnterior->hide();
        smbProximo->hide();
        return;
    }
    // A list that was never set counts as empty.
    const int n = vListaSinais ? int(vListaSinais->size()) : 0;
    if (n == 0) {
        // Nothing to page through: an empty window with its exit button.
        swfImagem->setMovie(QString());
        redDetalhes->clear();
        smbAnterior->hide();
        smbProximo->hide();
        return;
    }
    // An index outside the list changes nothing: the signal on show and the buttons stay as they
    // are.
    if (i < 0 || i > n - 1)
        return;
    // Stored only after the range check, so paging continues from an entry that exists.
    vIndiceSinalSelecionado = i;
    const TSinal &s = (*vListaSinais)[i];
    swfImagem->setMovie(MidiaNoPlayer(PastaInstalacao(), s.Pasta, s.Imagem));
    MostrarTextoGuardado(redDetalhes, s.Texto);
    const TPaginacao p = Paginacao(i, n);
    // Here the paging buttons are hidden rather than disabled, and the click handlers rely on
    // that.
    smbAnterior->setVisible(p.anterior);
    smbProximo->setVisible(p.proximo);
}

void TfrmSinais::smbAnteriorClick()
{
    // Visibility doubles as the permission to page: a call made while the button is hidden, as
    // with a single signal or an empty list, does nothing.
    if (smbAnterior->isVisible())
        ExibeSinal(vIndiceSinalSelecionado - 1);
}

void TfrmSinais::smbProximoClick()
{
    if (smbProximo->isVisible())
        ExibeSinal(vIndiceSinalSelecionado + 1);
}

void TfrmSinais::smbCloseClick()
{
    // Ends the exec() loop, and ShowModal returns this value to its caller.
    done(QDialog::Rejected);
}
