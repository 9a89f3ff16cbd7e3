// The player's engine when a page is busy or hung (a movie inside a long script, a stopped
// renderer), and what a cycle of players gives back.
#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>

#include "player/ModuloPlayer.h"
#include "player/TSwfPlayer.h"
#include "tests/PalcoPlayer.h"
#include "tools/swf/SwfActions.h"
#include "tools/swf/SwfWriter.h"

namespace
{
const auto *gAmbiente = ::testing::AddGlobalTestEnvironment(new AmbientePlayer);

// Doubles a string until the engine gives up on it (about 2 GB of the engine's memory, for a
// second): the engine's state of the whole page is lost with it.
QByteArray swfGuloso()
{
    swf::Movie filme(100, 100, 12, swf::rgb(0xFFFFFF));
    swf::Actions a;
    a.push(QStringLiteral("greedy start")).trace();
    a.setVariable("s", QStringLiteral("xxxxxxxxxxxxxxxx"));
    a.label("laco");
    a.push(QStringLiteral("s")).getVariable("s").getVariable("s").add2().action(swf::op::SetVariable);
    a.jump("laco");
    filme.root().doAction(a);
    filme.root().showFrame();
    return filme.bytes();
}

qint64 paiDe(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray estado = f.readAll();
    const QList<QByteArray> campos = estado.mid(estado.lastIndexOf(')') + 2).split(' ');
    return campos.size() > 1 ? campos[1].toLongLong() : 0;
}

QByteArray linhaDeComando(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return f.open(QIODevice::ReadOnly) ? f.readAll().replace('\0', ' ') : QByteArray();
}

bool processoVivo(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

// Frees what was deleted later and waits until the engine holds what it held before.
bool voltaA(const ContagemPlayer &antes)
{
    return esperar([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const ContagemPlayer c = contagemPlayer();
        return c.players == antes.players && c.motor.sessoes == antes.motor.sessoes &&
               c.motor.paginas == antes.motor.paginas && c.motor.instancias == antes.motor.instancias;
    });
}

class Vigia : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // A renderer stopped by a test and not ended by the player must not linger.
        for (qint64 pid : parados)
            if (processoVivo(pid))
                ::kill(pid_t(pid), SIGKILL);
    }
    std::vector<qint64> parados;
};
} // namespace

TEST_F(Vigia, AMovieInALongScriptDoesNotHoldUpTheNextDiagram)
{
    const QString ocupado = gravarConteudo("ocupado.swf", swfOcupado(11000));
    struct Caso {
        const char *nome;
        bool mesmoPlayer;
    } casos[] = {{"the next player", false}, {"the same player", true}};
    for (const Caso &c : casos) {
        auto primeiro = std::make_unique<Palco>();
        primeiro->carregar(ocupado);
        ASSERT_TRUE(primeiro->esperarTrace("busy start")) << c.nome;
        const qint64 pidOcupado = primeiro->player.pidRenderizador();
        ASSERT_GT(pidOcupado, 0);
        Palco *proximo = primeiro.get();
        std::unique_ptr<Palco> outro;
        if (!c.mesmoPlayer) {
            primeiro.reset(); // its page goes back to the pool with the script still running
            outro = std::make_unique<Palco>();
            proximo = outro.get();
        }
        proximo->carregar(diagrama("DepoisDoOcupado"));
        // A fresh page may have to warm first, beside a renderer still spinning in the script.
        EXPECT_TRUE(esperar([&] { return proximo->quadros > 0; }, 60000)) << c.nome;
        EXPECT_TRUE(proximo->esperarTrace("diagram DepoisDoOcupado")) << c.nome;
        EXPECT_NE(proximo->player.pidRenderizador(), pidOcupado) << c.nome << ": the busy page was reused";
        EXPECT_FALSE(proximo->traces.contains("busy done")) << c.nome;
    }
}

// The detail window between two faults: while the next fault's movie runs its first frame's long
// script, the player shows a blank face, not the previous fault's diagram.
TEST_F(Vigia, ABusyMovieNeverShowsThePreviousMoviesPicture)
{
    Palco palco;
    palco.carregar(diagrama("AntesDoOcupado"));
    ASSERT_TRUE(palco.esperarQuadro());
    ASSERT_FALSE(todaBranca(palco.imagemEstavel()));
    // Hidden, the movie waits; shown again, the window sets the next fault's movie at once.
    palco.player.hide();
    esperar([] { return false; }, 1500);
    palco.player.show();
    palco.carregar(gravarConteudo("ocupado_curto.swf", swfOcupado(4000)));
    ASSERT_TRUE(palco.esperarTrace("busy start"));
    esperar([] { return false; }, 300);
    EXPECT_TRUE(todaBranca(palco.player.capturarImagem())) << "the previous movie shows";
    EXPECT_TRUE(palco.player.aviso().isEmpty());
    EXPECT_TRUE(palco.esperarQuadro());
    EXPECT_TRUE(palco.esperarTrace("busy done"));
    EXPECT_TRUE(todaBranca(palco.imagemEstavel()));
}

