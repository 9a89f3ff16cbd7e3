// The fault code looked up from the start screen of the real main window, down to the fault's
// detail and back; and the results viewer alone with a stand-in main window.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/EntradaCodigo.h"
#include "app/TfrmPrincipal.h"
#include "player/TSwfPlayer.h"
#include "support/TBotaoImagem.h"
#include "support/TTecladoTela.h"
#include "support/Traducao.h"
#include "tests/ArranqueTeste.h"
#include "viewers/TfrmCarac.h"
#include "viewers/TfrmEsquemaDesc.h"
#include "viewers/TfrmListas.h"
#include "viewers/TfrmPesquisaCodigo.h"

namespace
{
// P0335 in two systems of two automakers; Zeta's system also has P0336 and the diagram of P0335.
const char *const Dados = R"SQL(
INSERT INTO assoc_empresa_montadora VALUES (0, '1'), (0, '2');
INSERT INTO MONTADORAS VALUES (1, 'Zeta', 'S', 'N'), (2, 'Alfa', 'S', 'N');
INSERT INTO MODELOS VALUES (1, 10, 'Sedan', 'S', 'N'), (2, 11, 'Coupe', 'S', 'N');
INSERT INTO SISTEMAS VALUES (7, 'Injeção{EFI}', 'S', 'N', 'O'), (8, 'Freios', 'S', 'N', 'O');
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ano_de, ano_ate, id_grupo_info_falhas,
  CODIGO_GRUPO_FALHAS, USA_FALHAS_GENERICAS, id_grupo_ee, local_conect)
VALUES (10, 7, '2001', '--', 24, 50, 0, 31, '12'), (11, 8, '--', '--', 25, 60, 0, 0, '');
INSERT INTO falhas VALUES (50, 335, 'P0335'), (50, 336, 'P0336'), (60, 335, 'P0335'), (50, 400, 'P0400');
INSERT INTO traducao_falhas VALUES (50, 335, 1, 'Sensor de rotação'), (50, 336, 1, 'Sinal de rotação'),
  (60, 335, 1, 'Rotação (freio)'), (50, 400, 1, 'EGR');
INSERT INTO INFO_FALHAS VALUES (24, 335, 'Texto 335', 'p0335.swf');
)SQL";

// Drives the main window over a temporary installation filled from Dados, finding widgets by
// object name and reading the outcome from the screens and the session's selection. SetUp starts
// the program before it asks for the window; pesquisar and escolher then stand in for the user,
// and TelaAberta gives the viewer now open, or null. Each test gets its own installation and
// window, but the active language outlives them, so TearDown puts it back.
class PesquisaInicio : public ::testing::Test
{
protected:
    // Runs once, ahead of the first SetUp, so the setting is in place before a window with players
    // is built. The tests look at the movie path and variables handed to the player, not at a
    // picture.
    static void SetUpTestSuite() { TSwfPlayer::desligarMotor(true); }
    void SetUp() override
    {
        // A failed ASSERT here makes gtest skip the test's body but still run TearDown, where
        // resetting an arranque that was not made yet does nothing.
        ASSERT_TRUE(inst.valido());
        // QImage::save makes no folders, so the path has to exist first; the image is on disk
        // before the program starts.
        QDir(inst.pasta()).mkpath("glyph");
        QImage(48, 48, QImage::Format_RGB32).save(inst.pasta() + "glyph/informa_48.bmp");
        arranque = std::make_unique<ArranqueTeste>(inst);
        // Borrowed, not owned: the pointer is good until arranque is reset in TearDown.
        janela = JanelaPrincipal();
        ASSERT_TRUE(janela->Mostrado());
        // A fixed size, since several tests compare where widgets lie.
        janela->resize(1024, 768);
    }
    void TearDown() override
    {
        // The window goes first, then the language returns to Portuguese, which the other tests'
        // expected captions rely on.
        arranque.reset();
        silDispatcher().DefinirIdiomaAtivo(IdiomaPT);
    }
    // Searches the whole window for a widget of both that name and that type; without a type given
    // it looks for a TBotaoImagem. It uses EXPECT because gtest's ASSERT macros cannot be used in
    // a function that returns a value; the name in the message tells which widget is missing.
    template <class T = TBotaoImagem> T *controle(const char *nome) const
    {
        T *w = janela->findChild<T *>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // isVisible is also false when a parent is hidden, so this tells whether the user could see
    // the entry, not just whether its own flag is set.
    bool entradaVisivel() const { return controle<QWidget>("pnlCodigo")->isVisible(); }
    // Types texto in the start screen's box and presses Enter there.
    void pesquisar(const QString &texto)
    {
        // setText replaces what was there, so a test can search again without clearing the box.
        // keyClick delivers the key before it returns, and callers look for the results right
        // after.
        auto *caixa = controle<QLineEdit>("edtCodigoFalha");
        caixa->setText(texto);
        QTest::keyClick(caixa, Qt::Key_Return);
    }
    // Clicks a selection button and then picks entry k of the one combo box, scbSelecao, that the
    // lists share. Setting the index from code would not emit activated, so the signal is sent by
    // hand after the popup is closed. Entry 0 of the automaker list is VOLTAR; the automakers come
    // after it.
    void escolher(const char *botao, int k)
    {
        controle(botao)->click();
        auto *lista = controle<QComboBox>("scbSelecao");
        lista->hidePopup();
        emit lista->activated(k);
    }
    // A cell without an item gives an empty string, so the list has one entry per column and
    // comparing it also checks the number of columns.
    static QStringList linha(const QTableWidget *grade, int r)
    {
        QStringList l;
        for (int c = 0; c < grade->columnCount(); ++c)
            l << (grade->item(r, c) ? grade->item(r, c)->text() : QString());
        return l;
    }

    // Declared before arranque, so it is destroyed after it: the program must be gone before the
    // installation it runs on.
    InstalacaoTeste inst{Dados};
    std::unique_ptr<ArranqueTeste> arranque;
    TfrmPrincipal *janela = nullptr;
};
} // namespace

