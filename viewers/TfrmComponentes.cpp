/*
 * Fills a two-column grid from a list of components and keeps a description page, a picture page
 * and the buttons in step with the current row. Show takes over the list, fills the grid and
 * displays the first component. Later row changes arrive through currentCellChanged at
 * stgListaSelectCell, which passes a new row on to ExibeComponente. These methods share
 * vLinhaSelecionada, a row number counted from 1 that is 0 until something has been displayed. The
 * video and detail handlers look the component up again through selecionado and hand its data to
 * the main window's Telas().
 */
#include "viewers/TfrmComponentes.h"

#include <QEvent>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "player/TSwfPlayer.h"
#include "support/ConteudoMidia.h"
#include "support/Estilo.h"
#include "support/Globais.h"
#include "support/Protegido.h"
#include "support/TBotaoImagem.h"
#include "support/Toque.h"
#include "support/Traducao.h"
#include "support/Utilitarios.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/GestosDiagrama.h"
#include "viewers/LayoutComponentes.h"
#include "viewers/MidiaVisor.h"
#include "viewers/PecasVisor.h"

namespace
{
// The button offsets in FormResize are measured on this width: the last button runs from 591 to
// 591 + 52 = 643, which leaves 9 pixels to the right edge. Change the width and the offsets
// together.
constexpr int LarguraProjeto = 652;
} // namespace

// Outros, and a value outside the enumeration, both end at strOutro. The switch has no default, so
// a compiler that checks enumerations can point out a kind added later.
QString TextoTipoComponente(const TsiLang &tradutor, TTipoComp tipo)
{
    switch (tipo) {
    case TTipoComp::Sensor:
        return TraduzTexto(tradutor, "strSensor");
    case TTipoComp::Atuador:
        return TraduzTexto(tradutor, "strAtuador");
    case TTipoComp::Outros:
        break;
    }
    return TraduzTexto(tradutor, "strOutro");
}

TfrmComponentes::TfrmComponentes(IPrincipal &principal, QWidget *owner)
    : TJanelaProtegida(owner), FPrincipal(principal),
      silTradutor(std::make_unique<TsiLang>("TfrmComponentes"))
{
    setObjectName("frmComponentes");
    setFont(Estilo::FontePixels("Arial", 12, true));
    resize(LarguraProjeto, 628);
    // Painted whole: nothing of the main window shows beside the grid's header or the tabs.
    Estilo::PintarFundo(this, Qt::white);

    pnlLista = PainelVisor("pnlLista", this);
    stgLista = new QTableWidget(0, 2, pnlLista);
    stgLista->setObjectName("stgLista");
    stgLista->setFont(Estilo::FontePixels("Tahoma", 16, false));
    stgLista->verticalHeader()->hide();
    stgLista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    stgLista->verticalHeader()->setDefaultSectionSize(Toque::LadoMinimo);
    stgLista->horizontalHeader()->setFixedHeight(30);
    stgLista->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    stgLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    stgLista->setSelectionMode(QAbstractItemView::SingleSelection);
    stgLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stgLista->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    stgLista->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *l = new QVBoxLayout(pnlLista);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(stgLista);
    // The columns follow the width of the table itself, which pnlLista's layout sets, so the
    // table's own resize events are watched rather than the window's.
    stgLista->installEventFilter(this);
    // Qt counts rows from 0 and reports -1 when no cell is current. Adding 1 gives the numbering
    // used here, and -1 becomes 0, which ExibeComponente refuses.
    connect(stgLista, &QTableWidget::currentCellChanged, this,
            Protegido([this](int linha) { stgListaSelectCell(linha + 1); }));

    pnlFD = PainelVisor("pnlFD", this);
    pgcFD = PaginasVisor("pgcFD", pnlFD);
    redDescricao = TextoVisor("redDescricao", Estilo::FontePixels("Arial", 16, true), pgcFD);
    swfImagem = new TSwfPlayer(pgcFD);
    swfImagem->setObjectName("swfImagem");
    LigarGestos(swfImagem, GestosDiagrama::AcoesDasTeclas(swfImagem));
    pgcFD->addTab(redDescricao, "    Descrição    ");
    pgcFD->addTab(swfImagem, "    Imagens    ");
    pgcFD->setCurrentIndex(0);

    pnlBotoes = PainelVisor("pnlBotoes", this);
    Estilo::PintarFundo(pnlBotoes, Estilo::CorBarras);
    smbVideos = BotaoVisor("smbVideos", "Vídeo", "video", pnlBotoes);
    smbDetalhes = BotaoVisor("smbDetalhes", "Detalhe", "detalhar", pnlBotoes);
    smbZoom100 = BotaoVisor("smbZoom100", {}, "zoom100", pnlBotoes);
    smbVideos->setEnabled(false);
    smbDetalhes->setEnabled(false);
    connect(smbVideos, &QPushButton::clicked, this, Protegido(this, &TfrmComponentes::smbVideosClick));
    connect(smbDetalhes, &QPushButton::clicked, this, Protegido(this, &TfrmComponentes::smbDetalhesClick));
    connect(smbZoom100, &QPushButton::clicked, this, Protegido(this, &TfrmComponentes::AlternarMenusClick));

    silTradutor->Vincular(this);
    // Qt holds back the resize event of a hidden widget until it is shown, so the first layout is
    // done by hand, after the panels and buttons it places exist.
    FormResize();
}

