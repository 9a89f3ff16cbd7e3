// The lists viewer with a stand-in main window: searching, selecting, detailing and its layout.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include "player/TSwfPlayer.h"
#include "support/Estilo.h"
#include "support/Globais.h"
#include "tests/PrincipalFalso.h"
#include "viewers/GradeListas.h"
#include "viewers/LayoutListas.h"
#include "viewers/PesquisaListas.h"
#include "viewers/TfrmEsquemaDesc.h"
#include "viewers/TfrmListas.h"
#include "viewers/TfrmSinais.h"

namespace
{
// The default text makes a fault that can be detailed; pass an empty one for a fault that is
// listed but cannot be opened.
TFalha falha(const QString &pc, const QString &titulo, const QString &texto = "Texto")
{
    TFalha f;
    f.CodPC = pc;
    f.Titulo = titulo;
    f.Texto = texto;
    return f;
}

// The expected results below depend on these rows: P0605 is the one without text, Injetor the one
// title without a blank, and "sensor" occurs in the first and last titles with different letter
// case.
TListaFalhas falhasDeExemplo()
{
    return {falha("P0100", "Sensor de massa de ar"), falha("P0200", "Injetor"),
            falha("P0605", "Memória da unidade", ""), falha("U0001", "Rede CAN"),
            falha("B1000", "ÉLAN sensor óptico")};
}

class Listas : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite creates its windows.
    static void SetUpTestSuite() { TSwfPlayer::desligarMotor(true); }
    void SetUp() override
    {
        // Embutida has to come first: l() dereferences what Tela finds, and there is no lists
        // window to find until this call. One test also calls SetUp by hand to get a fresh window.
        principal.telas.Embutida<TfrmListas>();
        principal.janela.show();
    }
    void TearDown() override { delete principal.telas.Tela<TfrmListas>(); }
    // Looks the window up at each call instead of keeping a reference, so it still reaches the
    // right one after a test has deleted the window and made another. It must not be called while
    // there is none.
    TfrmListas &l() { return *principal.telas.Tela<TfrmListas>(); }
    // A cell without an item gives an empty text, so the result has one entry per row and its
    // indexes match the grid's.
    QStringList linhas(int coluna = 0)
    {
        QStringList r;
        for (int i = 0; i < l().stgListas->rowCount(); ++i) {
            QTableWidgetItem *it = l().stgListas->item(i, coluna);
            r << (it ? it->text() : QString());
        }
        return r;
    }
    // click() runs the search before it returns, so the grid can be read on the next line. When
    // the search opens a dialog, this call does not return until the dialog is closed.
    void pesquisar(const QString &texto)
    {
        l().edtPesquisar->setText(texto);
        l().btnPesquisar->click();
    }
    static void enter(QWidget *alvo)
    {
        // The event is sent straight to the widget and handled before sendEvent returns. sendEvent
        // does not take ownership, so the event may live on the stack.
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(alvo, &k);
    }
    PrincipalFalso principal;
};
} // namespace

TEST_F(Listas, FaultListStartsWithOneBlankRowAndNothingToDetail)
{
    l().PreparaFalhas(falhasDeExemplo());
    l().show();
    // Five faults were given but none is listed before a search; the single row is a blank one.
    EXPECT_EQ(l().stgListas->rowCount(), 1);
    EXPECT_EQ(l().stgListas->columnCount(), 2);
    EXPECT_EQ(l().stgListas->horizontalHeaderItem(0)->text(), "Código");
    EXPECT_EQ(l().stgListas->horizontalHeaderItem(1)->text(), "Descrição");
    EXPECT_FALSE(l().smbDetalhar->isEnabled());
    EXPECT_TRUE(l().redDescricao->isHidden());
    EXPECT_FALSE(l().pnlBotoes->isHidden());
    EXPECT_TRUE(l().tmrShow->isActive());

    l().PreparaFalhas({});
    EXPECT_EQ(l().stgListas->rowCount(), 0); // a system without faults: the heading alone
}