TEST_F(PesquisaInicio, ACodeTypedAtTheStartReachesItsFaultDetailAndItsListWithTheCode)
{
    EXPECT_TRUE(entradaVisivel());
    // geometry() is in the parent's coordinates, which is why it can be held against the rect of
    // pnlMain.
    const QRect entrada = controle<QWidget>("pnlCodigo")->geometry();
    EXPECT_TRUE(controle<QWidget>("pnlMain")->rect().contains(entrada));

    pesquisar("P033");
    TfrmPesquisaCodigo *resultados = TelaAberta<TfrmPesquisaCodigo>();
    ASSERT_NE(resultados, nullptr);
    EXPECT_TRUE(resultados->isVisible());
    EXPECT_EQ(resultados->parentWidget(), controle<QWidget>("pnlMain"));
    EXPECT_FALSE(entradaVisivel());
    const QTableWidget *grade = resultados->stgAchados;
    // P033 is a prefix: it matches P0335 in both systems and P0336 in Zeta's, but not P0400. Alfa
    // comes first although its code is 2 and Zeta's 1, so the rows do not follow the automaker's
    // code. The text in braces is dropped from "Injeção{EFI}", and the years '2001' and '--' show
    // as "(2001 ->)".
    ASSERT_EQ(grade->rowCount(), 3);
    EXPECT_EQ(linha(grade, 0), QStringList({"ALFA", "COUPE", "FREIOS (-> ->)", "P0335", "Rotação (freio)"}));
    EXPECT_EQ(linha(grade, 1),
              QStringList({"ZETA", "SEDAN", "INJEÇÃO (2001 ->)", "P0335", "Sensor de rotação"}));
    EXPECT_EQ(resultados->lblMais->text(), "");
    EXPECT_EQ(resultados->edtCodigo->text(), "P033");
    // The box that held the focus went with the start screen: it is on what was found, not passed
    // on along the window to its last button ("Fechar").
    EXPECT_EQ(janela->focusWidget(), resultados->stgAchados);

    // The road from the row to its detail opens only the fault list, reading it once: the row
    // already holds the vehicle and the fault.
    struct ViewersEmbutidos : QObject {
        // Records the widgets added to pnlMain. ChildAdded is sent as soon as a parent is set, and
        // a widget still inside its constructor would report a base class; the expected name
        // therefore also needs the viewer to be built before it is embedded. Returning false lets
        // pnlMain handle the event as usual.
        QStringList nomes;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::ChildAdded)
                if (QObject *filho = static_cast<QChildEvent *>(e)->child(); filho->isWidgetType())
                    nomes << filho->metaObject()->className();
            return false;
        }
    } embutidos;
    controle<QWidget>("pnlMain")->installEventFilter(&embutidos);
    // Taken after the search, so the difference counts just the statements prepared on the way
    // from the row to the detail.
    const int preparadas = ArranqueTeste::Atual().contexto().banco.Preparacoes();
    // Row 1 is Zeta's P0335, the one fault in Dados with a text and a movie in INFO_FALHAS. The
    // button works on the current row, so it is set first.
    resultados->stgAchados->setCurrentCell(1, 0);
    resultados->smbDetalhar->click();
    QApplication::processEvents(); // the road runs once the button's handler has returned
    EsperarOpcao();
    controle<QWidget>("pnlMain")->removeEventFilter(&embutidos);
    // The detail is open by now as well, yet it is not in the names: in this span pnlMain gained
    // the list alone.
    EXPECT_EQ(embutidos.nomes, QStringList{"TfrmListas"});
    // The system's diesel flag, the fault list and the explanations: three statements.
    EXPECT_EQ(ArranqueTeste::Atual().contexto().banco.Preparacoes() - preparadas, 3);

    EXPECT_EQ(TelaAberta<TfrmPesquisaCodigo>(), nullptr);
    EXPECT_EQ(controle("smbMontadora")->text(), "ZETA");
    EXPECT_EQ(controle("smbModelo")->text(), "SEDAN");
    EXPECT_EQ(controle("smbSistema")->text(), "INJEÇÃO (2001 ->)");
    EXPECT_TRUE(controle("smbSistema")->isEnabled());
    // These values come from the row for model 10 and system 7 in ASSOCIACAO_MODELO_GRUPOS, so the
    // selection holds the full association and not just the names shown in the results.
    const TSistema &s = ArranqueTeste::Atual().contexto().sessao.Selecao().Sistema();
    EXPECT_EQ(s.Codigo(), 7);
    EXPECT_EQ(s.id_grupo_ee(), 31);
    EXPECT_EQ(s.local_conect(), "12");
    EXPECT_TRUE(controle("btnFalhas")->isEnabled());
    EXPECT_TRUE(controle("btnEsquema")->isEnabled());
    EXPECT_TRUE(controle("btnConectores")->isEnabled());
    EXPECT_EQ(controle("btnFalhas")->Cor(), QColor(255, 128, 0));
    EXPECT_FALSE(entradaVisivel());

    TfrmListas *listas = TelaAberta<TfrmListas>();
    ASSERT_NE(listas, nullptr);
    EXPECT_TRUE(listas->isVisible());
    EXPECT_EQ(listas->TipoLista(), TTipoInfo::Falhas);
    // The list is filtered by the code as typed, not by the fault opened: P033 leaves P0335 and
    // P0336 of Zeta's three faults, where P0335 would leave one.
    EXPECT_EQ(listas->edtPesquisar->text(), "P033");
    ASSERT_EQ(listas->ListaExibida().size(), 2u);
    EXPECT_EQ(listas->LinhaSelecionada(), 1);

    TfrmEsquemaDesc *detalhe = TelaAberta<TfrmEsquemaDesc>();
    ASSERT_NE(detalhe, nullptr);
    EXPECT_TRUE(detalhe->isVisible());
    EXPECT_EQ(detalhe->Falha().Cod, 335);
    EXPECT_EQ(detalhe->redDetalhes->toPlainText(), "Texto 335");
    // Folder 00024 is the row's id_grupo_info_falhas, 24, padded to five digits; the file name is
    // the one in INFO_FALHAS.
    EXPECT_EQ(detalhe->swfImagem->Movie(), inst.pasta() + "swf/00004/00024/p0335.swf");
    // The vehicle's names go to the movie as the buttons show them and the labels in the active
    // language. The whole set is compared, so an extra variable fails too.
    const VariaveisFilme esperadas = {{"vMontadora", "ZETA"},
                                      {"vModelo", "SEDAN"},
                                      {"vSistema", "INJEÇÃO (2001 ->)"},
                                      {"vlbl_Esquema", "Esquema Elétrico"},
                                      {"vlbl_Montadora", "Montadora"},
                                      {"vlbl_Modelo", "Modelo"},
                                      {"vlbl_Sistema", "Sistema"}};
    EXPECT_EQ(detalhe->swfImagem->variaveis(), esperadas);

    // Going back uncovers the same list, with its filter and rows as they were.
    detalhe->smbVoltar->click();
    EXPECT_FALSE(detalhe->isVisible());
    EXPECT_TRUE(listas->isVisible());
    EXPECT_EQ(listas->edtPesquisar->text(), "P033");
    EXPECT_EQ(listas->stgListas->item(0, 0)->text(), "P0335");

    // VOLTAR in the automaker list brings the start back, and its entry with it.
    escolher("smbMontadora", 0);
    EXPECT_FALSE(ArranqueTeste::Atual().contexto().sessao.Selecao().IsMontadora());
    EXPECT_EQ(TelaAberta<TfrmListas>(), nullptr);
    EXPECT_TRUE(entradaVisivel());
}

