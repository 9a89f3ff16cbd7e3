/*
 * Pages through a list of diagram paths, showing one at a time in an embedded player.
 * CarregaEsquemas stores the list; LerSwf turns an index into a loaded diagram and sets which
 * paging buttons are enabled. Paging buttons and swipes step the stored index by one through the
 * same handlers. Showing and resizing both end in FormResize, which places the panels, the player
 * and the buttons from one computed layout.
 */
#include "viewers/TfrmEsquemaEletrico.h"

#include <QGuiApplication>
#include <QScreen>

#include "player/TSwfPlayer.h"
#include "support/Estilo.h"
#include "support/Globais.h"
#include "support/Protegido.h"
#include "support/TBotaoImagem.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/GestosDiagrama.h"
#include "viewers/LayoutEsquemaEletrico.h"
#include "viewers/Paginacao.h"

TfrmEsquemaEletrico::TfrmEsquemaEletrico(IPrincipal &principal, QWidget *owner)
    : TJanelaProtegida(owner), FPrincipal(principal)
{
    setObjectName("frmEsquemaEletrico");
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(439, 544);

    pnlBotoes = new QWidget(this);
    pnlBotoes->setObjectName("pnlBotoes");
    Estilo::PintarFundo(pnlBotoes, Qt::white);

    struct Def {
        TBotaoImagem **botao;
        const char *nome, *icone;
        void (TfrmEsquemaEletrico::*clique)();
    };
    // Each row holds the address of a button member, which the loop fills with the new button. A
    // member left out of the table would stay uninitialised, and the code after the loop
    // dereferences all six.
    const Def defs[] = {
        {&smbAnterior, "smbAnterior", "anterior", &TfrmEsquemaEletrico::smbAnteriorClick},
        {&smbProximo, "smbProximo", "proximo", &TfrmEsquemaEletrico::smbProximoClick},
        {&smbZoomMais, "smbZoomMais", "zoom_mais", &TfrmEsquemaEletrico::smbZoomMaisClick},
        {&smbZoomMenos, "smbZoomMenos", "zoom_menos", &TfrmEsquemaEletrico::smbZoomMenosClick},
        {&smbZoom100, "smbZoom100", "zoom100", &TfrmEsquemaEletrico::AlternarMenusClick},
        {&smbImprime, "smbImprime", "imprime", &TfrmEsquemaEletrico::smbImprimeClick},
    };
    for (const Def &d : defs) {
        auto *b = new TBotaoImagem(d.nome, QString(), pnlBotoes);
        b->setImagem(Estilo::Icone(d.icone));
        b->setPosicaoImagem(TBotaoImagem::PosicaoImagem::Centro);
        connect(b, &QPushButton::clicked, this, Protegido(this, d.clique));
        *d.botao = b;
    }
    // Accessibility tools read the purpose of a button without caption from its name.
    smbAnterior->setAccessibleName("Anterior");
    smbProximo->setAccessibleName("Próximo");
    smbZoomMais->setAccessibleName("Aumentar");
    smbZoomMenos->setAccessibleName("Diminuir");
    smbZoom100->setAccessibleName("Expandir");
    smbImprime->setAccessibleName("Imprimir");
    smbAnterior->setEnabled(false);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    // Its margin round the player is painted, or the main window shows through it.
    Estilo::PintarFundo(Panel1, Qt::white);
    swfEsqEletrico = new TSwfPlayer(Panel1, TSwfPlayer::Variante::EsquemaEletrico);
    swfEsqEletrico->setObjectName("swfEsqEletrico");
    // A swipe pages only where the paging button would.
    LigarGestos(swfEsqEletrico, {[this] { smbZoomMaisClick(); }, [this] { smbZoomMenosClick(); },
                                 GestosDiagrama::AcoesDasTeclas(swfEsqEletrico).centralizar,
                                 [this] {
                                     // smbAnteriorClick has no range check of its own: from page 0
                                     // it would hand -1 to LerSwf, which stores the index before
                                     // testing it.
                                     if (smbAnterior->isEnabled())
                                         smbAnteriorClick();
                                 },
                                 [this] {
                                     if (smbProximo->isEnabled())
                                         smbProximoClick();
                                 }});
    FormResize();
}