TEST_F(Listas, SearchFindsCodesAndTitlesWhateverTheCase)
{
    l().PreparaFalhas(falhasDeExemplo());
    l().show();
    const struct {
        const char *texto;
        QStringList codigos;
        bool detalhar;
    } casos[] = {
        {"sensor", {"P0100", "B1000"}, true},
        {"p02", {"P0200"}, true},
        {"élan", {"B1000"}, true},     // accented letters are upper-cased by the locale's rules too
        {"MEMÓRIA", {"P0605"}, false}, // listed, but without text it cannot be detailed
        {" ", {"P0100", "P0605", "U0001", "B1000"}, true}, // a blank is a text: titles holding one
        {"ZZZ", {}, false},
    };
    // The searches run one after another in the same window, and each goes over the whole list:
    // "p02" finds P0200, which the previous result for "sensor" did not hold.
    for (const auto &c : casos) {
        pesquisar(QString::fromUtf8(c.texto));
        EXPECT_EQ(linhas(0), c.codigos) << c.texto;
        // The button follows the first row found, which is the selected one. "MEMÓRIA" finds P0605
        // alone, which has no text, and "ZZZ" finds nothing; both leave it disabled.
        EXPECT_EQ(l().smbDetalhar->isEnabled(), c.detalhar) << c.texto;
        // LinhaSelecionada counts from 1, and stays at 1 even when the search finds nothing.
        EXPECT_EQ(l().LinhaSelecionada(), 1) << c.texto;
    }
}

TEST_F(Listas, ThirtyMatchesShowTheFirstTwentyOne)
{
    TListaFalhas todas;
    for (int i = 0; i < 30; ++i)
        todas.push_back(falha(QString("P%1").arg(i, 4, 10, QChar('0')), "Sensor " + QString::number(i)));
    // A fault that does not match sits among the first ones. It must not use up a place: the 21
    // shown run from P0000 to P0020, and would end at P0019 if X0001 were counted.
    todas.insert(todas.begin() + 5, falha("X0001", "Outra coisa"));
    l().PreparaFalhas(todas);
    pesquisar("sensor");
    const QStringList c = linhas(0);
    ASSERT_EQ(c.size(), MaximoFalhasExibidas);
    EXPECT_EQ(c.first(), "P0000");
    EXPECT_EQ(c.last(), "P0020");
    EXPECT_FALSE(c.contains("X0001"));
}

TEST_F(Listas, EmptySearchShowsTheNoticeAndKeepsTheResult)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QDir(pasta.path()).mkpath("glyph");
    QImage(48, 48, QImage::Format_RGB32).save(pasta.path() + "/glyph/informa_48.bmp");
    definirPastaInstalacao(pasta.path() + '/');
    IniciarGlobais();

    l().PreparaFalhas(falhasDeExemplo());
    pesquisar("P0");
    const QStringList antes = linhas(0);
    l().stgListas->setCurrentCell(1, 0);
    QString aviso;
    // The timer must be set before the search, because the empty search waits inside its message
    // until someone presses the button. The timer fires during that wait, reads the message and
    // closes it; without it the test would hang.
    QTimer::singleShot(50, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "dlgMensagem" && w->isVisible()) {
                // The texts are copied before the click, while the dialog and its labels still
                // exist.
                for (QLabel *r : w->findChildren<QLabel *>())
                    aviso += r->text();
                w->findChild<QPushButton *>("btnOk")->click();
            }
    });
    pesquisar("");
    EXPECT_TRUE(aviso.contains("Campo de pesquisa em branco")) << aviso.toStdString();
    EXPECT_EQ(linhas(0), antes);
    // Row index 1 was made current before the empty search, and 2 is the same row counted from 1:
    // neither the result nor the selection moved.
    EXPECT_EQ(l().LinhaSelecionada(), 2);
    // The temporary folder is deleted when this test ends, and the setting does not belong to the
    // fixture, so it is cleared here for the tests that follow.
    definirPastaInstalacao({});
}

TEST_F(Listas, EnterSearchesInTheBoxAndDetailsElsewhere)
{
    l().PreparaFalhas(falhasDeExemplo());
    l().show();
    l().edtPesquisar->setText("P0");
    l().edtPesquisar->setFocus();
    enter(l().edtPesquisar);
    EXPECT_EQ(linhas(0), (QStringList{"P0100", "P0200", "P0605"}));
    // In the search box Enter searches and goes no further: no detail is open, although the first
    // row found, P0100, has a text.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(principal.detalhe()));

    l().stgListas->setFocus();
    // Row index 1 of the result P0100, P0200, P0605 is P0200. The detail must follow the rows
    // shown, not the first fault of the list.
    l().stgListas->setCurrentCell(1, 0);
    enter(l().stgListas);
    ASSERT_TRUE(std::holds_alternative<TFalha>(principal.detalhe()));
    EXPECT_EQ(std::get<TFalha>(principal.detalhe()).CodPC, "P0200");
    // The detail lies over the list.
    ASSERT_TRUE(principal.telas.Tela<TfrmEsquemaDesc>());
    EXPECT_EQ(principal.telas.Tela<TfrmEsquemaDesc>()->geometry(),
              QRect(principal.AreaInformacao().topLeft() + l().pos(), l().size()));

    // Closing the detail clears the record of what is being detailed; otherwise the P0200 opened
    // above would hide whether Enter on P0605 did nothing.
    principal.telas.FecharDetalhe();
    l().stgListas->setCurrentCell(2, 0); // P0605 has no text: Enter does nothing
    enter(l().stgListas);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(principal.detalhe()));
}

