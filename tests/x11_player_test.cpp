// The SWF player on a real X server: movies made by our writer and movies made elsewhere.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>

#include "player/PlayerAmbiente.h"
#include "player/PlayerMotor.h"
#include "player/TSwfPlayer.h"
#include "support/Globais.h"
#include "tools/swf/ConteudoSwf.h"
#include "tools/swf/SwfActions.h"
#include "tools/swf/SwfWriter.h"

namespace
{
constexpr int Espera = 8000;

bool esperar(const std::function<bool()> &condicao, int ms = Espera)
{
    if (condicao())
        return true;
    QEventLoop laco;
    QTimer tique;
    QElapsedTimer tempo;
    tempo.start();
    bool ok = false;
    QObject::connect(&tique, &QTimer::timeout, &laco, [&] {
        if ((ok = condicao()) || tempo.elapsed() > ms)
            laco.quit();
    });
    tique.start(5);
    laco.exec();
    return ok;
}

// One content folder for the whole run, with the engine warmed once.
class AmbientePlayer : public ::testing::Environment
{
public:
    void SetUp() override
    {
        FDir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(FDir->isValid());
        QDir(FDir->path()).mkpath("swf");
        QDir(FDir->path()).mkpath("fora");
        definirPastaInstalacao(KIRO_INSTALL_TREE);
        definirPastasPermitidas({pastaConteudo()});
        TSwfPlayer::aquecerMotor();
        ASSERT_TRUE(esperar([] { return TMotorPlayer::instancia().paginasProntas() > 0; }, 30000))
            << "the engine did not warm up";
    }
    void TearDown() override { FDir.reset(); }
    static QString pastaConteudo() { return FDir->path() + "/swf"; }
    static QString pastaFora() { return FDir->path() + "/fora"; }

private:
    static inline std::unique_ptr<QTemporaryDir> FDir;
};
const auto *gAmbiente = ::testing::AddGlobalTestEnvironment(new AmbientePlayer);

QString gravar(const QString &pasta, const QString &nome, const QByteArray &dados)
{
    const QString caminho = pasta + '/' + nome;
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size())
        ADD_FAILURE() << "cannot write " << caminho.toStdString();
    return caminho;
}
QString gravarConteudo(const QString &nome, const QByteArray &dados)
{
    return gravar(AmbientePlayer::pastaConteudo(), nome, dados);
}

// A red square of 100 x 100 in the middle of a white 400 x 300 stage.
QByteArray swfQuadrado()
{
    swf::Movie filme(400, 300, 12, swf::rgb(0xFFFFFF));
    swf::Shape forma;
    const int vermelho = forma.addFill(swf::rgb(0xFF0000));
    forma.rectangle(150, 100, 100, 100, vermelho, 0);
    swf::PlaceObject p;
    p.characterId = filme.defineShape(forma);
    filme.root().place(p);
    filme.root().doAction(swf::Actions().push(QStringLiteral("square")).trace());
    filme.root().showFrame();
    return filme.bytes();
}

int pixelsVermelhos(const QImage &imagem)
{
    int n = 0;
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            n += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
        }
    return n;
}

bool todaBranca(const QImage &imagem)
{
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// A shown player and what it reported.
class Palco
{
public:
    explicit Palco(TSwfPlayer::Variante v = TSwfPlayer::Variante::Padrao, QSize tamanho = {400, 300})
        : player(nullptr, v)
    {
        QObject::connect(&player, &TSwfPlayer::traceRecebido, [this](const QString &l) { traces << l; });
        QObject::connect(&player, &TSwfPlayer::primeiroQuadro, [this] { ++quadros; });
        QObject::connect(&player, &TSwfPlayer::falhaCarregamento, [this] { ++falhas; });
        player.resize(tamanho);
        player.show();
    }
    void carregar(const QString &caminho, const QList<QPair<QString, QString>> &variaveis = {})
    {
        traces.clear();
        quadros = falhas = 0;
        player.setMovie(caminho);
        for (const auto &[n, v] : variaveis)
            player.SetVariable(n, v);
    }
    bool esperarQuadro()
    {
        return esperar([this] { return quadros > 0 || falhas > 0; }) && quadros > 0;
    }
    bool esperarFalha()
    {
        return esperar([this] { return falhas > 0 || quadros > 0; }) && falhas > 0;
    }
    bool esperarTrace(const QString &linha)
    {
        return esperar([&] { return traces.contains(linha); });
    }
    // What the player shows once it has stayed the same for a tenth of a second (the screen
    // follows the engine a frame or two behind).
    QImage imagemEstavel()
    {
        QImage anterior = player.capturarImagem(), atual;
        QElapsedTimer desde;
        desde.start();
        esperar(
            [&] {
                atual = player.capturarImagem();
                if (atual != anterior) {
                    anterior = atual;
                    desde.restart();
                }
                return desde.elapsed() >= 100;
            },
            3000);
        return atual;
    }
    QString js(const QString &script)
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

    TSwfPlayer player;
    QStringList traces;
    int quadros = 0;
    int falhas = 0;
};

QString diagrama(const QString &titulo)
{
    return gravarConteudo(titulo + ".swf", conteudo::swfDiagrama(titulo));
}
} // namespace

