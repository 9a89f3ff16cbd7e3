// The fault, symptom, check and terminal buttons of the main window on a small installation.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/KiroApplication.h"
#include "app/TfrmPrincipal.h"
#include "data/Selecao.h"
#include "player/TSwfPlayer.h"
#include "support/TBotaoImagem.h"
#include "support/Traducao.h"
#include "tests/ArranqueTeste.h"
#include "viewers/TfrmListas.h"

namespace
{
// The association row ties system 1 to its groups: 24 fault details, 21 fault codes, 25 symptoms,
// 26 terminals and 27 checks. Fault 300 is inserted before fault 100 so that the sorting shows,
// and the translations are deliberately uneven across languages 1, 2 and 3.
const char *const Dados = R"SQL(
INSERT INTO assoc_empresa_montadora VALUES (0, '10');
INSERT INTO MONTADORAS VALUES (10, 'Aurora', 'S', 'N');
INSERT INTO MODELOS VALUES (10, 101, 'Brisa', 'S', 'N');
INSERT INTO SISTEMAS VALUES (1, 'INJEÇÃO', 'S', 'N', 'G');
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ano_de, ano_ate, ID_CARACTERISTICA,
  ID_GRUPO_COMPONENTES, id_grupo_ee, id_grupo_info_falhas, CODIGO_GRUPO_FALHAS, USA_FALHAS_GENERICAS,
  ID_GRUPO_SINTOMAS, id_grupo_terminais_sinais, ID_GRUPO_VERIFICACOES)
  VALUES (101, 1, '1997', '--', 0, 0, 0, 24, 21, 21, 25, 26, 27);
INSERT INTO falhas VALUES (21, 300, 'P0300'), (21, 100, 'P0100');
INSERT INTO traducao_falhas VALUES (21, 300, 1, 'Falha de ignição'), (21, 100, 1, 'Sensor de massa de ar'),
  (21, 300, 3, 'Misfire'), (21, 100, 2, 'Sensor de flujo');
INSERT INTO INFO_FALHAS VALUES (24, 300, 'Texto 300', 'ign.swf');
INSERT INTO SINTOMAS VALUES (25, 'Marcha lenta irregular', 'Verifique');
INSERT INTO VERIFICACOES VALUES (27, 1, 'Tensão', 'Meça', 'v.swf', 'vid.swf', 'Vídeo');
INSERT INTO VERIFICACOES_SINAIS VALUES (27, 1, 'Primeiro', 's1.swf'), (27, 1, 'Segundo', 's2.swf');
INSERT INTO TERMINAIS_SINAIS VALUES (26, '24', 'Massa', 'Sinal 24', 't24.swf');
)SQL";

QStringList gErros;
void anotarErro(const QString &m)
{
    gErros << m;
}

// Holds the installation but does not start the program. Each test creates its own ArranqueTeste,
// so it can change the tables first or use another installation.
class Carregadores : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TSwfPlayer::desligarMotor(true); }
    void SetUp() override
    {
        gErros.clear();
        // In place before any test starts the program, so start-up errors are recorded as well.
        anterior = KiroApplication::definirExibidorErro(anotarErro);
    }
    void TearDown() override
    {
        KiroApplication::definirExibidorErro(anterior);
        // The dispatcher outlives the test, and the language test leaves it on another language,
        // which would change the titles read by whichever test runs next.
        silDispatcher().DefinirIdiomaAtivo(IdiomaPT);
    }
    template <class T = QPushButton> T *controle(const char *nome)
    {
        // Looks in the current main window, so an ArranqueTeste must be alive. A wrong name or
        // type gives null with no report here.
        return JanelaPrincipal()->findChild<T *>(QLatin1String(nome));
    }
    // A press delivered as the event loop delivers it, so an error reaches the top-level handler.
    void pressionar(const char *nome)
    {
        QPushButton *b = controle(nome);
        // ASSERT leaves only this helper, not the calling test, which goes on with its own checks.
        ASSERT_NE(b, nullptr) << nome;
        QMetaObject::invokeMethod(b, &QPushButton::click, Qt::QueuedConnection);
        QApplication::processEvents();
        // Comes after the click has been delivered; tests look at the viewer only once this
        // returns.
        EsperarOpcao();
    }
    void escolher(const char *botao, const QString &texto)
    {
        controle(botao)->click();
        auto *lista = controle<QComboBox>("scbSelecao");
        lista->hidePopup();
        // Matches the whole text with its case, so callers pass names as the list shows them:
        // "AURORA" for the stored 'Aurora'.
        const int k = lista->findText(texto);
        // Real entries start at position 2. The check also catches the -1 that findText returns
        // when nothing matches, before it could be emitted as a choice.
        ASSERT_GE(k, 2) << texto.toStdString();
        emit lista->activated(k);
    }
    void escolherSistema()
    {
        escolher("smbMontadora", "AURORA");
        escolher("smbModelo", "BRISA");
        // The label joins the name with the years: 1997 as the start and '--' as an open end give
        // "(1997 ->)".
        escolher("smbSistema", "INJEÇÃO (1997 ->)");
        // Confirms that the three choices reached the session, since the option buttons work on
        // the system held there.
        ASSERT_TRUE(ArranqueTeste::Atual().contexto().sessao.Selecao().IsSistema());
    }
    QColor cor(const char *nome) { return controle<TBotaoImagem>(nome)->Cor(); }

    InstalacaoTeste inst{Dados};
    KiroApplication::ExibidorErro anterior = nullptr;
};
} // namespace

