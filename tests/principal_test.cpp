/*
 * Exercises the running main window against a small test installation: its three selection
 * buttons, shared drop-down list, option buttons, window modes, exit question and accessibility
 * names. The fixture writes the installation from an SQL script, starts the application on it and
 * takes the window, and most tests look up controls by object name. A selection button opens the
 * one combo box, and emitting its activated signal stands for a tap, after which captions, enabled
 * states and the session's selection are compared. A click that raises a question does not return
 * until it is answered, so the answer has to be armed on a timer first.
 */
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "app/KiroApplication.h"
#include "app/LayoutPrincipal.h"
#include "app/ServicosInicio.h"
#include "app/TfrmPrincipal.h"
#include "data/TvBdDiag.h"
#include "support/Globais.h"
#include "support/TBotaoImagem.h"
#include "support/Toque.h"
#include "support/TratadorErros.h"
#include "tests/AlvosToque.h"
#include "tests/ArranqueTeste.h"

namespace
{
// Each row that must not show up differs from a visible one in what should exclude it: maker 3,
// model 12 and system 103 carry 'N','S' instead of 'S','N', maker 4 belongs to company 1, and one
// association is not a number. Model 20 has system 103 alone, so its system list has nothing to
// offer. Changing a group number here changes the expected option vectors further down.
const char *kSelecaoSql = R"(
INSERT INTO assoc_empresa_montadora VALUES (0, '1'), (0, '2'), (0, '3'), (1, '4'), (0, '1);DROP');
INSERT INTO MONTADORAS VALUES (1, 'alfa motores', 'S', 'N'), (2, 'Beta', 'S', 'N'),
  (3, 'Gama', 'N', 'S'), (4, 'Delta', 'S', 'N');
INSERT INTO MODELOS VALUES (1, 10, 'Sedã', 'S', 'N'), (1, 11, 'Hatch', 'S', 'N'),
  (1, 12, 'Oculto', 'N', 'S'), (2, 20, 'Vazio', 'S', 'N');
INSERT INTO SISTEMAS VALUES (100, 'Injeção{A}', 'S', 'N', 'G'), (101, '{B}Ignição', 'S', 'N', 'G'),
  (102, 'Diesel EDC', 'S', 'N', 'd'), (103, 'Airbag', 'N', 'S', 'G');
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ano_de, ano_ate, ID_CARACTERISTICA,
  ID_GRUPO_COMPONENTES, id_grupo_ee, id_grupo_info_falhas, CODIGO_GRUPO_FALHAS, USA_FALHAS_GENERICAS,
  ID_GRUPO_SINTOMAS, id_grupo_terminais_sinais, ID_GRUPO_VERIFICACOES, CODIGO_GRUPO_PARAMETROS,
  CODIGO_GRUPO_VISUALGRAPH, CODIGO_GRUPO_ATUADORES, CODIGO_GRUPO_AJUSTES, local_conect, codigo_modelo_diag)
VALUES (10, 100, '1997', '--', 5, 0, 0, 7, 0, 0, 3, 4, 0, 1, 2, 3, 4, '1-3', 9),
  (10, 101, '--', '2005', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', 0),
  (10, 102, '2001', '2005', 6, 8, 17, 9, 5, 0, 0, 0, 12, 0, 0, 0, 0, '+', 1),
  (10, 103, '2001', '2005', 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, '', 0),
  (20, 103, '2001', '2005', 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, '', 0);
)";

// The order fixes the meaning of the vectors opcoesHabilitadas returns: index 1 is btnFalhas and
// index 4 is btnCaracteristicas. Reordering the names breaks the expected vectors.
const char *const kOpcoes[] = {"btnEsquema",         "btnFalhas",       "btnConectores", "btnComponentes",
                               "btnCaracteristicas", "btnVerificacoes", "btnSintomas",   "btnSinais"};