TEST(Player, VariablesSetRightAfterMovieReachTheMovie)
{
    Palco palco;
    const QString movie = diagrama("VarsDiagrama");
    const QList<QPair<QString, QString>> a = {
        {"vMontadora", "Citroën & Cia = 1"}, {"vModelo", "C4 Lounge 1.6 THP"},
        {"vSistema", "Injeção eletrônica"},  {"vlbl_Esquema", "Esquema Elétrico"},
        {"vlbl_Montadora", "Montadora"},     {"vlbl_Modelo", "Modelo"},
        {"vlbl_Sistema", "Sistema"}};
    palco.carregar(movie, a);
    ASSERT_TRUE(palco.esperarQuadro());
    for (const auto &[nome, valor] : a)
        EXPECT_TRUE(palco.esperarTrace("var " + nome + "=" + valor)) << nome.toStdString();
    const QImage comA = palco.imagemEstavel();

    QList<QPair<QString, QString>> b = a;
    b[0].second = "Fiat";
    b[1].second = "Uno";
    palco.carregar(movie, b);
    ASSERT_TRUE(palco.esperarQuadro());
    EXPECT_TRUE(palco.esperarTrace("var vMontadora=Fiat"));
    const QImage comB = palco.imagemEstavel();

    // The header the movie draws from its variables changed; the drawing below it did not.
    ASSERT_EQ(comA.size(), comB.size());
    const int corte = comA.height() / 3;
    EXPECT_NE(comA.copy(0, 0, comA.width(), corte), comB.copy(0, 0, comB.width(), corte));
    EXPECT_EQ(comA.copy(0, corte * 2, comA.width(), comA.height() - corte * 2),
              comB.copy(0, corte * 2, comB.width(), comB.height() - corte * 2));
}

TEST(Player, KeysReachTheMovieInTheOrderPosted)
{
    Palco palco;
    palco.carregar(diagrama("TeclasDiagrama"));
    // Posted before the movie runs: they wait for it.
    for (int vk : {0x6B, 0x6D, 0x62, 0x61})
        palco.player.PostarTecla(vk);
    ASSERT_TRUE(palco.esperarQuadro());
    ASSERT_TRUE(palco.esperarTrace("centre"));
    QStringList teclas = palco.traces.filter(QRegularExpression("^key "));
    EXPECT_EQ(teclas, QStringList({"key 107", "key 109", "key 98", "key 97"}));
    EXPECT_TRUE(palco.traces.contains("zoom 125"));

    // And while it runs.
    palco.traces.clear();
    palco.player.PostarTecla(0x6B);
    palco.player.PostarTecla(0x6B);
    palco.player.PostarTecla(0x6D);
    ASSERT_TRUE(esperar([&] { return palco.traces.filter(QRegularExpression("^key ")).size() == 3; }));
    EXPECT_EQ(palco.traces.filter(QRegularExpression("^key ")),
              QStringList({"key 107", "key 107", "key 109"}));
}

TEST(Player, PostedKeysLeaveTheKeyboardFocusWhereItWas)
{
    {
        // A page that had the focus in another player's view comes back through the pool.
        Palco anterior;
        anterior.carregar(diagrama("FocoAnterior"));
        anterior.player.PostarTecla(0x6B);
        ASSERT_TRUE(anterior.esperarTrace("key 107"));
    }
    QWidget janela;
    auto *campo = new QLineEdit(&janela);
    auto *player = new TSwfPlayer(&janela);
    auto *layout = new QVBoxLayout(&janela);
    layout->addWidget(campo);
    layout->addWidget(player);
    janela.resize(400, 340);
    janela.show();
    QStringList traces;
    bool rodando = false;
    QObject::connect(player, &TSwfPlayer::traceRecebido, [&](const QString &l) { traces << l; });
    QObject::connect(player, &TSwfPlayer::primeiroQuadro, [&] { rodando = true; });
    player->setMovie(diagrama("FocoDiagrama"));
    ASSERT_TRUE(esperar([&] { return rodando; }));
    janela.activateWindow();
    campo->setFocus();
    ASSERT_TRUE(esperar([&] { return janela.isActiveWindow() && campo->hasFocus(); }));

    player->PostarTecla(0x6B);
    EXPECT_TRUE(esperar([&] { return traces.contains("key 107"); }));
    EXPECT_TRUE(campo->hasFocus());
}