TEST_F(PesquisaInicio, TheEntryIsOnlyOnTheStartScreen)
{
    // Once a list was opened the characteristics are offered without a vehicle: their viewer
    // hides the entry, and VOLTAR (the list frees the viewer) brings it back.
    escolher("smbMontadora", 0);
    EXPECT_TRUE(entradaVisivel());
    controle("btnCaracteristicas")->click();
    ASSERT_NE(TelaAberta<TfrmCarac>(), nullptr);
    EXPECT_FALSE(entradaVisivel());
    escolher("smbMontadora", 0);
    EXPECT_EQ(TelaAberta<TfrmCarac>(), nullptr);
    EXPECT_TRUE(entradaVisivel());
    // An automaker chosen leaves the start, viewer or none.
    escolher("smbMontadora", 2);
    EXPECT_TRUE(ArranqueTeste::Atual().contexto().sessao.Selecao().IsMontadora());
    EXPECT_FALSE(entradaVisivel());
    escolher("smbMontadora", 0);
    EXPECT_TRUE(entradaVisivel());
    // Shown and placed on the central area under the logo whatever the window's size.
    for (const QSize tamanho : {QSize(1024, 768), QSize(600, 1024), QSize(1024, 600)}) {
        janela->resize(tamanho);
        const QWidget *painel = controle<QWidget>("pnlMain");
        const QRect g = controle<QWidget>("pnlCodigo")->geometry();
        EXPECT_TRUE(painel->rect().contains(g)) << tamanho.width();
        EXPECT_GT(g.width(), 400) << tamanho.width();
    }
}

