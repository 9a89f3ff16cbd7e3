// The vehicle read from the screens of the real main window, against the simulated adapter on a
// pseudo-terminal: from the start screen and from the title bar, the results joined to what is
// chosen, a code's detail and back, the VIN's automaker, the clear after its question, the print,
// and the link's failures told in the program's dialog.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/OpcaoIdioma.h"
#include "app/TfrmPrincipal.h"
#include "player/TSwfPlayer.h"
#include "support/TBotaoImagem.h"
#include "support/Toque.h"
#include "support/Traducao.h"
#include "tests/AlvosToque.h"
#include "tests/ArranqueTeste.h"
#include "tests/TemposObdTeste.h"
#include "tools/obd-sim/ServidorSim.h"
#include "viewers/PaginaLeitura.h"
#include "viewers/TfrmEscolhaAdaptador.h"
#include "viewers/TfrmEsquemaDesc.h"
#include "viewers/TfrmLeituraVeiculo.h"
#include "viewers/TfrmPesquisaCodigo.h"
#include "viewers/TfrmProgressoLeitura.h"
#include "viewers/TfrmRpt.h"

namespace
{
// Aurora's Brisa and Bravia's Lince share fault group 21 (P0342 with its explanation); the
// transmission's P0700 is in no list. The VIN table names Aurora for 9BW.
const char *const Dados = R"SQL(
INSERT INTO assoc_empresa_montadora VALUES (0, '10'), (0, '20');
INSERT INTO MONTADORAS VALUES (10, 'Aurora', 'S', 'N'), (20, 'Bravia', 'S', 'N');
INSERT INTO MODELOS VALUES (10, 101, 'Brisa', 'S', 'N'), (20, 201, 'Lince', 'S', 'N');
INSERT INTO SISTEMAS VALUES (1, 'Injeção', 'S', 'N', 'O');
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ano_de, ano_ate, id_grupo_info_falhas,
  CODIGO_GRUPO_FALHAS, USA_FALHAS_GENERICAS, local_conect)
VALUES (101, 1, '1997', '--', 24, 21, 0, '1-3'), (201, 1, '2003', '--', 24, 21, 0, '1-3');
INSERT INTO falhas VALUES (21, 342, 'P0342'), (21, 300, 'P0300');
INSERT INTO traducao_falhas VALUES (21, 342, 1, 'Sensor de fase'), (21, 300, 1, 'Falha de ignição');
INSERT INTO INFO_FALHAS VALUES (24, 342, 'Texto do sensor de fase', 'sensor_fase.swf');
)SQL";

// What the program's message dialog said, answered with one of its buttons as soon as it shows.
class RespostaDialogo
{
public:
    explicit RespostaDialogo(const char *botao) : FBotao(botao)
    {
        FRelogio.setInterval(20);
        QObject::connect(&FRelogio, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == "dlgMensagem" && w->isVisible()) {
                    for (QLabel *r : w->findChildren<QLabel *>())
                        texto += r->text().replace('\r', ' ').replace('\n', ' ') + ' ';
                    ++vezes;
                    w->findChild<QPushButton *>(FBotao)->click();
                }
        });
        FRelogio.start();
    }
    QString texto;
    int vezes = 0;

private:
    const char *FBotao;
    QTimer FRelogio;
};

