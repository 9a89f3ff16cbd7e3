/*
 * Drives the main window through the choice of automaker, model and system, then checks which
 * viewer an option button opens, where it is parented and what it holds. The fixture starts the
 * application on a database filled from kSql and diverts error messages to gErros. Tests that need
 * a missing table drop it just before the step that reads it, and queue that step so the error
 * reaches the diverted handler. The selection steps must run in order, since the option buttons
 * act on the chosen system.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "app/KiroApplication.h"
#include "app/TfrmPrincipal.h"
#include "player/TSwfPlayer.h"
#include "support/TBotaoImagem.h"
#include "tests/ArranqueTeste.h"
#include "viewers/TfrmAdaptador.h"
#include "viewers/TfrmComponentes.h"
#include "viewers/TfrmConectores.h"
#include "viewers/TfrmDetalheComponente.h"
#include "viewers/TfrmLocalizacao.h"

namespace
{
// The component rows are inserted as kinds 2, 1, X so that the list test proves sorting and not
// insertion order. System 100 is linked to adapters 11 and 13, system 700 to 15 alone; adapter 76
// exists but is linked to neither.
const char *kSql = R"(
INSERT INTO assoc_empresa_montadora VALUES (0, '1');
INSERT INTO MONTADORAS VALUES (1, 'Aurora', 'S', 'N');
INSERT INTO MODELOS VALUES (1, 10, 'Brisa', 'S', 'N');
INSERT INTO SISTEMAS VALUES (100, 'Injeção', 'S', 'N', 'G'), (700, 'Painel', 'S', 'N', 'G');
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ano_de, ano_ate, ID_GRUPO_COMPONENTES,
  local_conect, codigo_modelo_diag)
VALUES (10, 100, '1997', '--', 22, '1-3', 9), (10, 700, '2003', '--', 23, '10', 3);
INSERT INTO programacao_modelo_sistema VALUES (10, 100, 11), (10, 100, 13), (10, 700, 15);
INSERT INTO adaptadores VALUES (11, 'Cabo A', 'cabo_a.png', 'P01'), (13, 'Cabo B', '', 'P02'),
  (15, 'Cabo 20', '', 'P04'), (76, 'Painel', '', 'P76');
INSERT INTO COMPONENTES VALUES
  (22, '2', 'Sensor de rotação', 'Indutivo', '', '', '', 's.swf', 'vf.swf', 'Meça'),
  (22, '1', 'Injetor', 'Bico', '', 'v.swf', '', '', 'vi.swf', 'Resistência'),
  (22, 'X', 'Unidade', 'Controla', '', '', '', '', '', '');
)";

// The handler installed by SetUp captures nothing, so its messages are kept at file scope. The
// list outlives a single test and has to be cleared before the next.
QStringList gErros;

// coloridos() reports names in this order, so expected lists with several buttons must follow it.
const char *const kOpcoes[] = {"btnEsquema",         "btnFalhas",       "btnConectores", "btnComponentes",
                               "btnCaracteristicas", "btnVerificacoes", "btnSintomas",   "btnSinais"};

class CarregadoresComponentes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, but TearDown still runs.
        ASSERT_TRUE(inst.valido());
        TSwfPlayer::desligarMotor(true);
        gErros.clear();
        // Installed before the application starts, so errors raised during start-up are recorded
        // too. The returned handler is kept for TearDown to put back.
        exibidorAnterior = KiroApplication::definirExibidorErro([](const QString &m) { gErros << m; });
        arranque = std::make_unique<ArranqueTeste>(inst);
        janela = JanelaPrincipal();
        ASSERT_TRUE(janela->Mostrado());
    }
    void TearDown() override
    {
        // The application goes down while the recording handler is still installed; the previous
        // handler returns only afterwards.
        arranque.reset();
        KiroApplication::definirExibidorErro(exibidorAnterior);
    }
    // A tap as the event loop delivers it, so an error travels to the one handler.
    void tocar(const char *nome)
    {
        QMetaObject::invokeMethod(controle(nome), "click", Qt::QueuedConnection);
        QApplication::processEvents();
    }
    template <class T = TBotaoImagem> T *controle(const char *nome) const
    {
        T *w = janela->findChild<T *>(nome);
        // EXPECT is used because ASSERT needs a function that returns void. The name is logged
        // before a null pointer goes back to the caller.
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // Opens the list of botao and taps the entry that reads texto, as the list's own tap does.
    void escolher(const char *botao, const QString &texto)
    {
        controle(botao)->click();
        auto *lista = controle<QComboBox>("scbSelecao");
        const int k = lista->findText(texto);
        // Real entries start at index 2. findText gives -1 for an absent text, so this stops both
        // that case and a match on the two leading rows. The assertion leaves this helper only,
        // and the calling test goes on.
        ASSERT_GE(k, 2) << texto.toStdString();
        lista->hidePopup();
        emit lista->activated(k);
    }
    void escolherSistema(const QString &sistema)
    {
        // Models belong to an automaker and systems are linked to a model, so the three choices
        // cannot be reordered. The list shows names in capitals: 'Aurora' is looked up as AURORA.
        escolher("smbMontadora", "AURORA");
        escolher("smbModelo", "BRISA");
        escolher("smbSistema", sistema);
    }
    // The option buttons whose face is not the normal colour.
    QStringList coloridos() const
    {
        QStringList r;
        for (const char *nome : kOpcoes)
            if (controle(nome)->Cor() != TBotaoImagem::corFacePadrao())
                r << nome;
        return r;
    }
    QWidget *pnlMain() const { return controle<QWidget>("pnlMain"); }

    // Declared before arranque, so the installation is built first and destroyed last, outliving
    // the application that runs on it.
    InstalacaoTeste inst{kSql};
    std::unique_ptr<ArranqueTeste> arranque;
    // QPointer turns null by itself once the window is destroyed, so it cannot dangle after
    // arranque is reset.
    QPointer<TfrmPrincipal> janela;
    KiroApplication::ExibidorErro exibidorAnterior = nullptr;
};
} // namespace

TEST_F(CarregadoresComponentes, ChoosingASystemShowsItsConnectors)
{
    escolherSistema("INJEÇÃO (1997 ->)");
    ASSERT_TRUE(TelaAberta<TfrmConectores>());
    EXPECT_EQ(TelaAberta<TfrmConectores>()->parentWidget(), pnlMain());
    EXPECT_TRUE(TelaAberta<TfrmConectores>()->isVisible());
    // The stored location '1-3' selects the picture whose name ends in 1_3.
    EXPECT_EQ(TelaAberta<TfrmConectores>()->findChild<TfrmLocalizacao *>()->RecursoExibido(),
              ":/LOC_GEN_1_3");
    QStringList adaptadores;
    for (TfrmAdaptador *a : TelaAberta<TfrmConectores>()->findChildren<TfrmAdaptador *>())
        adaptadores << a->objectName();
    // Sorted so that the comparison does not depend on the order in which the children were
    // created.
    adaptadores.sort();
    EXPECT_EQ(adaptadores, QStringList({"adp11", "adp13"}));
    EXPECT_TRUE(coloridos().isEmpty());
    EXPECT_FALSE(controle<QComboBox>("scbSelecao")->isVisible());
}

TEST_F(CarregadoresComponentes, ComponentsButtonListsTheSystemsComponents)
{
    escolherSistema("INJEÇÃO (1997 ->)");
    controle("btnComponentes")->click();
    EXPECT_FALSE(TelaAberta<TfrmConectores>()); // freed before the list is read
    ASSERT_TRUE(TelaAberta<TfrmComponentes>());
    EXPECT_EQ(TelaAberta<TfrmComponentes>()->parentWidget(), pnlMain());
    EXPECT_TRUE(TelaAberta<TfrmComponentes>()->isVisible());
    EXPECT_EQ(TelaAberta<TfrmComponentes>()->geometry(), pnlMain()->rect());
    auto *grade = TelaAberta<TfrmComponentes>()->findChild<QTableWidget *>("stgLista");
    // Fatal on purpose: item() returns null outside the table, and the next lines dereference it.
    ASSERT_EQ(grade->rowCount(), 3);
    // Kind code "1" first, then "2", then the others.
    EXPECT_EQ(grade->item(0, 0)->text(), "Injetor");
    EXPECT_EQ(grade->item(1, 0)->text(), "Sensor de rotação");
    // Kind 'X' is neither 1 nor 2, so its row comes last and its second column reads "Outro".
    EXPECT_EQ(grade->item(2, 1)->text(), "Outro");
    EXPECT_EQ(coloridos(), QStringList({"btnComponentes"}));
    EXPECT_EQ(controle("btnComponentes")->Cor(), TBotaoImagem::corPressionado());
}

TEST_F(CarregadoresComponentes, DetailOpensOverTheListAndTheNextOptionClosesIt)
{
    escolherSistema("INJEÇÃO (1997 ->)");
    controle("btnComponentes")->click();
    ASSERT_TRUE(TelaAberta<TfrmComponentes>());
    TelaAberta<TfrmComponentes>()->findChild<TBotaoImagem *>("smbDetalhes")->click();
    ASSERT_TRUE(TelaAberta<TfrmDetalheComponente>());
    EXPECT_TRUE(TelaAberta<TfrmDetalheComponente>()->isVisible());
    // The detail hangs from the main window and not from the list, so destroying the list would
    // not take it along; the next option has to close it as well.
    EXPECT_EQ(TelaAberta<TfrmDetalheComponente>()->parent(), janela.data());

    controle("btnConectores")->click();
    EXPECT_FALSE(TelaAberta<TfrmDetalheComponente>());
    EXPECT_FALSE(TelaAberta<TfrmComponentes>());
    ASSERT_TRUE(TelaAberta<TfrmConectores>());
    EXPECT_TRUE(TelaAberta<TfrmConectores>()->isVisible());
    EXPECT_TRUE(coloridos().isEmpty()); // the connectors button keeps the normal colour
}

TEST_F(CarregadoresComponentes, InstrumentPanelSystemEndsWithAdapter76)
{
    escolherSistema("PAINEL (2003 ->)");
    ASSERT_TRUE(TelaAberta<TfrmConectores>());
    QStringList adaptadores;
    for (TfrmAdaptador *a : TelaAberta<TfrmConectores>()->findChildren<TfrmAdaptador *>())
        adaptadores << a->objectName();
    // Left unsorted because the order is what is tested: the linked adapter 15 comes first, and 76
    // is added although no row links it to this system.
    EXPECT_EQ(adaptadores, QStringList({"adp15", "adp76"}));
}

TEST_F(CarregadoresComponentes, MissingComponentsTableIsReportedAndTheOtherOptionsWork)
{
    escolherSistema("INJEÇÃO (1997 ->)");
    // Dropped after the system was chosen, so the selection succeeds and the failure belongs to
    // the button press.
    inst.executar("DROP TABLE COMPONENTES");
    tocar("btnComponentes");
    EXPECT_EQ(gErros, QStringList{"A tabela COMPONENTES não existe no banco de dados."});
    EXPECT_FALSE(TelaAberta<TfrmComponentes>());
    tocar("btnConectores");
    ASSERT_TRUE(TelaAberta<TfrmConectores>());
    EXPECT_EQ(TelaAberta<TfrmConectores>()->findChildren<TfrmAdaptador *>().size(), 2);
    // Still the one message from the first press; opening the connectors added none.
    EXPECT_EQ(gErros.size(), 1);
}

TEST_F(CarregadoresComponentes, MissingAdaptersTableStillCompletesTheSystemChoice)
{
    // Choosing a system opens the connectors, which read this table, so the error strikes in the
    // middle of the selection.
    inst.executar("DROP TABLE adaptadores");
    // The choice travels through the event loop, as the list's own tap does.
    controle("smbMontadora")->click();
    auto *lista = controle<QComboBox>("scbSelecao");
    lista->hidePopup();
    emit lista->activated(lista->findText("AURORA"));
    escolher("smbModelo", "BRISA");
    controle("smbSistema")->click();
    lista->hidePopup();
    // Only this last choice is queued, as it is the one that fails. The index is looked up now,
    // while the list holds the systems, and is carried by the queued call.
    QMetaObject::invokeMethod(lista, "activated", Qt::QueuedConnection,
                              Q_ARG(int, lista->findText("INJEÇÃO (1997 ->)")));
    QApplication::processEvents();
    EXPECT_EQ(gErros, QStringList{"A tabela adaptadores não existe no banco de dados."});
    // The failure must not leave the selection half done: the list is put away and the options are
    // enabled.
    EXPECT_FALSE(lista->isVisible());
    EXPECT_TRUE(controle("btnComponentes")->isEnabled());
    tocar("btnComponentes");
    ASSERT_TRUE(TelaAberta<TfrmComponentes>());
    EXPECT_EQ(TelaAberta<TfrmComponentes>()->findChild<QTableWidget *>("stgLista")->rowCount(), 3);
}