TEST_F(PesquisaInicio, AnEmptySearchSaysSoAsTheFaultSearchDoes)
{
    QString aviso, titulo, legendaOk, nomeOk;
    // The click below does not return while the message is open, so the timer is set first and
    // fires inside the dialog's own event loop. Clicking btnOk there closes the message and lets
    // the test go on. If no dialog is found the strings stay empty and the checks fail.
    QTimer::singleShot(50, janela, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "dlgMensagem" && w->isVisible()) {
                titulo = w->windowTitle();
                for (QLabel *r : w->findChildren<QLabel *>())
                    aviso += r->text();
                QPushButton *ok = w->findChild<QPushButton *>("btnOk");
                legendaOk = ok->text();
                nomeOk = ok->accessibleName();
                ok->click();
            }
    });
    controle("btnPesquisarCodigo")->click();
    EXPECT_TRUE(aviso.contains("Campo de pesquisa em branco")) << aviso.toStdString();
    // Its one button says what it is, on its face and to assistive technology.
    EXPECT_EQ(legendaOk, "&OK");
    EXPECT_EQ(nomeOk, "OK");
    EXPECT_EQ(titulo, TraduzTexto(TsiLang("TfrmPrincipal"), "strInfo"));
    EXPECT_EQ(TelaAberta<TfrmPesquisaCodigo>(), nullptr);
    EXPECT_TRUE(entradaVisivel());
}