TEST_F(Carregadores, FaultTitlesFollowTheActiveLanguage)
{
    // Portuguese lists code 100 before 300, the reverse of the insertion. English and Spanish each
    // have one translated fault and show only that one, with no Portuguese filler. IdiomaID has no
    // rows of its own and shows the Portuguese titles.
    const struct {
        TIdioma idioma;
        QStringList titulos;
    } casos[] = {
        {IdiomaPT, {"Sensor de massa de ar", "Falha de ignição"}},
        {IdiomaEN, {"Misfire"}},
        {IdiomaES, {"Sensor de flujo"}},
        {IdiomaID, {"Sensor de massa de ar", "Falha de ignição"}},
    };
    ArranqueTeste arranque(inst);
    escolherSistema();
    for (const auto &c : casos) {
        // Switched with the system already chosen, so the press must read the titles again and not
        // reuse those of the previous language.
        silDispatcher().DefinirIdiomaAtivo(c.idioma);
        pressionar("btnFalhas");
        ASSERT_TRUE(TelaAberta<TfrmListas>()) << c.idioma;
        QStringList titulos;
        for (const TFalha &f : TelaAberta<TfrmListas>()->ListaDeFalhas())
            titulos << f.Titulo;
        EXPECT_EQ(titulos, c.titulos) << c.idioma;
        EXPECT_EQ(TelaAberta<TfrmListas>()->TipoLista(), TTipoInfo::Falhas);
        EXPECT_EQ(TelaAberta<TfrmListas>()->parentWidget(), controle<QWidget>("pnlMain"));
        EXPECT_TRUE(TelaAberta<TfrmListas>()->isVisible());
    }
    EXPECT_TRUE(gErros.isEmpty()) << gErros.join('\n').toStdString();
}

TEST_F(Carregadores, EachButtonOpensItsListAndTakesThePressedColour)
{
    ArranqueTeste arranque(inst);
    escolherSistema();
    const struct {
        const char *botao;
        TTipoInfo tipo;
        size_t tamanho;
    } casos[] = {
        {"btnSintomas", TTipoInfo::Sintomas, 1},
        {"btnVerificacoes", TTipoInfo::Verificacoes, 1},
        {"btnSinais", TTipoInfo::Sinais, 1},
        {"btnFalhas", TTipoInfo::Falhas, 2},
    };
    for (const auto &c : casos) {
        pressionar(c.botao);
        ASSERT_TRUE(TelaAberta<TfrmListas>()) << c.botao;
        EXPECT_EQ(TelaAberta<TfrmListas>()->TipoLista(), c.tipo) << c.botao;
        // Picks the list that belongs to the pressed button; the expected sizes are the row counts
        // of the data, two faults and one of each other kind.
        const size_t n = c.tipo == TTipoInfo::Sintomas ? TelaAberta<TfrmListas>()->ListaDeSintomas().size()
                         : c.tipo == TTipoInfo::Verificacoes
                             ? TelaAberta<TfrmListas>()->ListaVerificacoes().size()
                         : c.tipo == TTipoInfo::Sinais ? TelaAberta<TfrmListas>()->ListaDeTerminais().size()
                                                       : TelaAberta<TfrmListas>()->ListaDeFalhas().size();
        EXPECT_EQ(n, c.tamanho) << c.botao;
        // Exactly one button may carry the pressed colour. btnConectores is never pressed here and
        // so must keep the default throughout.
        for (const char *outro :
             {"btnSintomas", "btnVerificacoes", "btnSinais", "btnFalhas", "btnConectores"})
            EXPECT_EQ(cor(outro),
                      outro == std::string(c.botao) ? QColor(255, 128, 0) : TBotaoImagem::corFacePadrao())
                << c.botao << " " << outro;
    }
    // The last case pressed is btnFalhas, so the checks loaded two presses earlier must be gone.
    EXPECT_EQ(TelaAberta<TfrmListas>()->ListaVerificacoes().size(),
              0u);                                              // each press starts from a fresh viewer
    // Worked through: 33023 is 0x0080FF, whose low byte FF is red, 80 green and 00 blue. The mask
    // drops the alpha byte before comparing.
    EXPECT_EQ(QColor(255, 128, 0).rgb() & 0xFFFFFF, 0xFF8000u); // 33023 read as blue-green-red
    EXPECT_TRUE(gErros.isEmpty()) << gErros.join('\n').toStdString();
}

