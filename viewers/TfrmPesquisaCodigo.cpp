/*
 * Lists the results of a fault-code search and hands every action on to FPrincipal.Telas(): a new
 * search, opening a row, going back. Preparar brings in a result, keeps it in FResultado and
 * writes one grid row for each entry, in the same order. That order is what lets the selected row
 * number serve as the index into FResultado.achados when a row is opened. FormResize places all
 * controls, both when the window changes size and after each new result.
 */
#include "viewers/TfrmPesquisaCodigo.h"

#include <array>

#include "support/Estilo.h"
#include "support/Protegido.h"
#include "support/Traducao.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/GradeListas.h"
#include "viewers/LayoutListas.h"
#include "viewers/PainelPesquisa.h"
#include "viewers/PecasVisor.h"

using PesquisaCodigoFalha::Achado;

namespace
{
// The order has to agree with the header labels and the row values in Preparar and with the widths
// from LayoutListas::colunasAchados; NumColunas comes out as 5.
enum Coluna { ColMontadora, ColModelo, ColSistema, ColCodigo, ColTitulo, NumColunas };
} // namespace

TfrmPesquisaCodigo::TfrmPesquisaCodigo(IPrincipal &principal, QWidget *owner)
    : TJanelaProtegida(owner), FPrincipal(principal),
      FTradutor(std::make_unique<TsiLang>("TfrmPesquisaCodigo"))
{
    setObjectName("frmPesquisaCodigo");
    setWindowFlags(Qt::Widget);
    Estilo::PintarFundo(this, Estilo::CorListas);
    setFont(Estilo::FontePixels("Arial", 12, true));

    const PainelPesquisa pesquisa = CriarPainelPesquisa(this, "Código", "edtCodigo");
    Panel1 = pesquisa.painel;
    lblPesquisa = pesquisa.rotulo;
    edtCodigo = pesquisa.caixa;
    btnPesquisar = pesquisa.pesquisar;
    smbTeclado = pesquisa.teclado;
    connect(btnPesquisar, &QPushButton::clicked, this,
            Protegido(this, &TfrmPesquisaCodigo::btnPesquisarClick));
    connect(edtCodigo, &QLineEdit::returnPressed, this,
            Protegido(this, &TfrmPesquisaCodigo::btnPesquisarClick));

    pnlFundo = Estilo::Painel("pnlFundo", this, Qt::white);
    stgAchados = new QTableWidget(pnlFundo);
    stgAchados->setObjectName("stgAchados");
    PrepararGradeListas(stgAchados);
    connect(stgAchados, &QTableWidget::cellDoubleClicked, this,
            Protegido(this, &TfrmPesquisaCodigo::smbDetalharClick));
    // The row is -1 when no cell is current, which disables the button. smbDetalhar is created
    // further down; the lambda reads the member when the signal fires, not at this connect.
    connect(stgAchados, &QTableWidget::currentCellChanged, this, Protegido([this](int row, int, int, int) {
                smbDetalhar->setEnabled(row >= 0 && row < int(FResultado.achados.size()));
            }));

    pnlBotoes = Estilo::Painel("pnlBotoes", this, Estilo::CorListas);
    lblMais = new QLabel(pnlBotoes);
    lblMais->setObjectName("lblMais");
    lblMais->setStyleSheet("color: white;");
    lblMais->setFont(Estilo::FontePixels("Arial", 16, true));
    smbDetalhar = BotaoVisor("smbDetalhar", "Detalhar", "detalhar", pnlBotoes);
    smbDetalhar->resize(125, 52);
    // Stays off until Preparar brings at least one row.
    smbDetalhar->setEnabled(false);
    connect(smbDetalhar, &QPushButton::clicked, this, Protegido(this, &TfrmPesquisaCodigo::smbDetalharClick));
    smbVoltar = BotaoVisor("smbVoltar", "Voltar", "voltar", pnlBotoes);
    smbVoltar->resize(125, 52);
    connect(smbVoltar, &QPushButton::clicked, this, Protegido(this, &TfrmPesquisaCodigo::smbVoltarClick));

    FTradutor->Vincular(this);
}

TfrmPesquisaCodigo::~TfrmPesquisaCodigo() = default;