TEST_F(PesquisaInicio, NothingFoundSaysSoAndTheResultsSearchAgainInPlace)
{
    // No code in Dados begins with X9. The viewer opens all the same, with no rows, a message and
    // its detail button off.
    pesquisar("X9");
    TfrmPesquisaCodigo *resultados = TelaAberta<TfrmPesquisaCodigo>();
    ASSERT_NE(resultados, nullptr);
    EXPECT_EQ(resultados->stgAchados->rowCount(), 0);
    EXPECT_EQ(resultados->lblMais->text(), "Nenhuma falha com este código");
    EXPECT_FALSE(resultados->smbDetalhar->isEnabled());
    resultados->edtCodigo->setText("P04");
    QTest::keyClick(resultados->edtCodigo, Qt::Key_Return);
    // The same pointer shows that the second search refilled the open viewer instead of making
    // another.
    EXPECT_EQ(TelaAberta<TfrmPesquisaCodigo>(), resultados);
    ASSERT_EQ(resultados->stgAchados->rowCount(), 1);
    EXPECT_EQ(linha(resultados->stgAchados, 0)[3], "P0400");
    // Double tapping a row opens it as the button does.
    emit resultados->stgAchados->cellDoubleClicked(0, 1);
    // As with the button, the road starts after the signal's handler has returned, so the event
    // loop has to run first.
    QApplication::processEvents();
    EsperarOpcao();
    EXPECT_EQ(controle("smbSistema")->text(), "INJEÇÃO (2001 ->)");
    ASSERT_NE(TelaAberta<TfrmListas>(), nullptr);
    EXPECT_EQ(TelaAberta<TfrmListas>()->edtPesquisar->text(), "P04");
    EXPECT_EQ(TelaAberta<TfrmEsquemaDesc>(), nullptr); // P0400 has no text: nothing to detail
}

TEST_F(PesquisaInicio, TheResultsHaveTheirOwnWayBackToTheStart)
{
    pesquisar("P033");
    TfrmPesquisaCodigo *resultados = TelaAberta<TfrmPesquisaCodigo>();
    ASSERT_NE(resultados, nullptr);
    ASSERT_TRUE(resultados->smbVoltar->isVisible());
    EXPECT_FALSE(resultados->smbVoltar->geometry().intersects(resultados->smbDetalhar->geometry()));
    resultados->smbVoltar->click();
    QApplication::processEvents(); // once the button's handler has returned
    EXPECT_EQ(TelaAberta<TfrmPesquisaCodigo>(), nullptr);
    EXPECT_TRUE(entradaVisivel());
    EXPECT_EQ(controle<QLineEdit>("edtCodigoFalha")->text(), "P033") << "the code typed is still there";
    EXPECT_FALSE(ArranqueTeste::Atual().contexto().sessao.Selecao().IsMontadora());
}

TEST_F(PesquisaInicio, TheNewCaptionsFollowTheLanguage)
{
    // The window stays open while the language changes, so the captions must be replaced in place.
    // Portuguese comes last to show that the way back works too.
    const struct {
        TIdioma idioma;
        const char *rotulo, *pesquisar;
    } casos[] = {{IdiomaEN, "Fault code", "Search"},
                 {IdiomaES, "Código de falla", "Buscar"},
                 {IdiomaPT, "Código de falha", "Pesquisar"}};
    for (const auto &c : casos) {
        silDispatcher().DefinirIdiomaAtivo(c.idioma);
        EXPECT_EQ(controle<QLabel>("lblCodigoFalha")->text(), c.rotulo);
        EXPECT_EQ(controle("btnPesquisarCodigo")->text(), c.pesquisar);
    }
}

TEST_F(PesquisaInicio, MoreThanTheRowsShownIsSaidUnderTheGrid)
{
    // Dados has four faults, too few to reach the limit, so the result is made by hand:
    // MaximoAchados blank rows and the flag that says there are more.
    PesquisaCodigoFalha::ResultadoPesquisa r;
    r.achados.resize(PesquisaCodigoFalha::MaximoAchados);
    r.haMais = true;
    TfrmPesquisaCodigo &resultados = janela->Telas().Embutida<TfrmPesquisaCodigo>();
    resultados.Preparar(r, "P");
    EXPECT_EQ(resultados.stgAchados->rowCount(), 100);
    EXPECT_EQ(resultados.lblMais->text(), "Mais falhas encontradas: só as 100 primeiras são mostradas");
    r.haMais = false;
    // The same viewer is filled again: the message of the first result must not stay when the
    // second has nothing more.
    resultados.Preparar(r, "P");
    EXPECT_EQ(resultados.lblMais->text(), "");
}