// Answers the next message dialog by pressing the button named after the answer. The timer
// dies with contexto, so it never fires into the next test.
void responderDialogo(QObject *contexto, int resposta)
{
    // Must be started before the action that asks, since that action blocks; the timer then fires
    // inside the dialog's own event loop. If no dialog is visible after 50 ms, nothing is pressed.
    QTimer::singleShot(50, contexto, [resposta] {
        // 6 presses the yes button and any other value the no button; the tests pass 7 for no.
        const char *nome = resposta == 6 ? "btnSim" : "btnNao";
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "dlgMensagem" && w->isVisible())
                if (auto *b = w->findChild<QPushButton *>(nome)) {
                    // The click may close the dialog, so the search ends here instead of going on
                    // through a list of widgets that may be gone.
                    b->click();
                    return;
                }
    });
}

// Gives each test a fresh installation and a started application, with the main window already
// shown. The helpers open lists and tap entries the way a user would, so tests read as sequences
// of choices.
class Principal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body but TearDown still runs; resetting the empty
        // pointer is then harmless.
        ASSERT_TRUE(inst.valido());
        QImage glifo(48, 48, QImage::Format_RGB32);
        glifo.fill(Qt::blue);
        QDir(inst.pasta()).mkpath("glyph");
        // The picture of the exit question. UnreadableExitPictureStillLetsTheProgramClose
        // overwrites this same file, so the two paths must agree.
        ASSERT_TRUE(glifo.save(inst.pasta() + "glyph/confirma_48.bmp"));
        arranque = std::make_unique<ArranqueTeste>(inst);
        janela = JanelaPrincipal();
        ASSERT_TRUE(janela->Mostrado());
    }
    void TearDown() override { arranque.reset(); }
    // Matches both type and object name, so labels, panels and the combo box need the template
    // argument. A miss is reported under its name and yields null.
    template <class T = TBotaoImagem> T *controle(const char *nome) const
    {
        T *w = janela->findChild<T *>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QComboBox *lista() const { return controle<QComboBox>("scbSelecao"); }
    // Taps entry k of the list shown, as the list's own tap does.
    void tocar(int k)
    {
        // The popup is closed before the signal goes out. Emitting activated directly runs the
        // window's handler without moving the combo box's current index.
        lista()->hidePopup();
        emit lista()->activated(k);
    }
    // Opens the list of botao and taps entry k, or the entry that reads texto.
    void escolher(const char *botao, int k)
    {
        controle(botao)->click();
        tocar(k);
    }
    void escolher(const char *botao, const QString &texto)
    {
        // The click fills the list, so the text can only be looked up afterwards.
        controle(botao)->click();
        const int k = indiceDe(texto);
        // Entries 0 and 1 are the fixed "VOLTAR" and the empty one, so a real entry starts at 2,
        // and a text not found gives -1. The assertion leaves this helper only; the calling test
        // goes on.
        ASSERT_GE(k, 2) << texto.toStdString();
        tocar(k);
    }
    // findText compares exactly and with case, so the text must be given as displayed: "SEDÃ", not
    // the "Sedã" of the table.
    int indiceDe(const QString &texto) const { return lista()->findText(texto); }
    std::vector<bool> opcoesHabilitadas() const
    {
        std::vector<bool> r;
        for (const char *nome : kOpcoes)
            r.push_back(controle(nome)->isEnabled());
        return r;
    }

    // Declared before arranque, which is built from it: members are destroyed in reverse order, so
    // the installation outlives the application using it.
    InstalacaoTeste inst{kSelecaoSql};
    std::unique_ptr<ArranqueTeste> arranque;
    TfrmPrincipal *janela = nullptr;
};
} // namespace

TEST_F(Principal, StartsWithOnlyTheAutomakerButtonEnabled)
{
    EXPECT_TRUE(controle("smbMontadora")->isEnabled());
    EXPECT_FALSE(controle("smbModelo")->isEnabled());
    EXPECT_FALSE(controle("smbSistema")->isEnabled());
    for (const char *nome : kOpcoes)
        EXPECT_FALSE(controle(nome)->isEnabled()) << nome;
    // The starting caption is in mixed case; after a choice is undone the button reads
    // "MONTADORAS", in capitals.
    EXPECT_EQ(controle("smbMontadora")->text(), "Montadoras");
    EXPECT_EQ(controle<QLabel>("lblTitulo")->text(), "KIRO");
    EXPECT_TRUE(controle<QLabel>("lblVersao")->text().startsWith("Ver. 1.0.0.1 - SP 120"));
}