class LeituraTelas : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TSwfPlayer::desligarMotor(true); }
    void SetUp() override
    {
        ASSERT_TRUE(inst.valido());
        FConfig = qgetenv("XDG_CONFIG_HOME");
        FEstado = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(usuario.filePath("config")));
        qputenv("XDG_STATE_HOME", QFile::encodeName(usuario.filePath("estado")));
        QDir(inst.pasta()).mkpath("glyph");
        QImage(48, 48, QImage::Format_RGB32).save(inst.pasta() + "glyph/informa_48.bmp");
        QImage(48, 48, QImage::Format_RGB32).save(inst.pasta() + "glyph/confirma_48.bmp");
        gravarArquivo(inst.pasta() + "db/montadoras_vin.csv", "9BW;10\n");
        arranque = std::make_unique<ArranqueTeste>(inst);
        janela = JanelaPrincipal();
        ASSERT_TRUE(janela->Mostrado());
        janela->resize(1024, 768);
        leitura().DefinirTempos(TemposObdCurtos());
    }
    void TearDown() override
    {
        arranque.reset();
        DefinirIdiomaInicial(IdiomaPT);
        silDispatcher().DefinirIdiomaAtivo(IdiomaPT);
        qputenv("XDG_CONFIG_HOME", FConfig);
        qputenv("XDG_STATE_HOME", FEstado);
    }
    TLeituraVeiculo &leitura() { return janela->Telas().Leitura(); }
    void simulador(const QStringList &extras = {})
    {
        servidor = std::make_unique<TServidorPty>(lerCenario(extras, cenarioPadrao()));
        QString erro;
        ASSERT_TRUE(servidor->iniciar(&erro)) << erro.toStdString();
        leitura().DefinirAdaptadorDaExecucao(servidor->dispositivo());
    }
    // How many clears the simulated adapter was sent.
    static int limpezasEm(TServidorPty &s)
    {
        int n = 0;
        for (const QByteArray &l : s.simulador().recebidos())
            n += l.trimmed() == "04";
        return n;
    }
    int limpezas() const { return limpezasEm(*servidor); }
    template <class T = TBotaoImagem> T *controle(const char *nome, QObject *onde = nullptr) const
    {
        T *w = (onde ? onde : janela)->findChild<T *>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // The visible button of that name (the start screen's or the title bar's).
    TBotaoImagem *visivel(const char *nome) const
    {
        for (TBotaoImagem *b : janela->findChildren<TBotaoImagem *>(nome))
            if (b->isVisible())
                return b;
        return nullptr;
    }
    // Taps the button and waits for the reading it starts to be shown.
    TfrmLeituraVeiculo *lerPor(TBotaoImagem *botao)
    {
        EXPECT_NE(botao, nullptr);
        if (!botao)
            return nullptr;
        const QDateTime antes = leitura().Ultima() ? leitura().Ultima()->quando : QDateTime();
        botao->click();
        EXPECT_TRUE(
            esperar([&] { return leitura().Ultima() && leitura().Ultima()->quando != antes; }, 20000));
        return TelaAberta<TfrmLeituraVeiculo>();
    }
    static QStringList celulas(const TfrmLeituraVeiculo *t)
    {
        QStringList r;
        for (const TextosLeitura::TLinha &l : t->Textos().linhas)
            r << l.celulas.join(" | ");
        return r;
    }
    void escolher(const char *botao, int k)
    {
        controle(botao)->click();
        auto *lista = controle<QComboBox>("scbSelecao");
        lista->hidePopup();
        emit lista->activated(k);
    }

    QTemporaryDir usuario;
    InstalacaoTeste inst{Dados};
    std::unique_ptr<TServidorPty> servidor;
    std::unique_ptr<ArranqueTeste> arranque;
    TfrmPrincipal *janela = nullptr;
    QByteArray FConfig, FEstado;
};
} // namespace

