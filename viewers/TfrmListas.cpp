/*
 * Serves four kinds of list with one grid, FTipoLista deciding how each step behaves. A Prepara
 * method stores its list, sets the panels and columns and, except for faults, shows all rows
 * through FiltraLista. Faults wait for a search, whose results are copied into FListaExibida; the
 * other kinds keep positions into their full list in FIndicesExibidos. Selected rows are counted
 * from 1 here and from 0 in the grid, so conversions by one appear wherever the two meet.
 */
#include "viewers/TfrmListas.h"

#include "support/Estilo.h"
#include "support/Protegido.h"
#include "support/Traducao.h"
#include "support/Utilitarios.h"
#include "viewers/EstiloViewers.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/GradeListas.h"
#include "viewers/LayoutListas.h"
#include "viewers/PainelPesquisa.h"
#include "viewers/PecasVisor.h"
#include "viewers/PesquisaListas.h"
#include "viewers/PreviaTeclas.h"

using namespace EstiloViewers;

TfrmListas::TfrmListas(IPrincipal &principal, QWidget *owner)
    : TJanelaProtegida(owner), FPrincipal(principal), FTradutor(std::make_unique<TsiLang>("TfrmListas"))
{
    setObjectName("frmListas");
    setWindowFlags(Qt::Widget);
    Estilo::PintarFundo(this, Estilo::CorListas);
    setFont(Estilo::FontePixels("Arial", 12, true));

    const PainelPesquisa pesquisa = CriarPainelPesquisa(this, "Pesquisar", "edtPesquisar");
    Panel1 = pesquisa.painel;
    lblPesquisa = pesquisa.rotulo;
    edtPesquisar = pesquisa.caixa;
    btnPesquisar = pesquisa.pesquisar;
    smbTeclado = pesquisa.teclado;
    connect(btnPesquisar, &QPushButton::clicked, this, Protegido(this, &TfrmListas::btnPesquisarClick));

    pnlFundo = Estilo::Painel("pnlFundo", this, Qt::white);
    stgListas = new QTableWidget(pnlFundo);
    stgListas->setObjectName("stgListas");
    PrepararGradeListas(stgListas);
    // The grid reports rows from 0 and -1 for none, which become 1 and 0 for SelecionaLinha.
    connect(stgListas, &QTableWidget::currentCellChanged, this,
            Protegido([this](int row, int, int, int) { SelecionaLinha(row + 1); }));

    redDescricao = semBorda(TextoVisor("redDescricao", Estilo::FontePixels("Arial", 13, true), pnlFundo));

    pnlBotoes = Estilo::Painel("pnlBotoes", this, Estilo::CorListas);
    smbDetalhar = BotaoVisor("smbDetalhar", "Detalhar", "detalhar", pnlBotoes);
    smbDetalhar->resize(125, 52);
    smbZoom100 = BotaoVisor("smbZoom100", QString(), "zoom100", pnlBotoes);
    smbZoom100->resize(52, 52);
    connect(smbDetalhar, &QPushButton::clicked, this, Protegido(this, &TfrmListas::smbDetalharClick));
    connect(smbZoom100, &QPushButton::clicked, this, Protegido(this, &TfrmListas::AlternarMenusClick));

    tmrShow = new QTimer(this);
    tmrShow->setObjectName("tmrShow");
    tmrShow->setInterval(1000);
    connect(tmrShow, &QTimer::timeout, this, Protegido(this, &TfrmListas::tmrShowTimer));

    FTradutor->Vincular(this);
    FPrevia = new TPreviaTeclas(this, [this](QKeyEvent *k) { return FormKeyDown(k); });
}

TfrmListas::~TfrmListas() = default;

// ---- Preparing

void TfrmListas::mostrarPaineis(bool descricao, bool botoes)
{
    // Visibility is settled before FormResize, which asks which of the two panels are hidden in
    // order to share out the space.
    redDescricao->setVisible(descricao);
    pnlBotoes->setVisible(botoes);
    FormResize();
}

void TfrmListas::prepararGrade(const QStringList &titulos)
{
    // Clearing removes the cells and headers but not the row and column counts, so both counts are
    // set explicitly.
    stgListas->clear();
    stgListas->setColumnCount(int(titulos.size()));
    stgListas->setHorizontalHeaderLabels(titulos);
    stgListas->setRowCount(0);
}

void TfrmListas::escreverLinhas(const std::vector<QStringList> &linhas)
{
    EscreverLinhasGrade(stgListas, linhas);
}

void TfrmListas::PreparaFalhas(TListaFalhas falhas)
{
    // Set before mostrarPaineis, because the layout computed there depends on the kind of list.
    FTipoLista = TTipoInfo::Falhas;
    FListaDeFalhas = std::move(falhas);
    mostrarPaineis(false, true);
    prepararGrade({TraduzTexto(*FTradutor, "strCodigo"), TraduzTexto(*FTradutor, "strDescricao")});
    // Results of an earlier search must go: row numbers would otherwise still lead to faults of
    // the previous list.
    FListaExibida.clear();
    // One blank data row until the first search; none when the system has no faults.
    stgListas->setRowCount(FListaDeFalhas.empty() ? 0 : 1);
}