// A symptom of 5,393 characters of words lays out as the paragraph it is: one block, whose lines
// end only where they are full (before, it was cut into pieces of 2,000 characters and its line
// ended early at "w0333").
TEST_F(Listas, ALongParagraphOfWordsIsLaidOutWhole)
{
    QStringList palavras;
    for (int i = 1; i <= 899; ++i)
        palavras << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
    const QString sintoma = palavras.join(' ');
    // 899 words of 5 characters make 4,495, and the 898 blanks between them bring it to 5,393. The
    // check keeps the sample at the length it is meant to have.
    ASSERT_EQ(sintoma.size(), 5393);
    l().PreparaSintomas({{"Ruído", sintoma}});
    l().show();
    const QTextDocument &doc = *l().redDescricao->document();
    // One block means that no paragraph break was put into the text; the next check shows that no
    // character was lost or added either.
    EXPECT_EQ(doc.blockCount(), 1);
    EXPECT_EQ(l().redDescricao->toPlainText(), sintoma);
}

TEST_F(Listas, SymptomPaneKeepsTheLastTextAndChecksEnableDetailByText)
{
    l().PreparaSintomas(
        {{"Falta de potência", "Veja o filtro"}, {"Luz acesa", ""}, {"Ruído", "Outro¤texto"}});
    EXPECT_FALSE(l().redDescricao->isHidden());
    EXPECT_TRUE(l().pnlBotoes->isHidden());
    EXPECT_EQ(linhas(0), (QStringList{"Falta de potência", "Luz acesa", "Ruído"}));
    EXPECT_EQ(l().redDescricao->toPlainText(), "Veja o filtro");
    // "Luz acesa" has an empty text, so selecting it leaves the pane with the text of the row
    // before, here "Veja o filtro".
    l().stgListas->setCurrentCell(1, 0);
    EXPECT_EQ(l().redDescricao->toPlainText(), "Veja o filtro");
    l().stgListas->setCurrentCell(2, 0);
    // The sign ¤ in a stored text stands for a line break and is shown as one.
    EXPECT_EQ(l().redDescricao->toPlainText(), "Outro\ntexto");

    // The checks need a window that has not yet held symptoms, so the old one is deleted and SetUp
    // builds another. The order matters: TearDown deletes just the one that Tela finds at the end.
    delete principal.telas.Tela<TfrmListas>();
    SetUp();
    TVerificacao a, b;
    a.Titulo = "Tensão";
    a.Texto = "Meça";
    b.Titulo = "Aterramento";
    // The second check, Aterramento, has no text, so the button goes off when its row is selected
    // and must come back on with the first.
    l().PreparaVerificacoes({a, b});
    EXPECT_TRUE(l().smbDetalhar->isEnabled());
    l().stgListas->setCurrentCell(1, 0);
    EXPECT_FALSE(l().smbDetalhar->isEnabled());
    l().stgListas->setCurrentCell(0, 0);
    EXPECT_TRUE(l().smbDetalhar->isEnabled());
    l().smbDetalhar->click();
    ASSERT_TRUE(std::holds_alternative<TVerificacao>(principal.detalhe()));
    EXPECT_EQ(std::get<TVerificacao>(principal.detalhe()).Titulo, "Tensão");
    // A check's detail goes with its list.
    ASSERT_TRUE(principal.telas.Tela<TfrmEsquemaDesc>());
    // The list window is the detail's parent, and Qt deletes children along with their parent.
    EXPECT_EQ(principal.telas.Tela<TfrmEsquemaDesc>()->parent(), &l());
}

