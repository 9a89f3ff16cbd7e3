// The player's page itself, read from inside: what it asks the scheme for and how it set up
// the engine. Links the web engine to look into the page; the player reaches it through its
// plugin as everywhere else.
#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

#include "player/ModuloPlayer.h"
#include "player/TSwfPlayer.h"
#include "tests/PalcoPlayer.h"

namespace
{
const auto *gAmbiente = ::testing::AddGlobalTestEnvironment(new AmbientePlayer);

QString js(TSwfPlayer &player, const QString &script)
{
    auto *visao = player.findChild<QWebEngineView *>();
    if (!visao)
        return "no view";
    QString resultado;
    bool pronto = false;
    visao->page()->runJavaScript(script, [&](const QVariant &v) {
        resultado = v.toString();
        pronto = true;
    });
    esperar([&] { return pronto; });
    return resultado;
}
} // namespace

TEST(Player, PageRequestsOutsideTheContentFoldersAreRefused)
{
    Palco palco;
    const QString bom = gravarConteudo("quadrado.swf", swfQuadrado());
    const QString fora = gravar(AmbientePlayer::pastaFora(), "segredo.swf", swfQuadrado());
    QFile::link(fora, AmbientePlayer::pastaConteudo() + "/atalho.swf");
    palco.carregar(bom);
    ASSERT_TRUE(palco.esperarQuadro());

    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    const QString http = QStringLiteral("http://127.0.0.1:%1/x.swf").arg(servidor.serverPort());
    const QString raiz = "kiro://app/arquivo" + AmbientePlayer::pastaConteudo();
    struct Caso {
        QString url;
        bool servido;
    } casos[] = {
        {raiz + "/quadrado.swf", true},
        {raiz + "/QUADRADO.SWF", true},
        {"kiro://app/arquivo" + fora, false},
        {raiz + "/../fora/segredo.swf", false},
        {raiz + "/%2e%2e/fora/segredo.swf", false},
        {raiz + "/atalho.swf", false},
        {"kiro://app/arquivo/etc/passwd", false},
        {"kiro://app/ruffle/../../../etc/passwd", false},
        {"kiro://app/ruffle/ruffle.js", true},
        {"kiro://app/player.js", true},
        {http, false},
        {"file://" + bom, false},
    };
    for (const Caso &c : casos) {
        const QString r =
            js(palco.player,
               QStringLiteral("(function () { const x = new XMLHttpRequest();"
                              " try { x.open('GET', '%1', false); x.send(); return 'status ' + x.status; }"
                              " catch (e) { return 'refused'; } })()")
                   .arg(c.url));
        if (c.servido) {
            EXPECT_EQ(r, "status 200") << c.url.toStdString();
        } else {
            EXPECT_NE(r, "status 200") << c.url.toStdString() << ": " << r.toStdString();
        }
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(servidor.hasPendingConnections()) << "a request reached the network";
}

TEST(Player, WiringDiagramVariantHasItsContextMenuOff)
{
    struct Caso {
        TSwfPlayer::Variante variante;
        const char *menu;
        const char *telaCheia;
    } casos[] = {{TSwfPlayer::Variante::Padrao, "on", "false"},
                 {TSwfPlayer::Variante::EsquemaEletrico, "off", "true"}};
    const QString bom = gravarConteudo("quadrado.swf", swfQuadrado());
    for (const Caso &c : casos) {
        Palco palco(c.variante);
        palco.carregar(bom);
        ASSERT_TRUE(palco.esperarQuadro());
        const QString cfg =
            // The movie's element is the one shown: beside it the page may hold the hidden one
            // built ahead for the next movie, and ones on their way out.
            js(palco.player, "(function () { const c = [...document.querySelectorAll('ruffle-player')]"
                             ".find((e) => e.style.visibility !== 'hidden').config;"
                             " return [c.contextMenu, c.allowFullscreen, c.scale, c.quality, c.autoplay,"
                             " c.allowNetworking].join(' '); })()");
        EXPECT_EQ(cfg, QStringLiteral("%1 %2 showAll high on internal").arg(c.menu, c.telaCheia));
    }
}

namespace
{
// What the process and the engine's processes write on the console meanwhile.
class SaidaErro
{
public:
    SaidaErro()
    {
        std::fflush(stderr);
        FAnterior = ::dup(STDERR_FILENO);
        FArquivo.open();
        ::dup2(FArquivo.handle(), STDERR_FILENO);
    }
    ~SaidaErro() { restaurar(); }
    QString texto()
    {
        restaurar();
        FArquivo.seek(0);
        return QString::fromLocal8Bit(FArquivo.readAll());
    }

private:
    void restaurar()
    {
        if (FAnterior < 0)
            return;
        std::fflush(stderr);
        ::dup2(FAnterior, STDERR_FILENO);
        ::close(FAnterior);
        FAnterior = -1;
    }
    QTemporaryFile FArquivo;
    int FAnterior = -1;
};
} // namespace

TEST(Player, AFreshPageAndItsMoviePrintNothingOnTheConsole)
{
    SaidaErro saida;
    {
        // A second player while the first holds its page: a page made and warmed now, as at
        // start-up, and a movie in each.
        Palco palco;
        palco.carregar(gravarConteudo("quadrado.swf", swfQuadrado()));
        ASSERT_TRUE(palco.esperarQuadro());
        Palco segundo;
        segundo.carregar(gravarConteudo("quadrado.swf", swfQuadrado()));
        ASSERT_TRUE(segundo.esperarQuadro());
        ASSERT_NE(segundo.player.pidRenderizador(), palco.player.pidRenderizador());
    }
    esperar([] { return false; }, 1000);
    const QString texto = saida.texto();
    EXPECT_FALSE(texto.contains("ERROR")) << texto.toStdString();
}

namespace
{
QStringList gConsolePagina;
QtMessageHandler gAnterior = nullptr;

void guardarConsole(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (contexto.category && QLatin1String(contexto.category) == QLatin1String("kiro.player"))
        gConsolePagina.append(texto);
    else if (gAnterior)
        gAnterior(tipo, contexto, texto);
}

// The page's console, as the player logs it, for the life of the object.
struct ConsolePagina {
    ConsolePagina()
    {
        gConsolePagina.clear();
        QLoggingCategory::setFilterRules("kiro.player.debug=true");
        gAnterior = qInstallMessageHandler(guardarConsole);
    }
    ~ConsolePagina()
    {
        qInstallMessageHandler(gAnterior);
        QLoggingCategory::setFilterRules("kiro.player.debug=false");
    }
    QString faltas() const
    {
        QStringList achadas;
        for (const QString &linha : std::as_const(gConsolePagina))
            if (linha.contains("closure invoked") || linha.contains("context is closed") ||
                linha.contains("context has been closed"))
                achadas.append(linha);
        return achadas.join('\n');
    }
};
} // namespace

// Pages go without a view between players, and windows with players are hidden and shown again
// (the detail windows): an instance must never be called by the engine after it is destroyed,
// nor its sound build on the context its end closed.
TEST(Player, InstancesGoneWithTheirPagesHiddenAndShownAreNeverCalledAgain)
{
    ConsolePagina console;
    const QString quadrado = gravarConteudo("quadrado.swf", swfQuadrado());
    for (int i = 0; i < 3; ++i) {
        // A new player takes a page that warmed without a view, or one another player gave back.
        Palco palco;
        palco.carregar(quadrado);
        ASSERT_TRUE(palco.esperarQuadro());
        palco.player.hide();
        esperar([] { return false; }, 300);
        palco.player.show();
        palco.carregar(quadrado);
        ASSERT_TRUE(palco.esperarQuadro());
    }
    esperar([] { return false; }, 1500);
    const QString faltas = console.faltas();
    EXPECT_TRUE(faltas.isEmpty()) << faltas.toStdString();
}

// A player hidden with its window (the detail window between two faults) leaves its page visible
// to the engine, so that the next movie is read at once; the movie waits meanwhile, and goes on
// once shown again, unless a new one comes with the show.
TEST(Player, AHiddenPlayersMovieWaitsAndTheNextIsReadAtOnce)
{
    const QString quadrado = gravarConteudo("quadrado.swf", swfQuadrado());
    const QString outro = diagrama("Oculto");
    Palco palco;
    palco.carregar(quadrado);
    ASSERT_TRUE(palco.esperarQuadro());
    const QString estado =
        "document.visibilityState + (atual.el.ruffle().suspended ? ' paused' : ' playing')";
    auto chega = [&](const QString &esperado) {
        return esperar([&] { return js(palco.player, estado) == esperado; }, 5000);
    };

    palco.player.hide();
    EXPECT_TRUE(chega("visible paused"));
    palco.player.show();
    EXPECT_TRUE(chega("visible playing"));

    // Handed over while hidden: read then, run once shown.
    palco.player.hide();
    palco.carregar(outro);
    EXPECT_TRUE(esperar([&] { return js(palco.player, "String(!!(atual && atual.construido))") == "true"; }));
    EXPECT_TRUE(chega("visible paused"));
    palco.player.show();
    EXPECT_TRUE(palco.esperarQuadro());
    EXPECT_TRUE(chega("visible playing"));

    // Set as the window shows again, as the detail window composes itself on show.
    palco.player.hide();
    esperar([] { return false; }, 100);
    palco.player.show();
    palco.carregar(quadrado);
    EXPECT_TRUE(palco.esperarQuadro());
    EXPECT_TRUE(chega("visible playing"));
}