TEST_F(Principal, LayoutFollowsTheWindowModes)
{
    janela->resize(1024, 768);
    // Nine buttons with 5 pixel gaps share the width: (1024 - 50) / 9 = 108, so the eighth starts
    // at 5 + 7 * 113 = 796.
    EXPECT_EQ(controle("btnSinais")->geometry(), QRect(796, 6, 108, 89));
    EXPECT_EQ(controle("smbSistema")->x(), 684);
    EXPECT_EQ(controle<QLabel>("imgLogo")->geometry(), QRect(823, 0, 200, 64));
    EXPECT_EQ(controle<QWidget>("pnlMenuBottom")->height(), 100);
    // The button sits 8 pixels left of the logo, and its 56 pixels with 4 above and 4 below fill
    // the logo's height of 64.
    EXPECT_EQ(controle("smbModo")->geometry(), QRect(823 - 8 - 56, 4, 56, 56));

    // Standing up, the nine buttons keep their landscape width in two rows.
    janela->resize(600, 1024);
    // Five columns now: (600 - 30) / 5 = 114. The second row starts at 6 + 89 + 5 = 100, and
    // btnClose takes the fifth column at 5 + 4 * 119 = 481, although its row holds only four
    // buttons.
    EXPECT_EQ(controle("btnEsquema")->geometry(), QRect(5, 6, 114, 89));
    EXPECT_EQ(controle("btnVerificacoes")->geometry(), QRect(5, 100, 114, 89));
    EXPECT_EQ(controle("btnClose")->geometry(), QRect(481, 100, 114, 89));
    EXPECT_EQ(controle("smbModelo")->geometry().width(), 189);
    EXPECT_EQ(controle<QWidget>("pnlMenuBottom")->height(), 194);
    for (TBotaoImagem *b : controle<QWidget>("pnlMenuBottom")->findChildren<TBotaoImagem *>())
        EXPECT_TRUE(controle<QWidget>("pnlMenuBottom")->rect().contains(b->geometry()))
            << b->objectName().toStdString();
    EXPECT_TRUE(controle<QWidget>("pnlTopo")->rect().contains(controle("smbModo")->geometry()));
}

// Every control of the frame a finger's size and apart from the others: at the design size, wider,
// standing up, and in the modes cut to a small screen.
TEST_F(Principal, NoControlOfTheFrameIsSmallerThanAFingerOrOverAnother)
{
    // 600x600 and 1024x600 are what the two fixed modes come to on a screen 600 high.
    for (const QSize tamanho :
         {QSize(1024, 768), QSize(1365, 768), QSize(600, 1024), QSize(600, 600), QSize(1024, 600)}) {
        janela->resize(tamanho);
        EXPECT_EQ(AlvosPequenos(janela), QStringList()) << tamanho.width() << "x" << tamanho.height();
        EXPECT_EQ(AlvosSobrepostos(janela), QStringList()) << tamanho.width() << "x" << tamanho.height();
    }
    // The drop-down list of the selection, open, with its entries.
    controle("smbMontadora")->click();
    auto *lista = janela->findChild<QComboBox *>("scbSelecao");
    ASSERT_TRUE(lista->view()->isVisible());
    // The open list lives in a top-level window of its own, so checking the main window does not
    // cover it; the walk starts from the view's window.
    EXPECT_EQ(AlvosPequenos(lista->view()->window()), QStringList());
    lista->hidePopup();
}

TEST_F(Principal, TheWindowModesAreOfferedToAFingerAndStayOnTheScreen)
{
    // The title bar's button opens the modes' menu, whose entries a finger can hit.
    controle("smbModo")->click();
    auto *menu = janela->findChild<QMenu *>("PopupMenu1");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    for (QAction *a : menu->actions())
        EXPECT_GE(menu->actionGeometry(a).height(), Toque::LadoMinimo) << a->text().toStdString();
    menu->hide();

    const QRect tela = janela->screen()->availableGeometry();
    const struct {
        const char *acao;
        QSize pedida;
    } modos[] = {{"V1", {600, 1024}}, {"H1", {1024, 600}}};
    for (const auto &m : modos) {
        janela->findChild<QAction *>(m.acao)->trigger();
        // boundedTo takes the smaller width and the smaller height separately, so the expectation
        // holds on whatever screen the test runs.
        EXPECT_EQ(janela->size(), m.pedida.boundedTo(tela.size())) << m.acao;
        EXPECT_TRUE(tela.contains(janela->geometry())) << m.acao;
    }
    // Fixed screen rectangles make the cut independent of the real screen: 1024 of height comes
    // down to 768 while the width of 600 stays.
    EXPECT_EQ(LayoutPrincipal::janelaDoModo({600, 1024}, QRect(0, 0, 1024, 768)), QRect(0, 0, 600, 768));
    EXPECT_EQ(LayoutPrincipal::janelaDoModo({1024, 600}, QRect(0, 0, 1920, 1080)), QRect(0, 0, 1024, 600));
    janela->findChild<QAction *>("Desk1")->trigger();
}