TEST_F(Listas, SearchInOtherListsFiltersByTitle)
{
    TTerminalUCE t1{"1", "Alimentação", {"Sinal 1", "t1.swf", "swf/00007/00026/"}};
    TTerminalUCE t2{"24", "Massa", {"Sinal 24", "t24.swf", "swf/00007/00026/"}};
    TTerminalUCE t3{"A3", "Sensor de rotação", {}};
    l().PreparaTerminais({t1, t2, t3});
    EXPECT_EQ(l().stgListas->horizontalHeaderItem(0)->text(), "Terminal");
    pesquisar("massa");
    EXPECT_EQ(linhas(0), QStringList{"24"});
    // The code column is searched too: "a3" occurs in no title but is the code of the third
    // terminal. It is found although the list was showing just "Massa", since a search starts
    // again from all the terminals.
    pesquisar("a3");
    EXPECT_EQ(linhas(1), QStringList{"Sensor de rotação"});

    // The terminal's signal opens in the signals window, for the row shown.
    pesquisar("massa");
    // Filled in by the timer while the signals window is open, because that window no longer
    // exists once the click below returns.
    QString movie;
    int largura = 0;
    // Set before the click for the same reason as with the message above: the click waits until
    // the signals window is closed, and this timer closes it.
    QTimer::singleShot(50, [&] {
        if (principal.telas.Tela<TfrmSinais>()) {
            movie = principal.telas.Tela<TfrmSinais>()->swfImagem->Movie();
            largura = principal.telas.Tela<TfrmSinais>()->width();
            principal.telas.Tela<TfrmSinais>()->smbClose->click();
        }
    });
    l().smbDetalhar->click();
    // After the search "Massa" is the first row but still the second terminal given, so t24.swf
    // rather than t1.swf shows that the row leads to its own terminal. The path is the signal's
    // folder followed by its file name.
    EXPECT_TRUE(movie.endsWith("swf/00007/00026/t24.swf")) << movie.toStdString();
    EXPECT_EQ(largura, 340);
    EXPECT_FALSE(principal.telas.Tela<TfrmSinais>()); // freed once closed
}

TEST(LayoutListas, ColumnsAndTextPaneFollowTheMainWindow)
{
    using namespace LayoutListas;
    const struct {
        TTipoInfo tipo;
        QSize principal;
        std::vector<int> colunas;
    } casos[] = {
        // The last column leaves room for a scroll bar a finger can take, and the grid's frame.
        {TTipoInfo::Falhas, {1024, 768}, {150, 825}},  {TTipoInfo::Sintomas, {1024, 768}, {463}},
        {TTipoInfo::Sintomas, {768, 768}, {335}},      {TTipoInfo::Sintomas, {600, 1024}, {551}},
        {TTipoInfo::Verificacoes, {1024, 768}, {975}}, {TTipoInfo::Sinais, {1024, 768}, {180, 795}},
    };
    // The widths add up to the grid's width less 49. At 1024 wide the faults get 150 + 825 = 975.
    // Symptoms share a landscape or square window with the text pane, so they get 512 - 49 = 463,
    // or 384 - 49 = 335 at 768. In portrait the grid has the full width: 600 - 49 = 551.
    for (const auto &c : casos)
        EXPECT_EQ(larguraColunas(c.tipo, c.principal), c.colunas)
            << int(c.tipo) << " " << c.principal.width();

    // With a text pane and no buttons, 64 pixels of the height are kept free: 563 - 64 = 499. In
    // landscape the grid and the pane take 512 pixels each, side by side.
    const Plano paisagem = calcular(TTipoInfo::Sintomas, {1024, 768}, {1024, 563}, true, false);
    EXPECT_EQ(paisagem.descricao, QRect(512, 0, 512, 499));
    EXPECT_EQ(paisagem.grade, QRect(0, 0, 512, 499));
    const Plano retrato = calcular(TTipoInfo::Sintomas, {600, 1024}, {600, 819}, true, false);
    // In portrait the pane lies across the full width below the grid. It is half the area high,
    // 819 / 2 = 409, and ends 64 pixels above the bottom, at 819 - 64 = 755.
    EXPECT_EQ(retrato.descricao, QRect(0, 755 - 409, 600, 409));
    const Plano semTexto = calcular(TTipoInfo::Falhas, {1024, 768}, {1024, 563}, false, true);
    // Without a pane the grid takes the full width, and its height gives up both the 64 pixels and
    // the 60 of the button row, leaving 439. The buttons end at the bottom edge: 563 - 60 = 503.
    EXPECT_EQ(semTexto.grade, QRect(0, 0, 1024, 563 - 64 - 60));
    EXPECT_EQ(semTexto.botoes, QRect(0, 503, 1024, 60));
}