void TfrmListas::PreparaSintomas(TListaSintomas sintomas)
{
    FTipoLista = TTipoInfo::Sintomas;
    FListaDeSintomas = std::move(sintomas);
    mostrarPaineis(true, false);
    vLinhaSelecionada = 1;
    prepararGrade({TraduzTexto(*FTradutor, "strDescricao")});
    FiltraLista(QString());
}

void TfrmListas::PreparaVerificacoes(TListaVerificacoes verificacoes)
{
    FTipoLista = TTipoInfo::Verificacoes;
    FListaVerificacoes = std::move(verificacoes);
    mostrarPaineis(false, true);
    vLinhaSelecionada = 1;
    prepararGrade({TraduzTexto(*FTradutor, "strDescricao")});
    FiltraLista(QString());
}

void TfrmListas::PreparaTerminais(TListaTerminais terminais)
{
    FTipoLista = TTipoInfo::Sinais;
    FListaTerminais = std::move(terminais);
    mostrarPaineis(false, true);
    // SelecionaLinha leaves this button alone for terminals, so a disabled state left by a
    // previous list has to be undone here.
    smbDetalhar->setEnabled(true);
    vLinhaSelecionada = 1;
    prepararGrade({TraduzTexto(*FTradutor, "strTerminal"), TraduzTexto(*FTradutor, "strDescricao")});
    FiltraLista(QString());
}

// Shows the symptoms, checks or terminals whose title holds texto (all of them for an empty one).
void TfrmListas::FiltraLista(const QString &texto)
{
    std::vector<QStringList> linhas;
    switch (FTipoLista) {
    case TTipoInfo::Sintomas:
        FIndicesExibidos = FiltrarSintomas(FListaDeSintomas, texto);
        for (int i : FIndicesExibidos)
            linhas.push_back({FListaDeSintomas[i].Titulo});
        break;
    case TTipoInfo::Verificacoes:
        FIndicesExibidos = FiltrarVerificacoes(FListaVerificacoes, texto);
        for (int i : FIndicesExibidos)
            linhas.push_back({FListaVerificacoes[i].Titulo});
        break;
    case TTipoInfo::Sinais:
        FIndicesExibidos = FiltrarTerminais(FListaTerminais, texto);
        for (int i : FIndicesExibidos)
            linhas.push_back({FListaTerminais[i].Pino, FListaTerminais[i].Descricao});
        break;
    // Faults have their own search in PesquisaFalhas, and their grid is left untouched here.
    case TTipoInfo::Falhas:
        return;
    }
    // FIndicesExibidos is already replaced at this point. Writing rows can move the current cell,
    // and that signal ends in SelecionaLinha, which reads the indexes.
    escreverLinhas(linhas);
    SelecionaLinha(1);
}

// Turns a row counted from 1 into a position in the full list, or -1 when the row shows nothing.
// If a filter kept positions 2 and 5, row 1 gives 2, row 2 gives 5, and rows 0 and 3 give -1.
int TfrmListas::indiceDaLinha(int row) const
{
    const int k = row - 1;
    return k >= 0 && k < int(FIndicesExibidos.size()) ? FIndicesExibidos[k] : -1;
}

// ---- Selection, search and detail

void TfrmListas::SelecionaLinha(int row)
{
    switch (FTipoLista) {
    case TTipoInfo::Falhas: {
        const int k = row - 1;
        // Detail needs a fault that was found and has a text. The blank row shown before the first
        // search fails the size test, since FListaExibida is empty then.
        smbDetalhar->setEnabled(k >= 0 && k < int(FListaExibida.size()) && !FListaExibida[k].Texto.isEmpty());
        break;
    }
    case TTipoInfo::Sintomas: {
        const int i = indiceDaLinha(row);
        if (i >= 0 && !FListaDeSintomas[i].Texto.isEmpty())
            MostrarTextoGuardado(redDescricao, FListaDeSintomas[i].Texto);
        break;
    }
    case TTipoInfo::Verificacoes: {
        const int i = indiceDaLinha(row);
        smbDetalhar->setEnabled(i >= 0 && !FListaVerificacoes[i].Texto.isEmpty());
        break;
    }
    case TTipoInfo::Sinais:
        break;
    }
    // Kept for smbDetalharClick, which works from this number and not from the grid's current
    // cell.
    vLinhaSelecionada = row;
}

void TfrmListas::btnPesquisarClick()
{
    PesquisaFalhas();
}

void TfrmListas::PesquisaFalhas()
{
    const QString texto = edtPesquisar->text();
    if (texto.isEmpty()) {
        AvisarPesquisaEmBranco();
        return;
    }
    vLinhaSelecionada = 1;
    // Despite the method's name, a search in the other lists passes through here too and becomes a
    // filter by title.
    if (FTipoLista != TTipoInfo::Falhas) {
        FiltraLista(texto);
        return;
    }
    // The results are separate from FListaDeFalhas, so the next search again starts from the whole
    // list.
    FListaExibida = PesquisarFalhas(FListaDeFalhas, texto);
    std::vector<QStringList> linhas;
    for (const TFalha &f : FListaExibida)
        linhas.push_back({f.CodPC, f.Titulo});
    escreverLinhas(linhas);
    SelecionaLinha(1);
}