TEST(Player, ZoomIsRelativeAndAccumulates)
{
    Palco palco;
    const QString movie = gravarConteudo("quadrado.swf", swfQuadrado());
    palco.carregar(movie);
    ASSERT_TRUE(palco.esperarQuadro());
    const int base = pixelsVermelhos(palco.imagemEstavel());
    ASSERT_GT(base, 2000);

    struct Caso {
        QList<int> fatores;
        double area; // relative to the whole movie's
    } casos[] = {{{80}, 1.5625}, {{180}, 0.3086}, {{80, 80}, 2.4414}, {{80, 180}, 0.4823}, {{180, 0}, 1.0}};
    for (const Caso &c : casos) {
        palco.carregar(movie); // a new movie starts with the whole view
        ASSERT_TRUE(palco.esperarQuadro());
        EXPECT_NEAR(pixelsVermelhos(palco.imagemEstavel()), base, base * 0.05);
        for (int f : c.fatores)
            palco.player.Zoom(f);
        const int alvo = int(base * c.area);
        esperar([&] { return std::abs(pixelsVermelhos(palco.player.capturarImagem()) - alvo) < alvo * 0.1; },
                3000);
        EXPECT_NEAR(pixelsVermelhos(palco.imagemEstavel()), alvo, alvo * 0.1)
            << "zoom " << c.fatores.front() << " x" << c.fatores.size();
    }
}

namespace
{
struct FilmeRuim {
    const char *nome;
    std::function<QString()> criar;
};
void PrintTo(const FilmeRuim &f, std::ostream *os)
{
    *os << f.nome;
}

const FilmeRuim filmesRuins[] = {
    {"missing", [] { return AmbientePlayer::pastaConteudo() + "/nao-existe.swf"; }},
    {"folder", [] { return AmbientePlayer::pastaConteudo() + "/"; }},
    {"not_a_movie", [] { return gravarConteudo("texto.swf", "isto nao e um filme"); }},
    {"cut_short", [] { return gravarConteudo("cortado.swf", conteudo::swfDanificado("Cortado")); }},
    // Passes the length check; the engine itself refuses it.
    {"header_only", [] { return gravarConteudo("cabecalho.swf", QByteArray("FWS\x08\x08\x00\x00\x00", 8)); }},
    {"outside_content", [] { return gravar(AmbientePlayer::pastaFora(), "fora.swf", swfQuadrado()); }},
};

class FilmeDefeituoso : public ::testing::TestWithParam<FilmeRuim>
{
};
} // namespace