// Replaces the whole content: result, search text, headers, rows and the note beside the buttons.
// It can be called again for each search.
void TfrmPesquisaCodigo::Preparar(PesquisaCodigoFalha::ResultadoPesquisa resultado, const QString &texto)
{
    // Stored before the grid is touched, because changing the rows can fire currentCellChanged,
    // whose handler compares the row with FResultado.
    FResultado = std::move(resultado);
    FTexto = texto;
    edtCodigo->setText(texto);
    const TsiLang &t = *FTradutor;
    // QTableWidget::clear removes the header items as well, so the labels are set again each time.
    stgAchados->clear();
    stgAchados->setColumnCount(NumColunas);
    stgAchados->setHorizontalHeaderLabels({TraduzTexto(t, "strMontadora"), TraduzTexto(t, "strModelo"),
                                           TraduzTexto(t, "strSistema"), TraduzTexto(t, "strCodigo"),
                                           TraduzTexto(t, "strDescricao")});
    // One line per entry with no sorting or skipping, so grid row k stays FResultado.achados[k].
    std::vector<QStringList> linhas;
    for (const Achado &a : FResultado.achados)
        linhas.push_back({a.montadora, a.modelo, a.sistema, a.falha.CodPC, a.falha.Titulo});
    EscreverLinhasGrade(stgAchados, linhas);
    // Depends on there being rows, not on one being selected; smbDetalharClick checks the
    // selection itself.
    smbDetalhar->setEnabled(!linhas.empty());
    // Three cases: nothing found, more matches than are listed (the note carries the limit
    // MaximoAchados), or a complete list, which needs no note.
    if (FResultado.achados.empty())
        lblMais->setText(TraduzTexto(t, "strNenhumAchado"));
    else if (FResultado.haMais)
        lblMais->setText(TraduzTexto(t, "strMaisAchados").arg(PesquisaCodigoFalha::MaximoAchados));
    else
        lblMais->clear();
    // The columns may have been created just above, and FormResize is what gives them their
    // widths.
    FormResize();
}

void TfrmPesquisaCodigo::btnPesquisarClick()
{
    // Searches for what is in the box now, which may differ from FTexto, the text behind the rows
    // on show.
    FPrincipal.Telas().PesquisarCodigo(edtCodigo->text());
}

void TfrmPesquisaCodigo::smbDetalharClick()
{
    // Shared by the button and a double click on a row. currentRow() is -1 without a selection, so
    // the range test also covers an empty list. FTexto goes along instead of the box's text, which
    // the user may have edited since the search.
    const int k = stgAchados->currentRow();
    if (k >= 0 && k < int(FResultado.achados.size()))
        FPrincipal.Telas().AbrirAchado(FResultado.achados[k], FTexto);
}

void TfrmPesquisaCodigo::smbVoltarClick()
{
    FPrincipal.Telas().VoltarAoInicio();
}

void TfrmPesquisaCodigo::aoRedimensionar()
{
    FormResize();
}

void TfrmPesquisaCodigo::FormResize()
{
    // The layout takes both the main window's size and this widget's; with no main window its own
    // size stands in for it.
    const QWidget *principal = FPrincipal.Janela();
    const auto p = LayoutListas::calcular(TTipoInfo::Falhas, principal ? principal->size() : size(), size(),
                                          false, true);
    Panel1->setGeometry(p.pesquisa);
    edtCodigo->setGeometry(p.caixa);
    btnPesquisar->setGeometry(p.pesquisar);
    smbTeclado->setGeometry(p.teclado);
    pnlFundo->setGeometry(p.fundo);
    pnlBotoes->setGeometry(p.botoes);
    stgAchados->setGeometry(p.grade);
    const auto larguras = LayoutListas::colunasAchados(p.grade.width());
    for (int c = 0; c < NumColunas; ++c)
        stgAchados->setColumnWidth(c, larguras[c]);
    // Placed from the right edge inwards, 125 being the button width set in the constructor. In a
    // bar 800 wide, smbDetalhar starts at 663 and smbVoltar at 528, and lblMais gets 508 from x =
    // 10, ending 10 before smbVoltar. On a very narrow bar qMax keeps the label's width from going
    // negative.
    smbDetalhar->move(pnlBotoes->width() - 125 - 12, 4);
    smbVoltar->move(smbDetalhar->x() - 125 - 10, 4);
    lblMais->setGeometry(10, 0, qMax(0, smbVoltar->x() - 20), pnlBotoes->height());
}