TEST_F(Principal, MissingLogoStillPlacesTheButtons)
{
    // The test installation has no png folder at all.
    janela->resize(800, 600);
    EXPECT_TRUE(controle<QLabel>("imgLogo")->pixmap().isNull());
    EXPECT_EQ(controle("btnEsquema")->geometry(), QRect(5, 6, (800 - 30) / 5, 89)); // two rows at 800
}

// Works without the fixture, because there the window has already been shown. The background jobs
// and the context are declared first so that they outlive the window that uses them.
TEST(PrincipalAntesDeMostrar, ResizeBeforeTheFirstShowLaysNothingOut)
{
    TTrabalhosFundo trabalhos;
    TContexto contexto;
    TfrmPrincipal janela(contexto, trabalhos);
    auto *falhas = janela.findChild<QWidget *>("btnFalhas");
    ASSERT_NE(falhas, nullptr);
    const QRect antes = falhas->geometry();
    // Qt holds back the resize event of a hidden widget until it is shown, so the buttons must
    // still be where construction put them.
    janela.resize(1024, 768);
    EXPECT_EQ(falhas->geometry(), antes);
}

TEST_F(Principal, CtrlQAsksTheExitQuestionWhateverOtherModifiers)
{
    struct Caso {
        Qt::KeyboardModifiers mods;
        bool pergunta;
    };
    // Shift or Alt on top of Ctrl must still ask; Q alone is the control case that must not.
    for (const Caso c : {Caso{Qt::ControlModifier, true}, Caso{Qt::ControlModifier | Qt::ShiftModifier, true},
                         Caso{Qt::ControlModifier | Qt::AltModifier, true}, Caso{Qt::NoModifier, false}}) {
        bool perguntou = false;
        // Looks at 30 ms, before the 50 ms timer answers and closes the dialog; swapping the two
        // delays would make the question go unseen. It writes to a local by reference, so the wait
        // below must outlast it.
        QTimer::singleShot(30, janela, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == "dlgMensagem" && w->isVisible())
                    perguntou = true;
        });
        // The answer is no, which keeps the window open for the next case.
        responderDialogo(janela, 7);
        // A shortcut acts in the active window, which the last question's dialog has just left.
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
        // Sent to a child button, not to the window itself, so the shortcut has to work from
        // wherever the focus is inside the window.
        QTest::keyClick(controle("smbMontadora"), Qt::Key_Q, c.mods);
        QTest::qWait(100); // both timers are due by then, asked or not
        EXPECT_EQ(perguntou, c.pergunta) << int(c.mods);
        EXPECT_TRUE(janela->isVisible());
    }
}

// Ctrl+Q belongs to the main window: in a window laid over it (a detail) or in a dialog it opened,
// the key asks nothing, so no answer there can close the window that owns what is open.
TEST_F(Principal, CtrlQElsewhereThanTheMainWindowAsksNothing)
{
    // Qt::Window makes it a top-level window in spite of its parent, so it can become the active
    // one in place of the main window.
    QWidget detalhe(janela, Qt::Window | Qt::FramelessWindowHint);
    detalhe.resize(400, 300);
    QDialog modal(janela);
    for (QWidget *outra : {&detalhe, static_cast<QWidget *>(&modal)}) {
        bool perguntou = false;
        QTimer::singleShot(30, janela, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == "dlgMensagem" && w->isVisible())
                    perguntou = true;
        });
        // Answers yes on purpose: were the question asked here, the main window would close and
        // the visibility check below would fail as well.
        responderDialogo(janela, 6);
        outra->show();
        outra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(outra));
        QTest::keyClick(outra, Qt::Key_Q, Qt::ControlModifier);
        QTest::qWait(100);
        EXPECT_FALSE(perguntou) << outra->metaObject()->className();
        EXPECT_TRUE(janela->isVisible());
        outra->hide();
    }
}