// The engine gives up on a movie that exhausted its memory: the player says so, without the movie
// shown before, and the next movie plays at once on a fresh page, not on the one that failed.
TEST_F(Vigia, AMovieTheEngineGaveUpOnIsMarkedAndTheNextPlaysElsewhere)
{
    const QString bom = gravarConteudo("quadrado.swf", swfQuadrado());
    Palco palco;
    palco.carregar(bom);
    ASSERT_TRUE(palco.esperarQuadro());
    palco.carregar(gravarConteudo("guloso.swf", swfGuloso()));
    ASSERT_TRUE(palco.esperarTrace("greedy start"));
    const qint64 pidGuloso = palco.player.pidRenderizador();
    EXPECT_TRUE(palco.esperarFalha());
    EXPECT_EQ(palco.player.aviso(), "Filme danificado: guloso.swf");
    EXPECT_EQ(pixelsVermelhos(palco.imagemEstavel()), 0);
    for (const QString titulo : {"DepoisDoGuloso1", "DepoisDoGuloso2"}) {
        palco.carregar(diagrama(titulo));
        EXPECT_TRUE(palco.esperarQuadro()) << titulo.toStdString();
        EXPECT_TRUE(palco.esperarTrace("diagram " + titulo)) << titulo.toStdString();
        EXPECT_NE(palco.player.pidRenderizador(), pidGuloso);
        EXPECT_TRUE(palco.player.aviso().isEmpty());
    }
    EXPECT_TRUE(esperar([&] { return !processoVivo(pidGuloso); })) << "the failed page's renderer lingers";
}

// The engine's zygote killed: it starts no renderer any more. Without the sandbox (as root) the
// renderers running live on, and new pages open inside them: diagrams keep coming, in the same
// player past its page's share and in new players. With the sandbox every renderer goes with the
// zygote, and the player says that the program must be started again.
TEST_F(Vigia, AKilledZygoteIsSurvivedOrSaid)
{
    Palco palco;
    palco.carregar(diagrama("AntesDoZigoto"));
    ASSERT_TRUE(palco.esperarQuadro());
    const qint64 zigoto = paiDe(palco.player.pidRenderizador());
    const QByteArray linha = linhaDeComando(zigoto);
    ASSERT_TRUE(linha.contains("--type=zygote")) << linha.toStdString();
    ASSERT_EQ(::kill(pid_t(zigoto), SIGKILL), 0);
    if (!linha.contains("--no-sandbox")) {
        EXPECT_TRUE(esperar([&] { return palco.player.aviso().contains("não pode ser reiniciado"); }))
            << palco.avisos.join('\n').toStdString();
        Palco outro;
        outro.carregar(diagrama("DepoisDoZigoto"));
        EXPECT_TRUE(outro.esperarFalha());
        EXPECT_TRUE(outro.player.aviso().contains("não pode ser reiniciado"));
        return;
    }
    constexpr int MaisQueACotaDeUmaPagina = 14;
    for (int i = 0; i < MaisQueACotaDeUmaPagina; ++i) {
        const QString titulo = QStringLiteral("DepoisDoZigoto%1").arg(i);
        palco.carregar(diagrama(titulo));
        ASSERT_TRUE(palco.esperarQuadro())
            << titulo.toStdString() << ": " << palco.player.aviso().toStdString();
        EXPECT_TRUE(palco.esperarTrace("diagram " + titulo));
    }
    Palco segundo, terceiro;
    segundo.player.move(420, 0);
    terceiro.player.move(0, 320);
    segundo.carregar(diagrama("SegundoSemZigoto"));
    terceiro.carregar(diagrama("TerceiroSemZigoto"));
    EXPECT_TRUE(segundo.esperarQuadro()) << segundo.player.aviso().toStdString();
    EXPECT_TRUE(terceiro.esperarQuadro()) << terceiro.player.aviso().toStdString();
    EXPECT_TRUE(palco.avisos.isEmpty()) << palco.avisos.join('\n').toStdString();
}