TEST_F(LeituraTelas, FromTheStartScreenATapReadsBothModulesAndCountsTheVehicles)
{
    simulador();
    EXPECT_TRUE(controle<QWidget>("pnlCodigo")->isVisible());
    EXPECT_FALSE(visivel("smbUltimaLeitura"));
    TBotaoImagem *ler = visivel("smbLerVeiculo");
    ASSERT_NE(ler, nullptr);
    EXPECT_EQ(ler->parentWidget(), controle<QWidget>("pnlCodigo")); // beside the fault-code entry
    // The progress is up while the link works, and goes with it.
    bool progressoVisto = false;
    QObject::connect(&leitura(), &TLeituraVeiculo::etapa, janela, [&] {
        if (TfrmProgressoLeitura *p = TelaAberta<TfrmProgressoLeitura>())
            progressoVisto = progressoVisto || p->isVisible();
    });
    TfrmLeituraVeiculo *t = lerPor(ler);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(progressoVisto);
    EXPECT_FALSE(TelaAberta<TfrmProgressoLeitura>()->isVisible());
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(JanelaPrincipal()->Telas().Sessao().LeituraNaTela());
    EXPECT_EQ(celulas(t), (QStringList{
                              "P0342 | armazenada | Motor | em 2 veículos",
                              "Quadro congelado: 850 rpm · 0 km/h · 90 °C · carga 25 % · malha fechada",
                              "P0342 | permanente | Motor | em 2 veículos",
                              "P0700 | armazenada | Transmissão | sem descrição",
                          }));
    EXPECT_TRUE(t->Textos().luzAcesa);
    EXPECT_EQ(t->Textos().vin, "VIN 9BWZZZ377VT004251 · ano-modelo 1997 ou 2027");
    // The automaker the VIN names is offered, and nothing is chosen until it is tapped.
    EXPECT_TRUE(t->smbMontadoraVin->isVisible());
    EXPECT_EQ(t->smbMontadoraVin->text(), "Escolher AURORA");
    EXPECT_FALSE(ArranqueTeste::Atual().contexto().sessao.Selecao().IsMontadora());
    // Away from the start screen, the reading stays within reach in the title bar.
    EXPECT_FALSE(controle<QWidget>("pnlCodigo")->isVisible());
    ASSERT_NE(visivel("smbLerVeiculo"), nullptr);
    EXPECT_EQ(visivel("smbLerVeiculo")->parentWidget(), controle<QWidget>("pnlTopo"));

    // Without a system, a tap looks the code up across the vehicles.
    t->stgCodigos->cellClicked(0, 3);
    ASSERT_TRUE(esperar([] { return TelaAberta<TfrmPesquisaCodigo>() != nullptr; }));
    EXPECT_EQ(TelaAberta<TfrmPesquisaCodigo>()->edtCodigo->text(), "P0342");
    EXPECT_EQ(TelaAberta<TfrmPesquisaCodigo>()->stgAchados->rowCount(), 2);
    EXPECT_EQ(TelaAberta<TfrmLeituraVeiculo>(), nullptr);
    // The title bar brings the reading back.
    ASSERT_NE(visivel("smbUltimaLeitura"), nullptr);
    visivel("smbUltimaLeitura")->click();
    ASSERT_NE(TelaAberta<TfrmLeituraVeiculo>(), nullptr);

    // The automaker confirmed: chosen, and the model list dropped down for the next tap.
    TelaAberta<TfrmLeituraVeiculo>()->smbMontadoraVin->click();
    ASSERT_TRUE(esperar([] { return ArranqueTeste::Atual().contexto().sessao.Selecao().IsMontadora(); }));
    EXPECT_EQ(ArranqueTeste::Atual().contexto().sessao.Selecao().Montadora().Codigo(), 10);
    EXPECT_EQ(ArranqueTeste::Atual().contexto().sessao.ListaEmExibicao(), TTipoLista::Modelo);
}