TEST_F(Principal, AutomakerListHoldsReleasedMakersOfCompanyZeroOnly)
{
    controle("smbMontadora")->click();
    QStringList entradas;
    for (int i = 0; i < lista()->count(); ++i)
        entradas << lista()->itemText(i);
    // Company 0 is linked to makers 1, 2 and 3; maker 3 drops out as not released, and the
    // non-numeric link adds nothing and does not spoil the query. Names are shown in capitals.
    EXPECT_EQ(entradas, QStringList({"VOLTAR", "", "ALFA MOTORES", "BETA"}));
    EXPECT_TRUE(lista()->isVisible());
    EXPECT_EQ(janela->Telas().Sessao().ListaEmExibicao(), TTipoLista::Montadora);
    // While a list is open only the characteristics option is available.
    EXPECT_EQ(opcoesHabilitadas(),
              std::vector<bool>({false, false, false, false, true, false, false, false}));
    lista()->hidePopup();
}

TEST_F(Principal, ChoosingDownToASystemFillsTheSelectionAndTheOptions)
{
    escolher("smbMontadora", 2);
    EXPECT_EQ(ArranqueTeste::Atual().contexto().sessao.Selecao().Montadora().Codigo(), 1);
    EXPECT_EQ(controle("smbMontadora")->text(), "ALFA MOTORES");
    EXPECT_TRUE(controle("smbModelo")->isEnabled());
    EXPECT_FALSE(lista()->isVisible());

    controle("smbModelo")->click();
    EXPECT_EQ(lista()->currentIndex(), 0); // "Voltar" is current in the model list
    tocar(indiceDe("SEDÃ"));
    EXPECT_EQ(ArranqueTeste::Atual().contexto().sessao.Selecao().Modelo().Codigo(), 10);
    EXPECT_EQ(ArranqueTeste::Atual().contexto().sessao.Selecao().Modelo().Nome(), "SEDÃ");

    controle("smbSistema")->click();
    // The name is cut at the brace and the years are added: '1997' with '--' reads "(1997 ->)",
    // and '--' with '2005' reads "(-> - 2005)". '{B}Ignição' therefore leaves only the years after
    // a space.
    EXPECT_GE(indiceDe("INJEÇÃO (1997 ->)"), 2);
    EXPECT_GE(indiceDe(" (-> - 2005)"), 2); // a name that begins with a brace
    // Airbag is linked to this model with valid years, so only its release flag keeps it out.
    EXPECT_EQ(indiceDe("AIRBAG (2001 - 2005)"), -1);
    tocar(indiceDe("INJEÇÃO (1997 ->)"));
    // A reference into the session's selection, not a copy; the next choice changes what it shows,
    // so it is read before another system is picked.
    const TSistema &s = ArranqueTeste::Atual().contexto().sessao.Selecao().Sistema();
    EXPECT_EQ(s.Codigo(), 100);
    EXPECT_EQ(s.Nome(), "INJEÇÃO (1997 ->)");
    EXPECT_FALSE(s.DieselPesado());
    EXPECT_EQ(s.id_caracteristica(), 5);
    EXPECT_EQ(s.id_grupo_info_falhas(), 7);
    EXPECT_EQ(s.codigo_grupo_parametros(), 1);
    EXPECT_EQ(s.codigo_grupo_ajustes(), 4);
    EXPECT_EQ(s.local_conect(), "1-3");
    EXPECT_EQ(controle("smbSistema")->text(), "INJEÇÃO (1997 ->)");
    // Fault group 0 with an info group keeps the faults off.
    EXPECT_EQ(opcoesHabilitadas(), std::vector<bool>({false, false, true, false, true, false, true, true}));

    escolher("smbSistema", "DIESEL EDC (2001 - 2005)");
    // The table holds a lower-case 'd' for this system, so the diesel flag must not depend on
    // case.
    EXPECT_TRUE(ArranqueTeste::Atual().contexto().sessao.Selecao().Sistema().DieselPesado());
    // System 102 is the opposite case: wiring 17, faults 5, components 8 and checks 12 are set,
    // while the symptom and signal groups are 0.
    EXPECT_EQ(opcoesHabilitadas(), std::vector<bool>({true, true, true, true, true, true, false, false}));
}

