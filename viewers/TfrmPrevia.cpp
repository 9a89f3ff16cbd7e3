/*
 * Wraps a QPrintPreviewWidget in a window with its own button bar and does no painting, saving or
 * printing itself. Qt's request to paint is passed on as paintRequested, and the save and print
 * buttons likewise only emit signals. The paging buttons go through mostrarPagina, while
 * atualizarPaginacao enables or disables them from the page the widget reports.
 */
#include "viewers/TfrmPrevia.h"

#include "support/Estilo.h"
#include "support/Protegido.h"
#include "support/Traducao.h"
#include "viewers/EstiloViewers.h"
#include "viewers/LayoutPrevia.h"
#include "viewers/Paginacao.h"
#include "viewers/PecasVisor.h"

using namespace EstiloViewers;

TfrmPrevia::TfrmPrevia(QPrinter *impressora, QWidget *owner)
    : TJanelaProtegida(owner, Qt::Window), FTradutor(std::make_unique<TsiLang>("TfrmPrevia"))
{
    setObjectName("dlgPreviaImpressao");
    setWindowTitle("Visualizar impressão");
    setFont(Estilo::FontePixels("Arial", 12, true));
    // The preview widget does not take ownership of the printer, so the caller must keep it alive
    // as long as this window.
    pagina = new QPrintPreviewWidget(impressora, this);
    pagina->setObjectName("pagina");
    connect(pagina, &QPrintPreviewWidget::paintRequested, this,
            Protegido([this](QPrinter *p) { emit paintRequested(p); }));
    // Also fires when the page changes without the buttons, as by scrolling, and so keeps them in
    // step.
    connect(pagina, &QPrintPreviewWidget::previewChanged, this,
            Protegido(this, &TfrmPrevia::atualizarPaginacao));

    pnlBotoes = Estilo::Painel("pnlBotoes", this, Estilo::CorBarras);
    imgFundoBotoes = new QLabel(pnlBotoes);
    imgFundoBotoes->setObjectName("imgFundoBotoes");
    imgFundoBotoes->setScaledContents(true);
    imgFundoBotoes->setPixmap(Estilo::Icone("fundo_menu"));
    smbVoltar = acima(BotaoVisor("smbVoltar", "Voltar", "voltar", pnlBotoes));
    smbAnterior = acima(BotaoVisor("smbAnterior", "Anterior", "anterior", pnlBotoes));
    smbProximo = acima(BotaoVisor("smbProximo", "Próximo", "proximo", pnlBotoes));
    smbSalvarPdf = acima(BotaoVisor("smbSalvarPdf", "Salvar PDF", "salvar_pdf", pnlBotoes));
    smbImprimir = acima(BotaoVisor("smbImprimir", "Imprimir", "imprime", pnlBotoes));
    // The same reject() that QDialog calls for Esc, so both ways out end alike.
    connect(smbVoltar, &QPushButton::clicked, this, Protegido([this] { reject(); }));
    connect(smbAnterior, &QPushButton::clicked, this,
            Protegido([this] { mostrarPagina(pagina->currentPage() - 1); }));
    connect(smbProximo, &QPushButton::clicked, this,
            Protegido([this] { mostrarPagina(pagina->currentPage() + 1); }));
    connect(smbSalvarPdf, &QPushButton::clicked, this, Protegido([this] { emit salvarPdfPedido(); }));
    connect(smbImprimir, &QPushButton::clicked, this, Protegido([this] { emit imprimirPedido(); }));
    atualizarPaginacao();
    FTradutor->Vincular(this);
}

TfrmPrevia::~TfrmPrevia() = default;

// Pages count from 1. A number outside the document is ignored: going back from page 1 asks for 0
// and the page stays, but the buttons are still refreshed.
void TfrmPrevia::mostrarPagina(int numero)
{
    if (numero >= 1 && numero <= pagina->pageCount())
        pagina->setCurrentPage(numero);
    atualizarPaginacao();
}

void TfrmPrevia::atualizarPaginacao()
{
    // Qt counts pages from 1 and Paginacao takes an index from 0: page 3 of 5 goes in as (2, 5).
    const TPaginacao p = Paginacao(pagina->currentPage() - 1, pagina->pageCount());
    smbAnterior->setEnabled(p.anterior);
    smbProximo->setEnabled(p.proximo);
}

void TfrmPrevia::aoMostrar()
{
    dispor();
    // Fits the page to the widget's size, so dispor() has to set that size first.
    pagina->fitInView();
}

void TfrmPrevia::aoRedimensionar()
{
    dispor();
}

void TfrmPrevia::dispor()
{
    const int w = width(), h = height();
    // The bar keeps its full height at the bottom and the page takes the rest. In a window lower
    // than the bar, the page shrinks to nothing and the bar starts at the top.
    pagina->setGeometry(0, 0, w, qMax(0, h - LayoutPrevia::AlturaBarra));
    pnlBotoes->setGeometry(0, qMax(0, h - LayoutPrevia::AlturaBarra), w, LayoutPrevia::AlturaBarra);
    imgFundoBotoes->setGeometry(pnlBotoes->rect());
    // The background fills the whole bar and must lie beneath the buttons, or it would cover them.
    imgFundoBotoes->lower();
    const auto lugares = LayoutPrevia::botoes(w);
    // Left to right as LayoutPrevia::botoes returns the places; NumBotoes must not exceed the five
    // entries here.
    TBotaoImagem *const ordem[] = {smbVoltar, smbAnterior, smbProximo, smbSalvarPdf, smbImprimir};
    for (int k = 0; k < LayoutPrevia::NumBotoes; ++k)
        ordem[k]->setGeometry(lugares[size_t(k)]);
}