TEST(GradeListas, ATextTooLongForItsCellGoesOnToASecondLine)
{
    QFont f("Arial");
    f.setPixelSize(16);
    const QFontMetrics fm(f);
    const QString sistema = QString::fromUtf8("INJEÇÃO (1997 - 2005)");
    // The cell sizes below are taken from the font's own measures instead of fixed pixels, so the
    // test holds whatever font the system supplies for Arial.
    const int inteira = fm.horizontalAdvance(sistema);
    const int duasLinhas = 2 * fm.lineSpacing();
    // Room enough: one line, as it is.
    EXPECT_EQ(TextoNaCelula(sistema, fm, QSize(inteira + 2, duasLinhas)), sistema);
    // Narrower, two lines high: the years that tell systems apart go on to the second line.
    const QString dobrado = TextoNaCelula(sistema, fm, QSize(inteira * 2 / 3, duasLinhas));
    EXPECT_EQ(dobrado.split('\n').size(), 2) << dobrado.toStdString();
    // The line break takes the place of a blank, so putting the blank back must give the original
    // text.
    EXPECT_EQ(QString(dobrado).replace('\n', ' '), sistema) << "nothing is lost";
    for (const QString &linha : dobrado.split('\n'))
        EXPECT_LE(fm.horizontalAdvance(linha), inteira * 2 / 3);
    // One line high: cut at its end as before.
    const QString cortado = TextoNaCelula(sistema, fm, QSize(inteira * 2 / 3, fm.lineSpacing()));
    // With a single line of height there is no break, and the ellipsis at the end marks what was
    // left out.
    EXPECT_FALSE(cortado.contains('\n'));
    EXPECT_TRUE(cortado.endsWith(QChar(0x2026))) << cortado.toStdString();
    // Too long even for two lines: the second is cut.
    const QString longo = sistema + " " + sistema + " " + sistema;
    // Three copies of the text in a cell as wide as one: two lines cannot hold them, so the
    // ellipsis comes at the end of the second.
    const QString duas = TextoNaCelula(longo, fm, QSize(inteira, duasLinhas));
    EXPECT_EQ(duas.split('\n').size(), 2);
    EXPECT_TRUE(duas.endsWith(QChar(0x2026)));
    // The grid's rows are high enough for two lines of its font.
    EXPECT_GE(LayoutListas::AlturaLinha, duasLinhas);
}

// The fault-code results in a portrait window: the system's years, which tell its rows apart, are
// shown whole on the two lines of a row; the columns fill the grid beside its scroll bar.
TEST(LayoutListas, TheResultsColumnsKeepTheSystemsYearsStandingUpToo)
{
    QFont f = Estilo::FontePixels("Tahoma", 16, false);
    const QFontMetrics fm(f);
    // From a narrow portrait width to a wide landscape one; the column rules have to hold at each.
    for (const int largura : {600, 768, 1024, 1365}) {
        const auto c = LayoutListas::colunasAchados(largura);
        // The five columns use up the width exactly, less the scroll bar and 4 pixels, so no
        // rounding may leave a gap or push the last column out.
        EXPECT_EQ(c[0] + c[1] + c[2] + c[3] + c[4], largura - LayoutListas::LarguraRolagem - 4) << largura;
        // Column 2 holds the system's name. The checks count 8 pixels less than a column's width
        // as room for its text.
        const QSize celula(c[2] - 8, LayoutListas::AlturaLinha);
        for (const char *sistema : {"INJEÇÃO (2010 - 2015)", "INJEÇÃO (1997 ->)", "FREIOS ABS (-> ->)"}) {
            const QString mostrado = TextoNaCelula(QString::fromUtf8(sistema), fm, celula);
            // Undoing the line break must give the full name; a cut name would carry an ellipsis
            // and fail here.
            EXPECT_EQ(QString(mostrado).replace('\n', ' '), QString::fromUtf8(sistema))
                << largura << " " << sistema;
        }
        // The fault code and the name in column 0 are measured as single lines, so these columns
        // may not shrink to make room for the system.
        EXPECT_GE(c[3] - 8, fm.horizontalAdvance("P0342")) << largura;
        EXPECT_GE(c[0] - 8, fm.horizontalAdvance("AURORA")) << largura;
    }
}