TEST_F(PesquisaInicio, TheOnScreenKeysTypeTheCodeAndTheirSearchKeySearches)
{
    controle("smbTecladoCodigo")->click();
    auto *teclado = janela->findChild<TTecladoTela *>();
    ASSERT_NE(teclado, nullptr);
    ASSERT_TRUE(teclado->isVisible());
    // Along the window's bottom, the entry moved up above it.
    const QRect caixa(controle<QLineEdit>("edtCodigoFalha")->mapTo(janela, QPoint(0, 0)),
                      controle<QLineEdit>("edtCodigoFalha")->size());
    EXPECT_FALSE(teclado->geometry().intersects(caixa));
    EXPECT_EQ(teclado->geometry(),
              QRect(0, janela->height() - teclado->height(), janela->width(), teclado->height()));
    for (const char *nome : {"btnPesquisarCodigo", "smbTecladoCodigo", "lblCodigoFalha"}) {
        const QWidget *w = controle<QWidget>(nome);
        EXPECT_FALSE(teclado->geometry().intersects(QRect(w->mapTo(janela, QPoint(0, 0)), w->size())))
            << nome;
    }
    // Put away, the entry goes back under the logo.
    teclado->Fechar();
    EXPECT_GT(controle<QLineEdit>("edtCodigoFalha")->mapTo(janela, QPoint(0, 0)).y(), caixa.y());
    controle("smbTecladoCodigo")->click();
    ASSERT_TRUE(teclado->isVisible());
    // Real mouse clicks on the keys, ending in the one that searches. The box was empty, so the
    // viewer must get exactly "P04", which finds P0400 alone.
    for (const char *nome : {"P", "0", "4", "Pesquisar"}) {
        TBotaoImagem *b = teclado->tecla(nome);
        ASSERT_NE(b, nullptr) << nome;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    ASSERT_NE(TelaAberta<TfrmPesquisaCodigo>(), nullptr);
    EXPECT_EQ(TelaAberta<TfrmPesquisaCodigo>()->edtCodigo->text(), "P04");
    EXPECT_EQ(TelaAberta<TfrmPesquisaCodigo>()->stgAchados->rowCount(), 1);
}

// A tap on the start screen's own buttons while the keys are open puts the keys away and still
// reaches the button, although the entry then moves back down under the logo.
TEST_F(PesquisaInicio, ATapBesideTheOpenKeysStillReachesTheButtonTapped)
{
    auto *entrada = controle<TEntradaCodigo>("pnlCodigo");
    auto *teclado = janela->findChild<TTecladoTela *>();
    ASSERT_NE(teclado, nullptr);
    // For each button, how many searches and vehicle readings one tap must ask for: one of its own
    // kind and none of the other.
    const struct {
        TBotaoImagem *botao;
        int pesquisas, leituras;
    } casos[] = {{entrada->btnPesquisarCodigo, 1, 0}, {entrada->smbLerVeiculo, 0, 1}};
    for (const auto &c : casos) {
        const std::string nome = c.botao->objectName().toStdString();
        entrada->edtCodigoFalha->setText("P04");
        entrada->smbTecladoCodigo->click();
        ASSERT_TRUE(teclado->isVisible()) << nome;
        // Worked out while the keys are open, when the entry is in its raised place; childAt then
        // confirms that the button, and not the keyboard, is what lies under the point.
        const QPoint ponto = c.botao->mapTo(janela, c.botao->rect().center());
        ASSERT_EQ(janela->childAt(ponto), c.botao) << nome;
        // New spies for each case, made just before the tap, so both counts start at zero.
        QSignalSpy pesquisas(entrada, &TEntradaCodigo::pesquisaPedida);
        QSignalSpy leituras(entrada, &TEntradaCodigo::leituraPedida);
        // Sent to the native window, so Qt finds the receiver from the point as for a real tap. A
        // click sent straight to the button would not show whether closing the keys and moving the
        // entry loses the tap.
        QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, ponto);
        EXPECT_FALSE(teclado->isVisible()) << nome;
        EXPECT_EQ(pesquisas.count(), c.pesquisas) << nome;
        EXPECT_EQ(leituras.count(), c.leituras) << nome;
        // Closes what the tap opened, so the next case begins on the start screen.
        janela->Telas().FecharTelas();
        QApplication::processEvents();
        ASSERT_TRUE(entradaVisivel()) << nome;
    }
}