// FormResize pairs these with the layout's rectangles by position, so the order here must match
// that of g.botoes.
std::array<TBotaoImagem *, 6> TfrmEsquemaEletrico::botoes() const
{
    return {smbAnterior, smbProximo, smbZoomMais, smbZoomMenos, smbZoom100, smbImprime};
}

// Replaces the list and nothing else: the player, the index and the paging buttons stay as they
// were until LerSwf runs.
void TfrmEsquemaEletrico::CarregaEsquemas(const TArrayStr &lista)
{
    vListaEsquemas = lista;
}

// The index and the paging buttons are updated even for an index outside the list, while the
// player keeps what it had. With three entries, 0 to 2 load and 3 returns early.
void TfrmEsquemaEletrico::LerSwf(int indice)
{
    const int n = int(vListaEsquemas.size());
    vIndAtual = indice;
    const TPaginacao p = Paginacao(indice, n);
    smbAnterior->setEnabled(p.anterior);
    smbProximo->setEnabled(p.proximo);
    if (indice < 0 || indice >= n)
        return; // an empty list has no entry to read
    const QString &entrada = vListaEsquemas.at(indice);
    // The two parts are joined as they stand, with no separator added. An empty entry passes an
    // empty path, since the folder alone would name no diagram.
    swfEsqEletrico->setMovie(entrada.isEmpty() ? QString() : PastaInstalacao() + entrada);
}

void TfrmEsquemaEletrico::smbAnteriorClick()
{
    LerSwf(vIndAtual - 1);
}

void TfrmEsquemaEletrico::smbProximoClick()
{
    LerSwf(vIndAtual + 1);
}

// The player's own view changes first, the diagram's key handling second, in both directions.
// A step out undoes a step in: 80 percent of the view, then 125 percent of that.
void TfrmEsquemaEletrico::smbZoomMaisClick()
{
    swfEsqEletrico->Zoom(LayoutEsquemaEletrico::ZoomMais);
    swfEsqEletrico->PostarTecla(TeclaVirtual::NumericoMais);
}

void TfrmEsquemaEletrico::smbZoomMenosClick()
{
    // The key is posted before the player zooms, the reverse of the order in smbZoomMaisClick.
    swfEsqEletrico->PostarTecla(TeclaVirtual::NumericoMenos);
    swfEsqEletrico->Zoom(LayoutEsquemaEletrico::ZoomMenos);
}

void TfrmEsquemaEletrico::AlternarMenusClick()
{
    FPrincipal.AlternarMenus();
}

void TfrmEsquemaEletrico::smbImprimeClick()
{
    QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen();
    // Window 0 means the whole screen, so the capture takes in what lies around this window too.
    // With no screen at all, a null image goes on to Imprimir.
    const QImage captura = tela ? tela->grabWindow(0).toImage() : QImage();
    FPrincipal.Telas().Imprimir(captura);
}

void TfrmEsquemaEletrico::aoMostrar()
{
    FormShow();
}

void TfrmEsquemaEletrico::FormShow()
{
    FormResize();
}

void TfrmEsquemaEletrico::aoRedimensionar()
{
    FormResize();
}

void TfrmEsquemaEletrico::FormResize()
{
    const auto g = LayoutEsquemaEletrico::calcular(width(), height());
    // A child's geometry counts from its parent's corner: the player's rectangle is relative to
    // Panel1 and the buttons' to pnlBotoes, not to the window.
    pnlBotoes->setGeometry(g.pnlBotoes);
    Panel1->setGeometry(g.Panel1);
    swfEsqEletrico->setGeometry(g.player);
    const auto bs = botoes();
    for (size_t i = 0; i < bs.size(); ++i)
        bs[i]->setGeometry(g.botoes[i]);
    // Painted now rather than by dispatching the waiting messages: a queued handler run inside a
    // resize could free this window under it.
    if (isVisible())
        repaint();
}