TEST_P(FilmeDefeituoso, LeavesThePlayerEmptyAndTheNextMoviePlays)
{
    Palco palco;
    const QString bom = gravarConteudo("quadrado.swf", swfQuadrado());
    palco.carregar(bom);
    ASSERT_TRUE(palco.esperarQuadro());

    palco.carregar(GetParam().criar()); // no exception, no message
    EXPECT_TRUE(palco.esperarFalha());
    EXPECT_FALSE(palco.player.exibindoFilme());
    EXPECT_TRUE(esperar([&] { return todaBranca(palco.player.capturarImagem()); }, 3000));

    palco.carregar(bom);
    EXPECT_TRUE(palco.esperarQuadro());
    EXPECT_TRUE(palco.esperarTrace("square"));
}
INSTANTIATE_TEST_SUITE_P(Player, FilmeDefeituoso, ::testing::ValuesIn(filmesRuins),
                         [](const auto &info) { return std::string(info.param.nome); });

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
        {http, false},
        {"file://" + bom, false},
    };
    for (const Caso &c : casos) {
        const QString r = palco.js(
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

TEST(Player, AKilledRendererIsReplacedOnTheNextMovie)
{
    Palco palco;
    const QString bom = gravarConteudo("quadrado.swf", swfQuadrado());
    palco.carregar(bom);
    ASSERT_TRUE(palco.esperarQuadro());
    const qint64 pid = palco.player.pidRenderizador();
    ASSERT_GT(pid, 0);
    palco.falhas = 0;
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    EXPECT_TRUE(esperar([&] { return palco.falhas > 0; }));
    EXPECT_FALSE(palco.player.exibindoFilme());

    palco.carregar(bom);
    EXPECT_TRUE(palco.esperarQuadro());
    EXPECT_TRUE(palco.esperarTrace("square"));
    EXPECT_NE(palco.player.pidRenderizador(), pid);
}

TEST(Player, ManyPlayersLiveAtOnce)
{
    std::vector<std::unique_ptr<Palco>> palcos;
    for (int i = 0; i < 4; ++i) {
        palcos.push_back(std::make_unique<Palco>(TSwfPlayer::Variante::Padrao, QSize(240, 180)));
        palcos.back()->player.move(250 * i, 0);
        palcos.back()->carregar(diagrama(QStringLiteral("Muitos%1").arg(i)));
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(palcos[i]->esperarQuadro()) << i;
        EXPECT_TRUE(palcos[i]->esperarTrace(QStringLiteral("diagram Muitos%1").arg(i))) << i;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(palcos[i]->traces.filter("diagram ").size(), 1) << i;
    palcos[1]->player.PostarTecla(0x6B);
    EXPECT_TRUE(palcos[1]->esperarTrace("key 107"));
    EXPECT_FALSE(palcos[2]->traces.contains("key 107"));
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
            palco.js("(function () { const c = document.querySelector('ruffle-player').config;"
                     " return [c.contextMenu, c.allowFullscreen, c.scale, c.quality, c.autoplay,"
                     " c.allowNetworking].join(' '); })()");
        EXPECT_EQ(cfg, QStringLiteral("%1 %2 showAll high on internal").arg(c.menu, c.telaCheia));
    }
}

namespace
{
QStringList linhasDeTrace(const QStringList &mensagens)
{
    QString tudo = mensagens.join('\n');
    tudo.replace('\r', '\n');
    return tudo.split('\n');
}

QStringList linhasEsperadas(const QString &pasta)
{
    QFile f(pasta + "/output.txt");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString texto = QString::fromUtf8(f.readAll());
    texto.replace("\r\n", "\n");
    QStringList linhas = texto.split('\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

std::vector<std::string> filmesDaSuite()
{
    std::vector<std::string> nomes;
    for (const QString &n : QDir(KIRO_SWF_SUITE_DIR).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFile::exists(QStringLiteral(KIRO_SWF_SUITE_DIR "/") + n + "/test.swf"))
            nomes.push_back(n.toStdString());
    return nomes;
}

class SuiteSwf : public ::testing::TestWithParam<std::string>
{
};
} // namespace

TEST_P(SuiteSwf, TracesTheExpectedLines)
{
    const QString pasta =
        QDir::cleanPath(QStringLiteral(KIRO_SWF_SUITE_DIR "/") + QString::fromStdString(GetParam()));
    const QStringList esperadas = linhasEsperadas(pasta);
    ASSERT_FALSE(esperadas.isEmpty());
    definirPastasPermitidas({AmbientePlayer::pastaConteudo(), pasta});
    Palco palco;
    palco.carregar(pasta + "/test.swf");
    // Done as soon as the expected lines are all there; a movie that loops may trace on.
    QElapsedTimer quieto;
    qsizetype vistos = 0;
    quieto.start();
    esperar([&] {
        if (palco.traces.size() != vistos) {
            vistos = palco.traces.size();
            quieto.restart();
        }
        return linhasDeTrace(palco.traces).size() >= esperadas.size() || quieto.elapsed() > 1500;
    });
    definirPastasPermitidas({AmbientePlayer::pastaConteudo()});
    EXPECT_EQ(linhasDeTrace(palco.traces).mid(0, esperadas.size()), esperadas);
}
INSTANTIATE_TEST_SUITE_P(Player, SuiteSwf, ::testing::ValuesIn(filmesDaSuite()),
                         [](const auto &info) { return info.param; });

TEST(KiroSwf, PrintsASuiteMoviesTraceAndRendersIt)
{
    const QString pasta = QDir::cleanPath(QStringLiteral(KIRO_SWF_SUITE_DIR "/trace"));
    QTemporaryDir dir;
    const QString png = dir.path() + "/saida.png";
    QProcess p;
    p.start(KIRO_INSTALL_TREE "/kiro-swf",
            {pasta + "/test.swf", "--trace", "--seconds", "0.3", "--png", png});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QStringList linhas = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
    const QStringList esperadas = linhasEsperadas(pasta);
    EXPECT_EQ(linhas.mid(0, esperadas.size()), esperadas);
    EXPECT_FALSE(QImage(png).isNull());

    p.start(KIRO_INSTALL_TREE "/kiro-swf", {dir.path() + "/nao-existe.swf"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    p.start(KIRO_INSTALL_TREE "/kiro-swf", {"--zoom"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 2);
}