TEST_F(Principal, GoingBackUndoesOnlyTheLevelOfTheList)
{
    escolher("smbMontadora", 2);
    escolher("smbModelo", "SEDÃ");
    escolher("smbSistema", "INJEÇÃO (1997 ->)");

    escolher("smbSistema", 0); // "Voltar" in the system list keeps the model
    // Whether a system is chosen is a separate state from the record: the old group numbers can
    // still be read, so callers must ask IsSistema before relying on them.
    EXPECT_FALSE(ArranqueTeste::Atual().contexto().sessao.Selecao().IsSistema());
    EXPECT_EQ(ArranqueTeste::Atual().contexto().sessao.Selecao().Modelo().Codigo(), 10);
    EXPECT_EQ(controle("smbSistema")->text(), "SISTEMAS");
    EXPECT_EQ(opcoesHabilitadas(),
              std::vector<bool>({false, false, false, false, true, false, false, false}));
    EXPECT_EQ(ArranqueTeste::Atual().contexto().sessao.Selecao().Sistema().id_grupo_info_falhas(),
              7); // kept from the last system

    escolher("smbModelo", 1); // the empty entry acts as "Voltar"
    EXPECT_FALSE(ArranqueTeste::Atual().contexto().sessao.Selecao().IsModelo());
    EXPECT_EQ(ArranqueTeste::Atual().contexto().sessao.Selecao().Montadora().Codigo(), 1);
    EXPECT_EQ(controle("smbModelo")->text(), "MODELOS");
    EXPECT_FALSE(controle("smbSistema")->isEnabled());

    escolher("smbMontadora", 0);
    // -1 is the code of no automaker.
    EXPECT_EQ(ArranqueTeste::Atual().contexto().sessao.Selecao().Montadora().Codigo(), -1);
    EXPECT_EQ(controle("smbMontadora")->text(), "MONTADORAS");
    EXPECT_FALSE(controle("smbModelo")->isEnabled());
}

TEST_F(Principal, NewAutomakerAfterASystemKeepsTheOptionsOff)
{
    escolher("smbMontadora", 2);
    escolher("smbModelo", "SEDÃ");
    escolher("smbSistema", "DIESEL EDC (2001 - 2005)");
    // Entry 3 is "BETA". The diesel system had six options on, so any left on here would belong to
    // a vehicle no longer chosen.
    escolher("smbMontadora", 3);
    EXPECT_EQ(ArranqueTeste::Atual().contexto().sessao.Selecao().Montadora().Nome(), "BETA");
    EXPECT_FALSE(ArranqueTeste::Atual().contexto().sessao.Selecao().IsSistema());
    EXPECT_EQ(opcoesHabilitadas(),
              std::vector<bool>({false, false, false, false, true, false, false, false}));
    EXPECT_EQ(controle("smbSistema")->text(), "SISTEMAS");
}

TEST_F(Principal, ModelWithoutReleasedSystemListsTheFixedEntriesOnly)
{
    escolher("smbMontadora", 3);
    escolher("smbModelo", "VAZIO");
    controle("smbSistema")->click();
    // Only "VOLTAR" and the empty entry: system 103, the one this model has, is not released.
    EXPECT_EQ(lista()->count(), 2);
    lista()->hidePopup();
}

TEST_F(Principal, DismissingTheListChangesNothing)
{
    escolher("smbMontadora", 2);
    controle("smbModelo")->click();
    // Hiding the popup emits no activated signal, and opening a list by itself must not clear the
    // level it belongs to.
    lista()->hidePopup();
    EXPECT_EQ(ArranqueTeste::Atual().contexto().sessao.Selecao().Montadora().Codigo(), 1);
    EXPECT_FALSE(ArranqueTeste::Atual().contexto().sessao.Selecao().IsModelo());
    EXPECT_EQ(controle("smbMontadora")->text(), "ALFA MOTORES");
    EXPECT_EQ(controle("smbModelo")->text(), "MODELOS");
}

