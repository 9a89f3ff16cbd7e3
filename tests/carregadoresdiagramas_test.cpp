/*
 * Drives the main window's characteristics, wiring diagram and print options end to end, then
 * checks the rich-text writer on its own. The fixture starts the program on a small installation,
 * a test picks automaker, model and system through the shared selection list, and a button press
 * then opens a viewer inside pnlMain, which the test finds with TelaAberta. Presses go through the
 * event loop, so a failure inside an option ends up in gErros instead of unwinding into the test.
 * The order matters: diagram files and error handler must be in place before the program starts,
 * and a system must be chosen before an option is pressed.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "app/KiroApplication.h"
#include "app/TfrmPrincipal.h"
#include "player/TSwfPlayer.h"
#include "support/TBotaoImagem.h"
#include "tests/ArranqueTeste.h"
#include "viewers/TextoRico.h"
#include "viewers/TfrmCarac.h"
#include "viewers/TfrmEsquemaEletrico.h"
#include "viewers/TfrmRpt.h"

namespace
{
// One automaker, one model, one system with every test mode and three wiring diagrams, the
// second of which has no file.
const char *kInstalacao = R"(
INSERT INTO assoc_empresa_montadora VALUES (0, '1');
INSERT INTO MONTADORAS VALUES (1, 'Aurora', 'S', 'N');
INSERT INTO MODELOS VALUES (1, 10, 'Brisa', 'S', 'N');
INSERT INTO SISTEMAS VALUES (100, 'Injeção', 'S', 'N', 'G');
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ano_de, ano_ate, ID_CARACTERISTICA,
  ID_GRUPO_COMPONENTES, id_grupo_ee, id_grupo_info_falhas, CODIGO_GRUPO_FALHAS, USA_FALHAS_GENERICAS,
  ID_GRUPO_SINTOMAS, id_grupo_terminais_sinais, ID_GRUPO_VERIFICACOES, CODIGO_GRUPO_PARAMETROS,
  CODIGO_GRUPO_VISUALGRAPH, CODIGO_GRUPO_ATUADORES, CODIGO_GRUPO_AJUSTES, local_conect, codigo_modelo_diag)
VALUES (10, 100, '1997', '--', 0, 0, 23, 0, 0, 0, 0, 0, 0, 28, 29, 30, 31, '1-3', 0);
INSERT INTO ESQUEMA_ELETRICO VALUES (23, 'esq_03.swf'), (23, 'esq_01.swf'), (23, 'esq_02.swf');
INSERT INTO ASSOCIACAO_GRUPO_AJUSTES VALUES (31, 1);
INSERT INTO TRADUCAO_AJUSTES VALUES (1, 1, 'Adaptação da borboleta');
INSERT INTO ASSOCIACAO_GRUPO_ATUADORES VALUES (30, 1);
INSERT INTO TRADUCAO_ATUADORES VALUES (1, 1, 'Bomba de combustível');
INSERT INTO VISUALGRAPH VALUES (29, 1, 0, 8000);
INSERT INTO PARAMETROS_POR_GRUPO VALUES (28, 2);
INSERT INTO TRADUCAO_PARAMETRO VALUES (1, 1, 'Rotação'), (2, 1, 'Tensão');
INSERT INTO UNIDADE_DOS_PARAMETROS VALUES (1, 1), (2, 2);
INSERT INTO TRADUCAO_UNIDADES VALUES (1, 1, 'rpm'), (2, 1, 'V');
)";

// Kept at namespace scope so that the captureless handler installed in SetUp can reach it. SetUp
// empties it, so counts such as "exactly one error" refer to the running test alone.
QStringList gErros;

class CarregadoresDiagramas : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so the setting is in force before any diagram
    // viewer here can create a player.
    static void SetUpTestSuite() { TSwfPlayer::desligarMotor(true); }
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a half-built
        // installation.
        ASSERT_TRUE(inst.valido());
        // Only the first and third diagrams get a file, which leaves esq_02.swf as the missing
        // page that the paging test relies on. The last folder, 00023, is the diagram group 23 of
        // the data padded to five digits.
        for (const char *nome : {"esq_01.swf", "esq_03.swf"}) {
            QDir().mkpath(inst.pasta() + "swf/00003/00023");
            QFile f(inst.pasta() + "swf/00003/00023/" + nome);
            // Opening for writing is enough to create the file; it stays empty, since the tests
            // look at the path and the notice and not at a drawing.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        gErros.clear();
        // Installed before the start-up below, so errors raised while the program starts are
        // collected too. The earlier handler is kept for TearDown to put back.
        exibidorAnterior = KiroApplication::definirExibidorErro([](const QString &m) { gErros << m; });
        arranque = std::make_unique<ArranqueTeste>(inst);
        janela = JanelaPrincipal();
        ASSERT_TRUE(janela->Mostrado());
    }
    void TearDown() override
    {
        // The program is torn down while the collecting handler is still installed, and before
        // inst, whose data it runs on, is destroyed with the fixture.
        arranque.reset();
        KiroApplication::definirExibidorErro(exibidorAnterior);
    }
    template <class T = TBotaoImagem> T *controle(const char *nome) const
    {
        // A missing control is reported with EXPECT because ASSERT cannot be used in a function
        // that returns a value. The null pointer is still returned, so a caller that must survive
        // a wrong name has to check it.
        T *w = janela->findChild<T *>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // Opens the list of botao and taps its first real entry.
    void escolher(const char *botao)
    {
        controle(botao)->click();
        auto *lista = controle<QComboBox>("scbSelecao");
        lista->hidePopup();
        // Changing the current index from code does not emit activated, so the signal is emitted
        // by hand to act as the user's tap. Index 2 is the only automaker, model or system in this
        // data, as the two positions before it are not real entries.
        emit lista->activated(2);
    }
    void escolherSistema()
    {
        // The order is fixed: all three steps share the one scbSelecao list, and each choice
        // narrows what the next button can list.
        escolher("smbMontadora");
        escolher("smbModelo");
        escolher("smbSistema");
    }
    // A press as the user makes it: through the event loop, where errors are handled.
    void pressionar(const char *botao)
    {
        // The queued call only posts the click; processEvents on the next line is what delivers
        // it, so both are needed before a test may check the result.
        QMetaObject::invokeMethod(controle(botao), "click", Qt::QueuedConnection);
        QApplication::processEvents();
    }
    QWidget *pnlMain() const { return controle<QWidget>("pnlMain"); }

    // Declared before arranque on purpose: members are destroyed in reverse order, so the
    // installation outlives the program that uses it.
    InstalacaoTeste inst{kInstalacao};
    std::unique_ptr<ArranqueTeste> arranque;
    TfrmPrincipal *janela = nullptr;
    KiroApplication::ExibidorErro exibidorAnterior = nullptr;
};
} // namespace

// A second press must not append a second copy, hence the count of one for the banner after two
// presses.
TEST_F(CarregadoresDiagramas, CharacteristicsPressedTwiceShowTheTextOnce)
{
    escolherSistema();
    pressionar("btnCaracteristicas");
    pressionar("btnCaracteristicas");
    ASSERT_TRUE(TelaAberta<TfrmCarac>());
    EXPECT_EQ(TelaAberta<TfrmCarac>()->parentWidget(), pnlMain());
    EXPECT_TRUE(TelaAberta<TfrmCarac>()->isVisible());
    // Nothing of the panel is drawn over the page, not even the version label at its corner.
    QWidget *noCanto = pnlMain()->childAt(15, 10);
    // childAt returns the deepest visible child at the point, so the hit may be the form itself or
    // something nested in it; both mean that the page covers that corner.
    EXPECT_TRUE(noCanto == TelaAberta<TfrmCarac>() || TelaAberta<TfrmCarac>()->isAncestorOf(noCanto));
    EXPECT_EQ(controle("btnCaracteristicas")->Cor(), TBotaoImagem::corPressionado());
    QTextEdit *red = TelaAberta<TfrmCarac>()->findChild<QTextEdit *>("redCarac");
    ASSERT_NE(red, nullptr);
    EXPECT_FALSE(red->isReadOnly());
    const QString texto = red->toPlainText();
    EXPECT_EQ(texto.count("***SISTEMA DE TESTES***"), 1);
    EXPECT_TRUE(texto.startsWith("***SISTEMA DE TESTES***\n\n- MODO TESTE FALHAS -\n"));
    // The range comes from the VISUALGRAPH row with 0 and 8000, printed with two decimals, plus
    // the translated name and unit of parameter 1. Either decimal separator is accepted, so the
    // result does not depend on the machine's locale.
    EXPECT_TRUE(texto.contains("\n  . Rotação: 0,00 - 8000,00 (rpm)\n") ||
                texto.contains("\n  . Rotação: 0.00 - 8000.00 (rpm)\n"))
        << texto.toStdString();
    // Blocks are one more than line breaks, so 21 blocks mean 20 breaks; a stray or lost blank
    // line shows up here.
    EXPECT_EQ(red->document()->blockCount(), 21);
    // Whatever the box held, and wherever its caret stood, is replaced.
    red->moveCursor(QTextCursor::End);
    red->insertPlainText("anotação do usuário");
    TContexto &contexto = ArranqueTeste::Atual().contexto();
    // Reads the same system again and writes over the edited box. Equality with the first text
    // proves that the note is gone and that nothing was doubled.
    EscreveTextoParam(TextoParam::LerTrechos(contexto.banco, contexto.sessao.Selecao().Sistema()), red);
    EXPECT_EQ(red->toPlainText(), texto);
    EXPECT_TRUE(gErros.isEmpty()) << gErros.join('\n').toStdString();
}

TEST_F(CarregadoresDiagramas, TheTextOpensAtItsBannerWhenLongerThanThePage)
{
    // The window is made low enough for the 21 lines not to fit.
    janela->resize(1024, 500);
    escolherSistema();
    pressionar("btnCaracteristicas");
    ASSERT_TRUE(TelaAberta<TfrmCarac>());
    QTextEdit *red = TelaAberta<TfrmCarac>()->findChild<QTextEdit *>("redCarac");
    // Lets pending layout finish, since the scroll range is not dependable before it.
    QApplication::processEvents();
    // Without an overflow the scroll value would be 0 whatever the code did, so this has to hold
    // before the next check means anything.
    ASSERT_GT(red->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(red->verticalScrollBar()->value(), 0);
    EXPECT_EQ(red->textCursor().position(), 0);
}

TEST_F(CarregadoresDiagramas, RunsKeepTheirFontSizeColourAndWeight)
{
    escolherSistema();
    pressionar("btnCaracteristicas");
    ASSERT_TRUE(TelaAberta<TfrmCarac>());
    const QTextDocument *doc = TelaAberta<TfrmCarac>()->findChild<QTextEdit *>("redCarac")->document();
    struct Caso {
        int bloco;
        const char *texto;
        QColor cor;
        double pontos;
        bool negrito;
    };
    // Block numbers start at 0. The banner is followed by two line breaks, so block 1 is the empty
    // line, block 2 the first section title and block 3 its first sentence.
    const Caso casos[] = {
        {0, "***SISTEMA DE TESTES***", QColor(0, 0, 128), 12, true},
        {1, "", QColor(0, 0, 128), 10, true},
        {3, "Permite recuperar os códigos de falha armazenados na memória.", Qt::black, 12, false},
        {7, "  . Adaptação da borboleta", Qt::black, 12, true},
    };
    for (const Caso &c : casos) {
        const QTextBlock b = doc->findBlockByNumber(c.bloco);
        SCOPED_TRACE("block " + std::to_string(c.bloco));
        EXPECT_EQ(b.text(), QString::fromUtf8(c.texto));
        // An empty line carries its size in the format the line break was written with.
        const QTextCharFormat f = b.begin() != b.end() ? b.begin().fragment().charFormat() : b.charFormat();
        EXPECT_EQ(f.fontFamilies().toStringList(), QStringList({"arial"}));
        EXPECT_DOUBLE_EQ(f.fontPointSize(), c.pontos);
        EXPECT_EQ(f.foreground().color(), c.cor);
        // Compares two truth values, so a run that should be plain fails when it is bold, as well
        // as the reverse.
        EXPECT_EQ(f.fontWeight() == QFont::Bold, c.negrito);
    }
}

TEST_F(CarregadoresDiagramas, AFailingStatementShowsTheErrorAndNoWindow)
{
    // Dropped after SetUp has started the program, so the failure can only appear when the text is
    // gathered on the press.
    inst.executar("DROP TABLE TRADUCAO_ATUADORES;");
    escolherSistema();
    pressionar("btnCaracteristicas");
    EXPECT_EQ(gErros.size(), 1);
    // value(0) gives an empty string when nothing was reported, where indexing an empty list would
    // abort the run.
    EXPECT_TRUE(gErros.value(0).contains("TRADUCAO_ATUADORES", Qt::CaseInsensitive))
        << gErros.join('\n').toStdString();
    EXPECT_FALSE(TelaAberta<TfrmCarac>());
    // The editor must not be left behind in the panel either, which would show as a half-built
    // page.
    EXPECT_EQ(pnlMain()->findChild<QTextEdit *>(), nullptr);
}

TEST_F(CarregadoresDiagramas, WiringDiagramsArePagedFromTheFirst)
{
    escolherSistema();
    pressionar("btnEsquema");
    ASSERT_TRUE(TelaAberta<TfrmEsquemaEletrico>());
    EXPECT_EQ(TelaAberta<TfrmEsquemaEletrico>()->parentWidget(), pnlMain());
    EXPECT_TRUE(TelaAberta<TfrmEsquemaEletrico>()->isVisible());
    EXPECT_EQ(TelaAberta<TfrmEsquemaEletrico>()->size(), pnlMain()->size());
    EXPECT_EQ(controle("btnEsquema")->Cor(), TBotaoImagem::corPressionado());
    auto *player = TelaAberta<TfrmEsquemaEletrico>()->findChild<TSwfPlayer *>("swfEsqEletrico");
    auto *proximo = TelaAberta<TfrmEsquemaEletrico>()->findChild<QPushButton *>("smbProximo");
    // The rows are inserted as 03, 01, 02, yet the first page is 01: the pages follow the file
    // name, not the insertion order.
    EXPECT_EQ(player->Movie(), inst.pasta() + "swf/00003/00023/esq_01.swf");
    proximo->click();
    // The missing second file is a page of its own, marked on the player with its name.
    EXPECT_EQ(player->Movie(), inst.pasta() + "swf/00003/00023/esq_02.swf");
    EXPECT_TRUE(esperar([&] { return player->aviso() == "Arquivo não encontrado: esq_02.swf"; }))
        << player->aviso().toStdString();
    proximo->click();
    EXPECT_EQ(player->Movie(), inst.pasta() + "swf/00003/00023/esq_03.swf");
    // Three diagrams and two clicks: the last page is reached, so there is nowhere further to go.
    EXPECT_FALSE(proximo->isEnabled());

    // Expand hides both menu bars; the viewer grows into the space and lays itself out again.
    const int altura = TelaAberta<TfrmEsquemaEletrico>()->height();
    TelaAberta<TfrmEsquemaEletrico>()->findChild<QPushButton *>("smbZoom100")->click();
    QApplication::processEvents();
    EXPECT_FALSE(controle<QWidget>("pnlMenuBottom")->isVisible());
    EXPECT_GT(TelaAberta<TfrmEsquemaEletrico>()->height(), altura);
    EXPECT_EQ(TelaAberta<TfrmEsquemaEletrico>()->findChild<QWidget *>("pnlBotoes")->height(),
              TelaAberta<TfrmEsquemaEletrico>()->height());

    // Another option replaces the viewer.
    controle<QWidget>("pnlMenuBottom")->setVisible(true);
    pressionar("btnCaracteristicas");
    EXPECT_FALSE(TelaAberta<TfrmEsquemaEletrico>());
    EXPECT_EQ(controle("btnEsquema")->Cor(), TBotaoImagem::corFacePadrao());
}

TEST_F(CarregadoresDiagramas, PrintShowsTheScreenInThePreview)
{
    escolherSistema();
    pressionar("btnEsquema");
    ASSERT_TRUE(TelaAberta<TfrmEsquemaEletrico>());
    TelaAberta<TfrmEsquemaEletrico>()->findChild<QPushButton *>("smbImprime")->click();
    ASSERT_TRUE(TelaAberta<TfrmRpt>());
    // The preview is not there as soon as the form opens, so the test waits for it before using
    // the pointer.
    ASSERT_TRUE(esperar([] { return TelaAberta<TfrmRpt>()->previa() != nullptr; }));
    TfrmPrevia *previa = TelaAberta<TfrmRpt>()->previa();
    EXPECT_TRUE(previa->isVisible());
    // The capture holds the main window as it stood, menus included.
    const QImage captura = TelaAberta<TfrmRpt>()->img();
    ASSERT_FALSE(captura.isNull());
    const QImage janelaDesenhada = janela->grab().toImage();
    const QPoint canto = janela->geometry().topLeft();
    // The capture is indexed in screen coordinates and the grab in window coordinates. With the
    // window at (100, 50), pixel (120, 70) of the capture must match pixel (20, 20) of the window.
    EXPECT_EQ(captura.pixel(canto + QPoint(20, 20)), janelaDesenhada.pixel(20, 20));
    previa->close();
}

TEST(EscreverRichEdit, InsertsAtTheCaretInPlaceOfTheSelection)
{
    QTextEdit red;
    red.setPlainText("abc");
    QTextCursor c = red.textCursor();
    // The first call moves both ends of the selection to 1; the second moves only the caret to 2,
    // which leaves the character between them selected.
    c.setPosition(1);
    c.setPosition(2, QTextCursor::KeepAnchor); // "b" selected
    red.setTextCursor(c);
    // With both flags true the run is bold and starts on a new line; with both false, as in the
    // later call, it is plain and continues the current line.
    EscreverRichEdit("X", Qt::red, "arial", 14, true, true, &red);
    EXPECT_EQ(red.toPlainText(), "a\nXc");
    // The caret ends after what was written, so the next write follows it.
    EscreverRichEdit("Y", Qt::black, "arial", 9, false, false, &red);
    EXPECT_EQ(red.toPlainText(), "a\nXYc");
    const QTextBlock b = red.document()->findBlockByNumber(1);
    // Fragments split where the format changes, so the first one of this block is X alone,
    // although Y follows on the same line.
    const QTextCharFormat x = b.begin().fragment().charFormat();
    EXPECT_EQ(x.foreground().color(), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(x.fontPointSize(), 14);
    EXPECT_EQ(x.fontWeight(), QFont::Bold);
}