TEST_F(LeituraTelas, WithASystemATapOpensTheFaultAndBackReturnsToTheReading)
{
    simulador();
    escolher("smbMontadora", 2);
    escolher("smbModelo", 2);
    escolher("smbSistema", 2);
    ASSERT_TRUE(ArranqueTeste::Atual().contexto().sessao.Selecao().IsSistema());
    TfrmLeituraVeiculo *t = lerPor(visivel("smbLerVeiculo"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(celulas(t)[0], "P0342 | armazenada | Motor | Sensor de fase");
    EXPECT_EQ(celulas(t)[3], "P0700 | armazenada | Transmissão | sem descrição");
    EXPECT_FALSE(t->smbMontadoraVin->isVisible()); // chosen already

    t->stgCodigos->cellClicked(0, 0);
    TfrmEsquemaDesc *detalhe = TelaAberta<TfrmEsquemaDesc>();
    ASSERT_NE(detalhe, nullptr);
    EXPECT_TRUE(detalhe->isVisible());
    EXPECT_EQ(detalhe->Falha().CodPC, "P0342");
    EXPECT_EQ(detalhe->smbVoltar->text(), "Voltar p/ Leitura");
    detalhe->smbVoltar->click();
    EXPECT_FALSE(detalhe->isVisible());
    EXPECT_EQ(TelaAberta<TfrmLeituraVeiculo>(), t);
    EXPECT_TRUE(t->isVisible());

    // A code this system's list lacks says so under the codes.
    t->stgCodigos->cellClicked(3, 0);
    EXPECT_FALSE(detalhe->isVisible());
    EXPECT_TRUE(t->lblAviso->text().startsWith("P0700: o banco não tem"))
        << t->lblAviso->text().toStdString();

    // The reading printed as one page of the print's picture box.
    t->smbImprimir->click();
    ASSERT_TRUE(esperar([] { return TelaAberta<TfrmRpt>() && TelaAberta<TfrmRpt>()->previa(); }, 15000));
    TfrmRpt *rpt = TelaAberta<TfrmRpt>();
    EXPECT_EQ(rpt->img().size(), PaginaLeitura::TamanhoPadrao());
    // The preview's "Salvar PDF" offers the reading's own name and writes the page there; its
    // "Voltar" leaves it.
    QString oferecido;
    const QString pdf = usuario.filePath("leitura.pdf");
    rpt->setEscolhaArquivoPdf([&](QWidget *, const QString &nome) {
        oferecido = nome;
        return pdf;
    });
    rpt->previa()->smbSalvarPdf->click();
    EXPECT_TRUE(oferecido.startsWith("leitura_") && oferecido.endsWith(".pdf")) << oferecido.toStdString();
    QFile escrito(pdf);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    EXPECT_EQ(escrito.read(5), "%PDF-");
    rpt->previa()->smbVoltar->click();
    EXPECT_TRUE(esperar([rpt] { return !rpt->previa() || !rpt->previa()->isVisible(); }));

    // Saved for support: where it went is said.
    t->smbRegistro->click();
    EXPECT_TRUE(t->lblAviso->text().contains(usuario.filePath("estado/kiro/obd/troca-")))
        << t->lblAviso->text().toStdString();
}

TEST_F(LeituraTelas, AClearIsAskedFirstThenSentOnceAndTheNewReadingShown)
{
    simulador();
    TfrmLeituraVeiculo *t = lerPor(visivel("smbLerVeiculo"));
    ASSERT_NE(t, nullptr);
    {
        RespostaDialogo nao("btnNao");
        t->smbApagar->click();
        EXPECT_EQ(nao.vezes, 1);
        EXPECT_TRUE(nao.texto.contains("Os códigos permanentes ficam")) << nao.texto.toStdString();
        EXPECT_TRUE(nao.texto.contains("\"não prontos\"")) << nao.texto.toStdString();
        EXPECT_TRUE(nao.texto.contains("ignição ligada, motor desligado")) << nao.texto.toStdString();
    }
    EXPECT_EQ(limpezas(), 0);
    EXPECT_FALSE(leitura().Ocupada());
    {
        RespostaDialogo sim("btnSim");
        t->smbApagar->click();
        ASSERT_TRUE(esperar([&] { return leitura().Ultima()->aposLimpeza && !leitura().Ocupada(); }, 20000));
    }
    EXPECT_EQ(limpezas(), 1);
    t = TelaAberta<TfrmLeituraVeiculo>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(celulas(t), QStringList{"Nenhum código de falha"});
    EXPECT_FALSE(t->Textos().luzAcesa);
    EXPECT_TRUE(t->Textos().quando.startsWith("Lido após apagar"));
}

TEST_F(LeituraTelas, AClearConfirmedForAReadingNoLongerOnTheLinkOnlyReadsTheVehicleNowThere)
{
    simulador();
    TfrmLeituraVeiculo *t = lerPor(visivel("smbLerVeiculo"));
    ASSERT_NE(t, nullptr);
    // The adapter now on another vehicle (here: another adapter) before the clear is confirmed.
    TServidorPty outro(lerCenario({"armazenados P0171"}, cenarioPadrao()));
    QString erro;
    ASSERT_TRUE(outro.iniciar(&erro)) << erro.toStdString();
    leitura().DefinirAdaptadorDaExecucao(outro.dispositivo());
    {
        RespostaDialogo sim("btnSim");
        t->smbApagar->click();
        ASSERT_TRUE(esperar([&] { return sim.vezes == 1 && !leitura().Ocupada(); }, 20000));
    }
    EXPECT_EQ(limpezas(), 0);
    EXPECT_EQ(limpezasEm(outro), 0);
    t = TelaAberta<TfrmLeituraVeiculo>();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(celulas(t).join('|').contains("P0171 | armazenada | Transmissão"))
        << celulas(t).join('|').toStdString();
    EXPECT_FALSE(leitura().Ultima()->aposLimpeza);
    EXPECT_TRUE(t->lblAviso->text().startsWith("Os códigos não foram apagados"))
        << t->lblAviso->text().toStdString();
    // Confirmed again, for the reading now on screen: cleared once.
    {
        RespostaDialogo sim("btnSim");
        t->smbApagar->click();
        ASSERT_TRUE(esperar([&] { return leitura().Ultima()->aposLimpeza && !leitura().Ocupada(); }, 20000));
    }
    EXPECT_EQ(limpezasEm(outro), 1);
    EXPECT_EQ(limpezas(), 0);
}

TEST_F(LeituraTelas, AClearCancelledOnceAskedSaysTheCodesMayBeGone)
{
    simulador({"latencia 150"});
    TfrmLeituraVeiculo *t = lerPor(visivel("smbLerVeiculo"));
    ASSERT_NE(t, nullptr);
    {
        RespostaDialogo sim("btnSim");
        t->smbApagar->click();
    }
    TfrmProgressoLeitura *progresso = TelaAberta<TfrmProgressoLeitura>();
    ASSERT_NE(progresso, nullptr);
    // Its step, hidden for the reading before, laid out among the others.
    QLabel *apagar = progresso->lblPassos[TfrmProgressoLeitura::PassoApagar];
    EXPECT_TRUE(apagar->isVisible());
    EXPECT_GT(apagar->y(), progresso->lblAdaptador->geometry().bottom());
    EXPECT_TRUE(progresso->lblPassos[TfrmProgressoLeitura::PassoAdaptador]->y() < apagar->y());
    RespostaDialogo nao("btnNao");
    ASSERT_TRUE(esperar([&] { return progresso->PassoAtual() == TfrmProgressoLeitura::PassoApagar; }, 20000));
    progresso->smbCancelar->click();
    ASSERT_TRUE(esperar([&] { return nao.vezes == 1; }, 5000));
    EXPECT_TRUE(nao.texto.contains("os códigos podem ter sido apagados")) << nao.texto.toStdString();
    EXPECT_FALSE(leitura().Ocupada());
}

TEST_F(LeituraTelas, EveryFailureOfTheLinkIsToldAndTheProgramGoesOn)
{
    // The vehicle does not answer: what to do, and a retry that tries each protocol is offered.
    simulador({"ignicao desligada"});
    {
        RespostaDialogo nao("btnNao");
        visivel("smbLerVeiculo")->click();
        ASSERT_TRUE(esperar([&] { return nao.vezes > 0; }, 20000));
        EXPECT_TRUE(nao.texto.contains("ligue a ignição")) << nao.texto.toStdString();
        EXPECT_TRUE(nao.texto.contains("experimentando cada protocolo")) << nao.texto.toStdString();
    }
    EXPECT_FALSE(TelaAberta<TfrmProgressoLeitura>()->isVisible());
    EXPECT_EQ(TelaAberta<TfrmLeituraVeiculo>(), nullptr);
    EXPECT_FALSE(leitura().Ocupada());
    EXPECT_TRUE(visivel("smbLerVeiculo")->isEnabled());

    // No adapter at all: the choice opens; a bad address is refused in place; a good one reads.
    servidor = std::make_unique<TServidorPty>(cenarioPadrao());
    QString erro;
    ASSERT_TRUE(servidor->iniciar(&erro)) << erro.toStdString();
    leitura().DefinirAdaptadorDaExecucao({});
    ASSERT_EQ(leitura().Adaptador(), "");
    visivel("smbLerVeiculo")->click();
    TfrmEscolhaAdaptador *escolha = TelaAberta<TfrmEscolhaAdaptador>();
    ASSERT_NE(escolha, nullptr);
    EXPECT_TRUE(escolha->isVisible());
    EXPECT_GE(escolha->lstAdaptadores->count(), 1); // the Wi-Fi address at least
    escolha->edtEndereco->setText("sem:porta");
    escolha->smbUsar->click();
    EXPECT_TRUE(escolha->isVisible());
    EXPECT_FALSE(escolha->lblAviso->text().isEmpty());
    escolha->edtEndereco->setText(servidor->dispositivo());
    escolha->smbUsar->click();
    EXPECT_FALSE(escolha->isVisible());
    ASSERT_TRUE(esperar([&] { return TelaAberta<TfrmLeituraVeiculo>() != nullptr; }, 20000));
    EXPECT_EQ(leitura().Adaptador(), servidor->dispositivo());

    // The adapter gone: told, with the choice offered; the windows answer again.
    servidor.reset();
    {
        RespostaDialogo nao("btnNao");
        TelaAberta<TfrmLeituraVeiculo>()->smbLerDeNovo->click();
        ASSERT_TRUE(esperar([&] { return nao.vezes > 0; }, 20000));
        EXPECT_TRUE(nao.texto.contains("não existe")) << nao.texto.toStdString();
        EXPECT_TRUE(nao.texto.contains("Escolher o adaptador agora?")) << nao.texto.toStdString();
    }
    EXPECT_FALSE(leitura().Ocupada());
    EXPECT_NE(TelaAberta<TfrmLeituraVeiculo>(), nullptr); // the last reading stays on screen
}

// Lying and standing up, the reading's screens and the title bar beside them are a finger's: no
// control under a finger's size, none over another, the codes and the readiness dragged.
TEST_F(LeituraTelas, EveryScreenOfTheReadingFitsAFingerLyingAndStandingUp)
{
    simulador();
    TfrmLeituraVeiculo *t = lerPor(visivel("smbLerVeiculo"));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(Toque::EhCinetico(t->stgCodigos));
    EXPECT_TRUE(Toque::EhCinetico(t->redProntidao));
    // Away from the reading, the title bar holds the modes' button and both reading buttons.
    t->stgCodigos->cellClicked(0, 3);
    ASSERT_TRUE(esperar([] { return TelaAberta<TfrmPesquisaCodigo>() != nullptr; }));
    for (const QSize tela : {QSize(1024, 768), QSize(600, 1024)}) {
        SCOPED_TRACE(tela.width());
        janela->resize(tela);
        QTest::qWait(50);
        ASSERT_NE(visivel("smbUltimaLeitura"), nullptr);
        ASSERT_NE(visivel("smbLerVeiculo"), nullptr);
        ASSERT_NE(visivel("smbModo"), nullptr);
        EXPECT_EQ(AlvosPequenos(controle<QWidget>("pnlTopo")), QStringList());
        EXPECT_EQ(AlvosSobrepostos(controle<QWidget>("pnlTopo")), QStringList());
    }
    visivel("smbUltimaLeitura")->click();
    t = TelaAberta<TfrmLeituraVeiculo>();
    ASSERT_NE(t, nullptr);
    TfrmProgressoLeitura *progresso = TelaAberta<TfrmProgressoLeitura>();
    ASSERT_NE(progresso, nullptr);
    for (const QSize tela : {QSize(1024, 768), QSize(600, 1024)}) {
        SCOPED_TRACE(tela.width());
        janela->resize(tela);
        QTest::qWait(50);
        ASSERT_TRUE(t->isVisible());
        EXPECT_EQ(AlvosPequenos(janela), QStringList());
        EXPECT_EQ(AlvosSobrepostos(janela), QStringList());

        progresso->Comecar(TOperacaoLeitura::Ler, "/dev/ttyUSB0", janela->AreaInformacao());
        EXPECT_EQ(AlvosPequenos(progresso), QStringList());
        progresso->Terminar();

        t->smbAdaptador->click();
        TfrmEscolhaAdaptador *escolha = TelaAberta<TfrmEscolhaAdaptador>();
        ASSERT_NE(escolha, nullptr);
        ASSERT_TRUE(escolha->isVisible());
        EXPECT_TRUE(Toque::EhCinetico(escolha->lstAdaptadores));
        EXPECT_EQ(AlvosPequenos(escolha), QStringList());
        EXPECT_EQ(AlvosSobrepostos(escolha), QStringList());
        escolha->smbCancelar->click();
        EXPECT_FALSE(escolha->isVisible());
    }
}

TEST_F(LeituraTelas, TheScreensSpeakTheLanguageOfTheStart)
{
    DefinirIdiomaInicial(IdiomaES);
    arranque->abrirJanela();
    janela = JanelaPrincipal();
    ASSERT_TRUE(janela->Mostrado());
    leitura().DefinirTempos(TemposObdCurtos());
    simulador();
    ASSERT_NE(visivel("smbLerVeiculo"), nullptr);
    EXPECT_EQ(visivel("smbLerVeiculo")->text(), "Leer vehículo");
    TfrmLeituraVeiculo *t = lerPor(visivel("smbLerVeiculo"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->smbApagar->text(), "Borrar códigos");
    EXPECT_EQ(t->smbMontadoraVin->text(), "Elegir AURORA");
    // No Spanish titles in this database: no vehicle lists the code in Spanish.
    EXPECT_EQ(celulas(t)[0], "P0342 | almacenada | Motor | sin descripción");
    EXPECT_EQ(celulas(t)[3], "P0700 | almacenada | Transmisión | sin descripción");
    EXPECT_EQ(t->Textos().luz, "Luz de falla encendida");
}

TEST_F(LeituraTelas, TheProgressCancelsAtAnyStepAndTheWindowsAnswerMeanwhile)
{
    simulador({"latencia 150"});
    TTemposObd t = TemposObdCurtos();
    t.sonda = 800;
    leitura().DefinirTempos(t);
    visivel("smbLerVeiculo")->click();
    TfrmProgressoLeitura *progresso = TelaAberta<TfrmProgressoLeitura>();
    ASSERT_NE(progresso, nullptr);
    EXPECT_TRUE(progresso->isVisible());
    EXPECT_TRUE(progresso->isModal());
    // The event loop runs on: the steps arrive one after another while the window is up.
    ASSERT_TRUE(esperar([&] { return progresso->PassoAtual() >= TfrmProgressoLeitura::PassoStatus; }, 20000));
    EXPECT_TRUE(progresso->lblPassos[TfrmProgressoLeitura::PassoAdaptador]->text().startsWith("✔"));
    progresso->smbCancelar->click();
    EXPECT_FALSE(progresso->isVisible());
    EXPECT_FALSE(leitura().Ocupada());
    EXPECT_FALSE(leitura().Ultima().has_value());
    EXPECT_EQ(TelaAberta<TfrmLeituraVeiculo>(), nullptr);
    EXPECT_TRUE(controle<QWidget>("pnlCodigo")->isVisible());
}