TEST_F(Principal, FailedListLeavesTheSelectionAndALaterListWorks)
{
    escolher("smbMontadora", 2);
    {
        // Collects error messages while it is in scope, so the failure can be counted; the braces
        // end the collecting before the list is opened again.
        TratadorErros::MensagensGuardadas erros;
        // The model list of an automaker table that vanished: the statement fails.
        ArranqueTeste::Atual().contexto().banco.close();
        // Queued so that the click runs from the event loop, as a real one does, instead of
        // directly on the test's own call stack. The processEvents call delivers it.
        QMetaObject::invokeMethod(controle("smbModelo"), "click", Qt::QueuedConnection);
        QApplication::processEvents();
        EXPECT_EQ(erros.mensagens().size(), 1);
        EXPECT_EQ(ArranqueTeste::Atual().contexto().sessao.Selecao().Montadora().Codigo(), 1);
        // The session still reports the last list that opened successfully; the failed one must
        // not replace it.
        EXPECT_EQ(janela->Telas().Sessao().ListaEmExibicao(), TTipoLista::Montadora);
    }
    ArranqueTeste::Atual().contexto().banco.Conectar();
    controle("smbModelo")->click();
    EXPECT_EQ(janela->Telas().Sessao().ListaEmExibicao(), TTipoLista::Modelo);
    // Two fixed entries plus "SEDÃ" and "HATCH"; "Oculto" is not released.
    EXPECT_EQ(lista()->count(), 4);
    lista()->hidePopup();
}