// A negative system code counts as chosen, so its fault button is offered, but the fault list
// reads nothing for it.
TEST_F(Carregadores, ANegativeSystemCodeOnlyMarksTheFaultButton)
{
    // Built from the common data plus one extra system, and used for the start-up below in place
    // of the fixture's inst.
    const InstalacaoTeste negativo(QString(Dados) + R"SQL(
INSERT INTO SISTEMAS VALUES (-1, 'NEGATIVO', 'S', 'N', 'G');
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ano_de, ano_ate, CODIGO_GRUPO_FALHAS,
  ID_GRUPO_SINTOMAS) VALUES (101, -1, '2000', '--', 21, 25);
)SQL");
    ArranqueTeste arranque(negativo);
    escolher("smbMontadora", "AURORA");
    escolher("smbModelo", "BRISA");
    escolher("smbSistema", "NEGATIVO (2000 ->)");
    // The symptom list is opened first so that there is a viewer which the fault button could
    // wrongly close or replace.
    pressionar("btnSintomas");
    ASSERT_TRUE(TelaAberta<TfrmListas>());
    // A click on a disabled button does nothing, so the checks below would say nothing about the
    // fault loader if this did not hold.
    ASSERT_TRUE(controle("btnFalhas")->isEnabled());
    pressionar("btnFalhas");
    EXPECT_EQ(cor("btnFalhas"), QColor(255, 128, 0));
    EXPECT_EQ(cor("btnSintomas"), TBotaoImagem::corFacePadrao());
    ASSERT_TRUE(TelaAberta<TfrmListas>()); // the symptom list was not closed
    EXPECT_EQ(TelaAberta<TfrmListas>()->TipoLista(), TTipoInfo::Sintomas);
}

TEST_F(Carregadores, MissingTableReportsOnceAndLeavesTheOtherOptionsWorking)
{
    // Dropped before the program starts; start-up and selection must still succeed, and only the
    // fault option needs the table.
    inst.executar("DROP TABLE INFO_FALHAS");
    ArranqueTeste arranque(inst);
    escolherSistema();
    pressionar("btnFalhas");
    ASSERT_EQ(gErros.size(), 1);
    EXPECT_TRUE(gErros[0].contains("INFO_FALHAS", Qt::CaseInsensitive)) << gErros[0].toStdString();
    EXPECT_FALSE(TelaAberta<TfrmListas>());
    // The status window is a top-level widget, not a child of the main window, so it has to be
    // searched for among all of them.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == "dlgStatus" && w->isVisible()) << "the status window stayed up";
    pressionar("btnSintomas");
    ASSERT_TRUE(TelaAberta<TfrmListas>());
    EXPECT_EQ(TelaAberta<TfrmListas>()->ListaDeSintomas().size(), 1u);
    pressionar("btnVerificacoes");
    ASSERT_TRUE(TelaAberta<TfrmListas>());
    ASSERT_EQ(TelaAberta<TfrmListas>()->ListaVerificacoes().size(), 1u);
    // Both signal rows belong to the single check 1, so they end up nested in it and do not add
    // entries to the list.
    EXPECT_EQ(TelaAberta<TfrmListas>()->ListaVerificacoes()[0].Sinais.size(), 2u);
    // Still the one error from the fault button: the two later presses added none.
    EXPECT_EQ(gErros.size(), 1);
}

// smbZoom100 works as a toggle: the first click hides both bars and the second brings them back,
// with the same viewer still open.
TEST_F(Carregadores, ExpandTwiceRestoresBothMenuBars)
{
    ArranqueTeste arranque(inst);
    escolherSistema();
    pressionar("btnSintomas");
    ASSERT_TRUE(TelaAberta<TfrmListas>());
    auto *topo = controle<QWidget>("pnlMenuTop");
    auto *base = controle<QWidget>("pnlMenuBottom");
    TelaAberta<TfrmListas>()->smbZoom100->click();
    EXPECT_FALSE(topo->isVisible());
    EXPECT_FALSE(base->isVisible());
    TelaAberta<TfrmListas>()->smbZoom100->click();
    EXPECT_TRUE(topo->isVisible());
    EXPECT_TRUE(base->isVisible());
}