// Defined here because the header only forward-declares TsiLang, and unique_ptr needs the complete
// type to delete it.
TfrmComponentes::~TfrmComponentes() = default;

void TfrmComponentes::Show(TListaComponentes componentes)
{
    show();
    FListaDeComponentes = std::move(componentes);
    stgLista->setHorizontalHeaderLabels(
        {TraduzTexto(*silTradutor, "strDescricao"), TraduzTexto(*silTradutor, "strTipoComponente")});
    // Filling the grid can move its current cell. Going from ten rows with row 8 current to three
    // rows would otherwise display a component halfway through the fill. The block lasts until the
    // method returns.
    const QSignalBlocker bloqueio(stgLista);
    stgLista->setRowCount(int(FListaDeComponentes.size()));
    for (int i = 0; i < int(FListaDeComponentes.size()); ++i) {
        const TComponente &c = FListaDeComponentes[size_t(i)];
        stgLista->setItem(i, 0, new QTableWidgetItem(c.Titulo));
        stgLista->setItem(i, 1, new QTableWidgetItem(TextoTipoComponente(*silTradutor, c.Tipo)));
    }
    // An empty list has no first row: nothing is shown and both buttons stay off.
    if (!FListaDeComponentes.empty()) {
        stgLista->setCurrentCell(0, 0);
        // Called directly because the grid's signals are blocked. Going through stgListaSelectCell
        // would not do either: if row 1 of the previous list was selected, it would take the new
        // row 1 for the same one and skip it.
        ExibeComponente(1);
    }
    stgLista->setFocus();
}

void TfrmComponentes::ExibeComponente(int linha)
{
    // With ten components, rows 1 to 10 pass and read indexes 0 to 9. Rows 0 and 11 return here,
    // leaving the texts, the buttons and the selection untouched.
    if (linha < 1 || linha > int(FListaDeComponentes.size()))
        return;
    const TComponente &c = FListaDeComponentes[size_t(linha - 1)];
    MostrarTextoGuardado(redDescricao, c.Texto);
    // A picture named and missing is marked as such on the player, which logs it; a component
    // naming none leaves the previous one in place.
    const QString imagem = ArquivoComponente(c, c.Imagem);
    if (!imagem.isEmpty()) {
        swfImagem->setMovie(imagem);
    } else if (!c.Imagem.trimmed().isEmpty()) {
        swfImagem->setMovie(MidiaNoPlayer(PastaInstalacao(), c.Pasta, c.Imagem));
    }
    smbVideos->setEnabled(!c.Video.isEmpty());
    smbDetalhes->setEnabled(!c.Imagem_Verif.isEmpty());
    vLinhaSelecionada = linha;
}

// currentCellChanged also fires when the current cell moves to the other column of the same row.
// The comparison keeps that from loading the picture again.
void TfrmComponentes::stgListaSelectCell(int linha)
{
    if (linha != vLinhaSelecionada)
        ExibeComponente(linha);
}

// The number is checked against the present list because it may date from an earlier, longer one.
// The pointer leads into FListaDeComponentes, so it must not be kept past the next Show, which
// replaces the list.
const TComponente *TfrmComponentes::selecionado() const
{
    if (vLinhaSelecionada < 1 || vLinhaSelecionada > int(FListaDeComponentes.size()))
        return nullptr;
    return &FListaDeComponentes[size_t(vLinhaSelecionada - 1)];
}

void TfrmComponentes::smbVideosClick()
{
    const TComponente *c = selecionado();
    if (!c || c->Video.isEmpty())
        return;
    FPrincipal.Telas().ExibirVideo(MidiaComponente(*c, c->Video), c->Texto_Video, this);
}

void TfrmComponentes::smbDetalhesClick()
{
    if (const TComponente *c = selecionado(); c && !c->Imagem_Verif.isEmpty())
        FPrincipal.Telas().Detalhar(*c);
}

void TfrmComponentes::AlternarMenusClick()
{
    FPrincipal.AlternarMenus();
}

void TfrmComponentes::aoRedimensionar()
{
    FormResize();
}

void TfrmComponentes::FormResize()
{
    QWidget *principal = FPrincipal.Janela();
    // Without a main window, this widget's own size stands in for it in the split.
    const auto d = LayoutComponentes::dividir(size(), principal ? principal->size() : size());
    pnlLista->setGeometry(d.primeira);
    pnlFD->setGeometry(d.resto);
    pnlBotoes->setGeometry(d.botoes);
    const int w = d.botoes.width();
    smbVideos->setGeometry(LayoutComponentes::aDireita(w, LarguraProjeto, 329), 2, 125, 52);
    smbDetalhes->setGeometry(LayoutComponentes::aDireita(w, LarguraProjeto, 460), 2, 125, 52);
    smbZoom100->setGeometry(LayoutComponentes::aDireita(w, LarguraProjeto, 591), 2, 52, 52);
}

bool TfrmComponentes::aoFiltrar(QObject *obj, QEvent *e)
{
    if (obj == stgLista && e->type() == QEvent::Resize)
        stgListaResize();
    // False lets the resize event go on to the table, which still has to lay itself out.
    return false;
}

void TfrmComponentes::stgListaResize()
{
    stgLista->setColumnWidth(0, LayoutComponentes::larguraColunaDescricao(stgLista->width()));
    stgLista->setColumnWidth(1, LayoutComponentes::LarguraColunaTipo);
}