TEST_F(Vigia, AStoppedRendererIsReplacedAndEnded)
{
    struct Caso {
        const char *nome;
        bool mesmoPlayer;
    } casos[] = {{"the same player", true}, {"the next player", false}};
    const QString bom = gravarConteudo("quadrado.swf", swfQuadrado());
    for (const Caso &c : casos) {
        auto primeiro = std::make_unique<Palco>();
        primeiro->carregar(bom);
        ASSERT_TRUE(primeiro->esperarQuadro()) << c.nome;
        const qint64 pid = primeiro->player.pidRenderizador();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid_t(pid), SIGSTOP), 0);
        parados.push_back(pid);
        Palco *proximo = primeiro.get();
        std::unique_ptr<Palco> outro;
        if (!c.mesmoPlayer) {
            primeiro.reset();
            outro = std::make_unique<Palco>();
            proximo = outro.get();
        }
        proximo->carregar(diagrama("DepoisDoParado"));
        EXPECT_TRUE(esperar([&] { return proximo->quadros > 0; }, 60000)) << c.nome;
        EXPECT_TRUE(proximo->esperarTrace("diagram DepoisDoParado")) << c.nome;
        EXPECT_NE(proximo->player.pidRenderizador(), pid) << c.nome;
        EXPECT_TRUE(esperar([&] { return !processoVivo(pid); }))
            << c.nome << ": the stopped renderer lingers";
    }
}

TEST_F(Vigia, ALoadThatNeverShowsAFrameFailsWithinItsTime)
{
    // A first frame's script that runs past the load time counts as a failed movie, and the
    // next movie plays on a fresh page.
    definirPrazosPlayer({3000, 2000});
    Palco palco;
    palco.carregar(gravarConteudo("ocupado_longo.swf", swfOcupado(11000)));
    EXPECT_TRUE(palco.esperarFalha());
    EXPECT_EQ(palco.player.aviso(), "O filme não abriu a tempo: ocupado_longo.swf"); // not "damaged"
    definirPrazosPlayer({});
    palco.carregar(gravarConteudo("quadrado.swf", swfQuadrado()));
    EXPECT_TRUE(palco.esperarQuadro());
    EXPECT_TRUE(palco.esperarTrace("square"));
}

TEST_F(Vigia, AMovieHandedToAHiddenPlayerIsNotFailedForWaiting)
{
    // The detail window hidden between two faults: the movie it was handed waits, however long,
    // and plays once shown; waiting is no failure of the movie.
    definirPrazosPlayer({3000, 2000});
    Palco palco;
    palco.carregar(gravarConteudo("quadrado.swf", swfQuadrado()));
    ASSERT_TRUE(palco.esperarQuadro());
    palco.player.hide();
    palco.carregar(diagrama("EsperaOculto"));
    esperar([] { return false; }, 4000);
    palco.player.show();
    EXPECT_TRUE(palco.esperarTrace("diagram EsperaOculto"));
    esperar([] { return false; }, 3000);
    EXPECT_EQ(palco.falhas, 0);
    definirPrazosPlayer({});
}

TEST_F(Vigia, ACycleOfPlayersGivesBackWhatItTook)
{
    // Warm and settled: the pool as it stays between uses.
    {
        Palco palco;
        palco.carregar(diagrama("Ciclo0"));
        ASSERT_TRUE(palco.esperarQuadro());
    }
    esperar([] { return false; }, 1500);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const ContagemPlayer antes = contagemPlayer();
    EXPECT_EQ(antes.players, 0);
    EXPECT_EQ(antes.motor.sessoes, 0);
    EXPECT_EQ(antes.motor.instancias, 0);
    for (int i = 1; i <= 3; ++i) {
        {
            Palco diagramaEsquema(TSwfPlayer::Variante::EsquemaEletrico);
            diagramaEsquema.carregar(diagrama(QStringLiteral("Ciclo%1").arg(i)));
            ASSERT_TRUE(diagramaEsquema.esperarQuadro());
            diagramaEsquema.player.Zoom(80);
            diagramaEsquema.player.PostarTecla(0x6B);
            ASSERT_TRUE(diagramaEsquema.esperarTrace("key 107"));
            Palco outro;
            outro.player.move(420, 0);
            outro.carregar(gravarConteudo("quadrado.swf", swfQuadrado()));
            ASSERT_TRUE(outro.esperarQuadro());
            const ContagemPlayer durante = contagemPlayer();
            EXPECT_EQ(durante.players, 2);
            EXPECT_EQ(durante.motor.sessoes, 2);
            // Each shown movie is one engine instance, and each player's page has a renderer of
            // its own.
            EXPECT_EQ(durante.motor.instancias, 2);
            EXPECT_GE(durante.motor.renderizadores, 2);
        }
        EXPECT_TRUE(voltaA(antes)) << "cycle " << i << ": players " << contagemPlayer().players
                                   << ", sessions " << contagemPlayer().motor.sessoes << ", pages "
                                   << contagemPlayer().motor.paginas << " (before " << antes.motor.paginas
                                   << "), instances " << contagemPlayer().motor.instancias;
    }
}