void TfrmListas::Pesquisar(const QString &texto)
{
    // An empty texto therefore ends in the blank search notice and leaves the rows as they are.
    edtPesquisar->setText(texto);
    PesquisaFalhas();
}

void TfrmListas::MarcarFalha(int codigoFalha)
{
    if (FTipoLista != TTipoInfo::Falhas)
        return;
    for (int k = 0; k < int(FListaExibida.size()); ++k)
        if (FListaExibida[k].Cod == codigoFalha) {
            // Moving the current cell signals SelecionaLinha, which updates the selection and the
            // detail button: a match at k = 2 becomes row 3. A fault that is not among the results
            // changes nothing.
            stgListas->setCurrentCell(k, 0);
            return;
        }
}

void TfrmListas::smbDetalharClick()
{
    // Enter reaches this method without going through the button, so the disabled state has to be
    // checked here.
    if (!smbDetalhar->isEnabled())
        return;
    const int k = vLinhaSelecionada - 1;
    switch (FTipoLista) {
    case TTipoInfo::Falhas:
        if (k >= 0 && k < int(FListaExibida.size()))
            FPrincipal.Telas().Detalhar(FListaExibida[k]);
        break;
    case TTipoInfo::Verificacoes:
        if (const int i = indiceDaLinha(vLinhaSelecionada); i >= 0)
            FPrincipal.Telas().Detalhar(FListaVerificacoes[i]);
        break;
    case TTipoInfo::Sinais:
        if (const int i = indiceDaLinha(vLinhaSelecionada); i >= 0) {
            FPrincipal.Telas().ExibirSinal(FListaTerminais[i].Sinal, this);
        }
        break;
    // Symptoms have no detail window to open; SelecionaLinha already puts their text beside the
    // list in redDescricao.
    case TTipoInfo::Sintomas:
        break;
    }
}

void TfrmListas::AlternarMenusClick()
{
    FPrincipal.AlternarMenus();
    repaint();
}

bool TfrmListas::FormKeyDown(QKeyEvent *k)
{
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return false;
    // Enter searches while the search box has the focus and opens the detail otherwise. Either way
    // the key is reported as handled, even if the detail button is disabled.
    if (focusWidget() == edtPesquisar)
        btnPesquisar->click();
    else
        smbDetalharClick();
    return true;
}

// ---- Showing and layout

void TfrmListas::aoMostrar()
{
    FormShow();
}

void TfrmListas::FormShow()
{
    SelecionaLinha(1);
    if (FTipoLista == TTipoInfo::Falhas) {
        edtPesquisar->clear();
        // Starting a running timer begins its second anew, so the focus moves one second after the
        // latest show.
        tmrShow->start();
    }
    FormResize();
}

void TfrmListas::tmrShowTimer()
{
    // The timer repeats by default; stopping it makes it act once per show. The kind is tested
    // again because another list may have been prepared during the wait.
    tmrShow->stop();
    if (FTipoLista == TTipoInfo::Falhas)
        edtPesquisar->setFocus();
}

void TfrmListas::aoRedimensionar()
{
    FormResize();
}

void TfrmListas::FormResize()
{
    const QWidget *principal = FPrincipal.Janela();
    const QSize tamPrincipal = principal ? principal->size() : size();
    // isHidden() tells each panel's own setting. isVisible() would be false for both while this
    // window is not yet on screen, and the layout would leave them no place. Without a main
    // window, this window's own size stands in.
    const auto p = LayoutListas::calcular(FTipoLista, tamPrincipal, size(), !redDescricao->isHidden(),
                                          !pnlBotoes->isHidden());
    Panel1->setGeometry(p.pesquisa);
    edtPesquisar->setGeometry(p.caixa);
    btnPesquisar->setGeometry(p.pesquisar);
    smbTeclado->setGeometry(p.teclado);
    pnlFundo->setGeometry(p.fundo);
    pnlBotoes->setGeometry(p.botoes);
    stgListas->setGeometry(p.grade);
    redDescricao->setGeometry(p.descricao);
    // Both limits matter: the plan's column count and the grid's may differ, and a negative width
    // becomes 0.
    for (int c = 0; c < int(p.colunas.size()) && c < stgListas->columnCount(); ++c)
        stgListas->setColumnWidth(c, qMax(0, p.colunas[c]));
    // The 125 and 52 are the button widths set in the constructor, with gaps of 6. In a 400 pixel
    // panel smbDetalhar runs from 211 to 336 and smbZoom100 from 342 to 394. Change the sizes in
    // both places together.
    smbDetalhar->move(pnlBotoes->width() - 125 - 52 - 12, 4);
    smbZoom100->move(pnlBotoes->width() - 52 - 6, 4);
}