TEST_F(Principal, AnsweringNoLeavesEverythingAsItWas)
{
    escolher("smbMontadora", 2);
    // Both answers are tried on the same window: no must leave it and the selection untouched,
    // then yes must close it, which shows that the button really leads to the exit.
    responderDialogo(janela, 7);
    controle("btnClose")->click();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(ArranqueTeste::Atual().contexto().sessao.Selecao().Montadora().Codigo(), 1);
    responderDialogo(janela, 6);
    controle("btnClose")->click();
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(Principal, ControlsAreReadableThroughAccessibility)
{
    struct Caso {
        QWidget *controle;
        QAccessible::Role papel;
        QString nome;
        bool habilitado;
    };
    for (const Caso &c : {Caso{controle("smbMontadora"), QAccessible::Button, "Montadoras", true},
                          Caso{controle("smbModelo"), QAccessible::Button, "Modelos", false},
                          Caso{controle("btnFalhas"), QAccessible::Button, "Falhas", false},
                          Caso{controle("btnClose"), QAccessible::Button, "Fechar", true}}) {
        // Asks for what an assistive tool would see. Its state carries a disabled flag, hence the
        // negation when it is compared with the enabled value expected.
        QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(c.controle);
        ASSERT_NE(ai, nullptr);
        EXPECT_EQ(ai->role(), c.papel);
        EXPECT_EQ(ai->text(QAccessible::Name), c.nome);
        EXPECT_EQ(!ai->state().disabled, c.habilitado) << c.nome.toStdString();
    }
}

TEST_F(Principal, FailedSystemChoiceHidesTheListAndKeepsTheSelection)
{
    escolher("smbMontadora", 2);
    escolher("smbModelo", "SEDÃ");
    controle("smbSistema")->click();
    // The index is taken while the list is still open and filled; the connection is closed only
    // afterwards, so the failure falls on the choice and not on the list.
    const int k = indiceDe("DIESEL EDC (2001 - 2005)");
    ASSERT_GE(k, 2);
    TratadorErros::MensagensGuardadas erros;
    ArranqueTeste::Atual().contexto().banco.close(); // the diesel flag cannot be read
    // The handler runs directly inside the emit, so an exception leaving it would reach this line;
    // it must end as one stored message instead.
    EXPECT_NO_THROW(tocar(k));
    ArranqueTeste::Atual().contexto().banco.Conectar();
    EXPECT_EQ(erros.mensagens().size(), 1);
    EXPECT_FALSE(lista()->isVisible());
    EXPECT_FALSE(ArranqueTeste::Atual().contexto().sessao.Selecao().IsSistema());
    EXPECT_EQ(controle("smbSistema")->text(), "SISTEMAS");
}

TEST_F(Principal, DismissedListCannotBeWorkedFromTheKeyboard)
{
    escolher("smbMontadora", 2);
    controle("smbModelo")->click();
    lista()->hidePopup(); // dismissed without a choice
    controle("smbModelo")->setFocus();
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Left}) {
        // Follows the focus wherever the previous key took it, falling back to the model button
        // when no widget has it.
        QWidget *foco = QApplication::focusWidget() ? QApplication::focusWidget() : controle("smbModelo");
        QTest::keyClick(foco, k);
        EXPECT_NE(QApplication::focusWidget(), lista()) << k;
    }
    // Even keys and a wheel notch sent straight to the combo box must choose nothing; a plain
    // combo box would change its entry on them.
    for (Qt::Key k : {Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Return})
        QTest::keyClick(lista(), k);
    QWheelEvent roda(QPointF(5, 5), QPointF(5, 5), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(lista(), &roda);
    EXPECT_EQ(lista()->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(ArranqueTeste::Atual().contexto().sessao.Selecao().IsModelo());
    EXPECT_EQ(ArranqueTeste::Atual().contexto().sessao.Selecao().Montadora().Codigo(), 1);
    EXPECT_EQ(controle("smbModelo")->text(), "MODELOS");
}

TEST_F(Principal, CtrlQWorksWhileASelectionListIsOpen)
{
    controle("smbMontadora")->click();
    ASSERT_TRUE(lista()->view()->isVisible());
    responderDialogo(janela, 6);
    // The open list is a window of its own and gets the keys, so the key is sent to its view. The
    // question must still come up, with the list closed first.
    QTest::keyClick(lista()->view(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(lista()->view()->isVisible());
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(Principal, UnreadableExitPictureStillLetsTheProgramClose)
{
    QFile glifo(inst.pasta() + "glyph/confirma_48.bmp");
    // Replaced after startup and still present, so it is reading the picture that fails, not
    // finding the file.
    ASSERT_TRUE(glifo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    glifo.write("not a picture");
    glifo.close();
    TratadorErros::MensagensGuardadas erros;
    // Starts false and turns true only if the dialog is up and has no picture label, so one flag
    // proves both that the question was asked and that it came without a picture.
    bool semFigura = false;
    QTimer::singleShot(30, janela, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "dlgMensagem" && w->isVisible())
                semFigura = w->findChild<QLabel *>("imgMensagem") == nullptr;
    });
    responderDialogo(janela, 6);
    controle("btnClose")->click();
    EXPECT_TRUE(semFigura);
    EXPECT_TRUE(erros.mensagens().isEmpty());
    EXPECT_FALSE(janela->isVisible());
}

// One arrangement on the whole bar, the picture above its caption, and every caption at its size:
// at the design width, wider, and standing up (two rows).
TEST_F(Principal, OptionCaptionsKeepTheirSizeAndOneArrangementAndStayClearOfTheirPictures)
{
    for (const int W : {1024, 1280, 1366, 1920, 600}) {
        janela->resize(W, W < 768 ? 1024 : 768);
        for (QPushButton *botao :
             janela->findChild<QWidget *>("pnlMenuBottom")->findChildren<QPushButton *>()) {
            // A plain push button on the bar would make the cast null and stop the test, so each
            // button there must be a TBotaoImagem.
            auto *b = qobject_cast<TBotaoImagem *>(botao);
            ASSERT_NE(b, nullptr);
            const TBotaoImagem::Arranjo a = b->arranjo();
            EXPECT_EQ(a.posicao, TBotaoImagem::PosicaoImagem::Acima) << W << " " << b->text().toStdString();
            // The arrangement may choose its own font; equal pixel sizes show that the caption was
            // not shrunk to fit, even at the narrowest buttons.
            EXPECT_EQ(a.fonte.pixelSize(), b->font().pixelSize()) << W << " " << b->text().toStdString();
            EXPECT_FALSE(a.lugarImagem.intersects(a.areaTexto)) << W << " " << b->text().toStdString();
            EXPECT_TRUE(b->rect().contains(a.areaTexto)) << W << " " << b->text().toStdString();
        }
    }
}
