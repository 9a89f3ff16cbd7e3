// The SWF player on a real X server, through its engine plugin: movies made by our writer and
// movies made elsewhere.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>

#include "player/PlayerAmbiente.h"
#include "player/TSwfPlayer.h"
#include "support/Erros.h"
#include "support/TratadorErros.h"
#include "tests/PalcoPlayer.h"
#include "tools/swf/ConteudoSwf.h"
#include "tools/swf/SwfActions.h"
#include "tools/swf/SwfWriter.h"
#include <QtEndian>
#include <zlib.h>

namespace
{
// The variable exists for its initialiser, which registers the environment while statics are
// built, before any test runs. gtest takes ownership of the pointer and deletes it.
const auto *gAmbiente = ::testing::AddGlobalTestEnvironment(new AmbientePlayer);
} // namespace

TEST(Player, VariablesSetRightAfterMovieReachTheMovie)
{
    Palco palco;
    const QString movie = diagrama("VarsDiagrama");
    // The first value holds "&" and "=", the characters that separate pairs in URL-encoded
    // variables, beside accented letters and spaces. It must come through whole, not cut at
    // "Citroën ".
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
    // The top third must differ and the bottom third must match; the middle third is not compared.
    // For a height of 301, corte is 100: the header is rows 0 to 99 and the lower part is the last
    // 101 rows, from row 200.
    const int corte = comA.height() / 3;
    EXPECT_NE(comA.copy(0, 0, comA.width(), corte), comB.copy(0, 0, comB.width(), corte));
    EXPECT_EQ(comA.copy(0, corte * 2, comA.width(), comA.height() - corte * 2),
              comB.copy(0, corte * 2, comB.width(), comB.height() - corte * 2));
}

// Key codes go in as hexadecimal and come back in the traces as decimal: 0x6B is 107, 0x6D is 109,
// 0x62 is 98 and 0x61 is 97. Whole lists are compared, so a lost, doubled or misplaced key fails.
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
    // The same key goes in twice running, so a player that merged repeats would show two key lines
    // instead of three.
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
    // The X server is shared with the other tests running at once, whose windows may take the
    // activation: it is asked for again until this window holds it, and the focus is then read
    // from the window itself.
    campo->setFocus();
    ASSERT_TRUE(esperar([&] {
        if (!janela.isActiveWindow())
            janela.activateWindow();
        return janela.isActiveWindow() && campo->hasFocus();
    }));

    player->PostarTecla(0x6B);
    EXPECT_TRUE(esperar([&] { return traces.contains("key 107"); }));
    EXPECT_EQ(janela.focusWidget(), campo);
    // Activated again if another window took it meanwhile, the window gives the field its focus.
    EXPECT_TRUE(esperar([&] {
        if (!janela.isActiveWindow())
            janela.activateWindow();
        return campo->hasFocus();
    }));
}

// A factor is the percentage of the current view that stays visible, so the drawn area changes by
// (100 / factor) squared: 80 gives 1.25 squared, 1.5625, and 80 followed by 180 gives (1 / 1.44)
// squared, about 0.4823. A factor of 0 brings back the whole view, 1.0.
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
        // Confirms that the zoom of the case before is gone; otherwise it would multiply into this
        // one.
        EXPECT_NEAR(pixelsVermelhos(palco.imagemEstavel()), base, base * 0.05);
        for (int f : c.fatores)
            palco.player.Zoom(f);
        const int alvo = int(base * c.area);
        // The result is dropped on purpose: this only gives the zoom up to three seconds to show,
        // and the check after it, on a settled picture, decides.
        esperar([&] { return std::abs(pixelsVermelhos(palco.player.capturarImagem()) - alvo) < alvo * 0.1; },
                3000);
        EXPECT_NEAR(pixelsVermelhos(palco.imagemEstavel()), alvo, alvo * 0.1)
            << "zoom " << c.fatores.front() << " x" << c.fatores.size();
    }
}

namespace
{
struct FilmeRuim {
    enum Face { Nada, Ausente, Danificado };
    const char *nome;
    std::function<QString()> criar;
    Face face; // what the player's face says of it
};
// gtest finds this overload by argument type and prints the case by name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const FilmeRuim &f, std::ostream *os)
{
    *os << f.nome;
}

// A movie whose zlib body inflates completely to the length its header states.
QByteArray swfInflado(quint32 tamanho)
{
    // The length in a SWF header counts the whole inflated file with its 8 header bytes, so the
    // body is 8 shorter: 1000 asks for 992 zero bytes.
    QByteArray corpo(int(tamanho) - 8, '\0');
    // n is first the room available, the worst case for this length, and after compress the length
    // really written, to which the buffer is then cut.
    uLongf n = compressBound(uLong(corpo.size()));
    QByteArray z(int(n), 0);
    compress(reinterpret_cast<Bytef *>(z.data()), &n, reinterpret_cast<const Bytef *>(corpo.constData()),
             uLong(corpo.size()));
    z.resize(int(n));
    // The explicit 8 keeps the zero bytes; a plain C string would end at the first of them and
    // leave no room for the length written at offset 4.
    QByteArray h("CWS\x08\0\0\0\0", 8);
    qToLittleEndian<quint32>(tamanho, h.data() + 4);
    return h + z;
}

using F = FilmeRuim;
const FilmeRuim filmesRuins[] = {
    {"missing", [] { return AmbientePlayer::pastaConteudo() + "/nao-existe.swf"; }, F::Ausente},
    // A record that names no movie: no fault, nothing shown.
    {"folder", [] { return AmbientePlayer::pastaConteudo() + "/"; }, F::Nada},
    {"not_a_movie", [] { return gravarConteudo("texto.swf", "isto nao e um filme"); }, F::Danificado},
    {"cut_short", [] { return gravarConteudo("cortado.swf", conteudo::swfDanificado("Cortado")); },
     F::Danificado},
    // Passes the length check; the engine itself refuses it.
    {"header_only", [] { return gravarConteudo("cabecalho.swf", QByteArray("FWS\x08\x08\x00\x00\x00", 8)); },
     F::Danificado},
    // Refused is not found, as far as the content goes.
    {"outside_content", [] { return gravar(AmbientePlayer::pastaFora(), "fora.swf", swfQuadrado()); },
     F::Ausente},
    // Small on disk, more than any content movie once inflated.
    {"inflates_beyond_the_limit",
     [] { return gravarConteudo("bomba.swf", swfInflado(TamanhoMaximoSwf + 1)); }, F::Danificado},
};

class FilmeDefeituoso : public ::testing::TestWithParam<FilmeRuim>
{
};
} // namespace

TEST_P(FilmeDefeituoso, IsMarkedOnThePlayersFaceAndTheNextMoviePlays)
{
    Palco palco;
    const QString bom = gravarConteudo("quadrado.swf", swfQuadrado());
    palco.carregar(bom);
    ASSERT_TRUE(palco.esperarQuadro());

    LinhasFaltaConteudo log;
    const QString ruim = GetParam().criar();
    palco.carregar(ruim); // no exception, no message box
    EXPECT_TRUE(palco.esperarFalha());
    EXPECT_FALSE(palco.player.exibindoFilme());
    // Marked as the picture panels mark theirs, never with the movie shown before.
    const QString nome = QFileInfo(ruim).fileName();
    const QString face = GetParam().face == F::Ausente      ? "Arquivo não encontrado: " + nome
                         : GetParam().face == F::Danificado ? "Filme danificado: " + nome
                                                            : QString();
    EXPECT_EQ(palco.player.aviso(), face);
    EXPECT_EQ(pixelsVermelhos(palco.imagemEstavel()), 0);
    if (face.isEmpty())
        EXPECT_TRUE(todaBranca(palco.player.capturarImagem()));
    else
        EXPECT_EQ(palco.avisos, QStringList{face});
    // Written once to the diagnostic log, however often it is met; the group folder alone (a record
    // naming no movie) is no fault.
    palco.carregar(bom);
    ASSERT_TRUE(palco.esperarQuadro());
    palco.carregar(ruim);
    EXPECT_TRUE(palco.esperarFalha());
    const bool pasta = ruim.endsWith('/');
    EXPECT_EQ(log.linhas().size(), pasta ? 0 : 1) << log.linhas().join('\n').toStdString();
    EXPECT_EQ(log.comNome(ruim), pasta ? 0 : 1);

    palco.carregar(bom);
    EXPECT_TRUE(palco.esperarQuadro());
    EXPECT_TRUE(palco.esperarTrace("square"));
    EXPECT_TRUE(palco.player.aviso().isEmpty());
    EXPECT_GT(pixelsVermelhos(palco.imagemEstavel()), 2000);
}
INSTANTIATE_TEST_SUITE_P(Player, FilmeDefeituoso, ::testing::ValuesIn(filmesRuins),
                         [](const auto &info) { return std::string(info.param.nome); });

// The engine calls the player from inside its own frames: an error there stops at the engine's
// boundary and is shown by the program's one handler, and the run goes on.
TEST(Player, AnErrorInAHandlerOfTheMoviesEventsIsShownAndTheRunGoesOn)
{
    Palco palco;
    const QString bom = gravarConteudo("quadrado.swf", swfQuadrado());
    TratadorErros::MensagensGuardadas guardadas;
    const auto ligacao =
        QObject::connect(&palco.player, &TSwfPlayer::traceRecebido,
                         [](const QString &linha) { throw ErroKiro("o visor falhou com " + linha); });
    palco.carregar(bom);
    EXPECT_TRUE(palco.esperarQuadro());
    EXPECT_TRUE(esperar([&] { return guardadas.mensagens().contains("o visor falhou com square"); }))
        << guardadas.mensagens().join('\n').toStdString();
    QObject::disconnect(ligacao);
    palco.carregar(bom);
    EXPECT_TRUE(palco.esperarQuadro());
    EXPECT_TRUE(palco.esperarTrace("square"));
}

// A renderer killed under the movie shown: the player says so and shows the movie again on a
// fresh one, as it was (its variables too).
TEST(Player, AKilledRendererIsSaidAndItsMovieComesBack)
{
    Palco palco;
    const QString bom = gravarConteudo("quadrado.swf", swfQuadrado());
    palco.carregar(diagrama("Perdido"), {{"vModelo", "Uno"}});
    ASSERT_TRUE(palco.esperarQuadro());
    const qint64 pid = palco.player.pidRenderizador();
    ASSERT_GT(pid, 0);
    palco.quadros = 0;
    palco.traces.clear();
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    EXPECT_TRUE(esperar([&] { return !palco.avisos.isEmpty(); }));
    EXPECT_TRUE(palco.avisos.value(0).contains("reprodutor de animações parou"))
        << palco.avisos.value(0).toStdString();
    EXPECT_TRUE(esperar([&] { return palco.quadros > 0; }));
    EXPECT_TRUE(palco.esperarTrace("var vModelo=Uno"));
    EXPECT_TRUE(palco.player.exibindoFilme());
    EXPECT_TRUE(palco.player.aviso().isEmpty());
    EXPECT_NE(palco.player.pidRenderizador(), pid);
    EXPECT_EQ(palco.falhas, 0);

    palco.carregar(bom);
    EXPECT_TRUE(palco.esperarQuadro());
    EXPECT_TRUE(palco.esperarTrace("square"));
}

// The four movies are asked for before the first is waited for, so the players load side by side
// and not one after the other.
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
    // Each movie traces its own name; a second "diagram" line would mean that a player received
    // another's trace or played twice.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(palcos[i]->traces.filter("diagram ").size(), 1) << i;
    palcos[1]->player.PostarTecla(0x6B);
    EXPECT_TRUE(palcos[1]->esperarTrace("key 107"));
    EXPECT_FALSE(palcos[2]->traces.contains("key 107"));
}

namespace
{
// One trace can hold several lines, split by \r or \n, while the expected file lists lines: the
// trace "a\rb" counts as "a" and "b".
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
    // The newline that ends the file yields one empty item, which is dropped: "a\nb\n" gives "a"
    // and "b". Only one is removed, so a blank line expected at the end stays.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// A clone of the project alone has no suite beside it: one skipped case says so.
constexpr char SuiteAusente[] = "absent";
bool suitePresente()
{
    return QDir(KIRO_SWF_SUITE_DIR).exists();
}
// A macro, not a function, because GTEST_SKIP returns from the function it stands in; inside a
// helper it would end only the helper and the test would go on.
#define PULAR_SEM_SUITE()                                                                                    \
    if (!suitePresente())                                                                                    \
    GTEST_SKIP() << "the SWF test suite is not there: " KIRO_SWF_SUITE_DIR

// gtest needs this list to register the tests, before the first one runs. The search goes one
// level deep, and sorting by name keeps the order of the cases from run to run.
std::vector<std::string> filmesDaSuite()
{
    if (!suitePresente())
        return {SuiteAusente};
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
    PULAR_SEM_SUITE();
    const QString pasta =
        QDir::cleanPath(QStringLiteral(KIRO_SWF_SUITE_DIR "/") + QString::fromStdString(GetParam()));
    const QStringList esperadas = linhasEsperadas(pasta);
    // A missing or empty output.txt stops the test here; otherwise the comparison at the end would
    // match nothing against nothing and pass.
    ASSERT_FALSE(esperadas.isEmpty());
    // The case's own folder is allowed just for this movie and taken off the list again before the
    // final check. Nothing between the two calls may return early, such as an ASSERT, or the wider
    // list would stay for later tests.
    definirPastasPermitidas({AmbientePlayer::pastaConteudo(), pasta});
    Palco palco;
    palco.carregar(pasta + "/test.swf");
    // Done as soon as the expected lines are all there; a movie that loops may trace on. The quiet
    // time counts from the last trace, so a slow start on a loaded machine is not taken for silence.
    QElapsedTimer quieto;
    qsizetype vistos = 0;
    quieto.start();
    esperar([&] {
        if (palco.traces.size() != vistos) {
            vistos = palco.traces.size();
            quieto.restart();
        }
        return linhasDeTrace(palco.traces).size() >= esperadas.size() ||
               (vistos > 0 && quieto.elapsed() > 3000);
    });
    definirPastasPermitidas({AmbientePlayer::pastaConteudo()});
    // mid cuts the traces to the expected length, so extra lines from a looping movie are ignored
    // while a missing line still fails.
    EXPECT_EQ(linhasDeTrace(palco.traces).mid(0, esperadas.size()), esperadas);
}
// The folder name is the test name, so suite folders must be named with letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Player, SuiteSwf, ::testing::ValuesIn(filmesDaSuite()),
                         [](const auto &info) { return info.param; });

TEST(KiroSwf, PrintsASuiteMoviesTraceAndRendersIt)
{
    PULAR_SEM_SUITE();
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
    // QImage is null when the file is absent or cannot be decoded, so one check covers both.
    EXPECT_FALSE(QImage(png).isNull());
}

// Expects exit code 1 for a movie file that is not there, 2 for refused arguments and 0 for a
// normal run. The case of 0.1 seconds shows that --seconds itself is accepted, so the other times
// fail for their values.
TEST(KiroSwf, ExitsAtOnceOnAMissingFileOrBadArguments)
{
    const QString bom = gravarConteudo("quadrado.swf", swfQuadrado());
    struct Caso {
        QStringList argumentos;
        int saida;
    } casos[] = {
        {{AmbientePlayer::pastaConteudo() + "/nao-existe.swf"}, 1},
        {{"--zoom"}, 2},
        // A time that never ends, or ends in thirty thousand years, is no time to show a movie.
        {{bom, "--seconds", "nan"}, 2},
        {{bom, "--seconds", "inf"}, 2},
        {{bom, "--seconds", "1e12"}, 2},
        {{bom, "--seconds", "-1"}, 2},
        {{bom, "--seconds", "0.1"}, 0},
        // A player wider than any screen only fills the memory.
        {{bom, "--size", "8193x600"}, 2},
        {{bom, "--size", "800x8193"}, 2},
        {{bom, "--size", "99999999x99999999"}, 2},
        {{bom, "--size", "15x600"}, 2},
    };
    for (const Caso &c : casos) {
        QProcess p;
        p.start(KIRO_INSTALL_TREE "/kiro-swf", c.argumentos);
        ASSERT_TRUE(p.waitForFinished(30000)) << c.argumentos.join(' ').toStdString();
        EXPECT_EQ(p.exitCode(), c.saida) << c.argumentos.join(' ').toStdString();
    }
}

namespace
{
QByteArray swfQueTraca(const QString &linha)
{
    swf::Movie filme(100, 100, 12, swf::rgb(0xFFFFFF));
    filme.root().doAction(swf::Actions().push(linha).trace());
    filme.root().showFrame();
    return filme.bytes();
}

// Loads into level 1, into the clip "hueco" and the variables of a text file, each by a name
// relative to itself, then traces the variable once it has come.
QByteArray swfQueCarrega(const QList<QPair<QString, int>> &niveis, const QString &clipe,
                         const QString &variaveis)
{
    swf::Movie filme(100, 100, 12, swf::rgb(0xFFFFFF));
    // An empty one-frame clip, placed under a name, gives loadMovie a target; it is put on the
    // stage in the same frame whose script names it.
    swf::Timeline vazio;
    vazio.showFrame();
    swf::PlaceObject hueco;
    hueco.characterId = filme.defineSprite(vazio);
    hueco.name = "hueco";
    filme.root().place(hueco);
    swf::Actions cargas;
    for (const auto &[nome, nivel] : niveis)
        cargas.loadMovieNum(nome, nivel);
    // An empty name leaves its load out, so one builder serves both tests.
    if (!clipe.isEmpty())
        cargas.loadMovie(clipe, "hueco");
    if (!variaveis.isEmpty())
        cargas.loadVariables(variaveis, "_root");
    filme.root().doAction(cargas);
    // The first showFrame closes the frame with the loads; the second makes an empty frame to wait
    // in.
    filme.root().showFrame();
    filme.root().showFrame();
    // gotoFrame counts from zero, so 1 is that empty second frame. While v is undefined the movie
    // goes round frames two and three and does not run the loads of frame one again. Once v is
    // there, it is traced behind "vars " and the movie stops.
    filme.root().doAction(swf::Actions()
                              .getVariable("v")
                              .push(swf::Undefined{})
                              .equals2()
                              .ifTrue("espera")
                              .push("vars ")
                              .getVariable("v")
                              .add2()
                              .trace()
                              .stop()
                              .jump("fim")
                              .label("espera")
                              .gotoFrame(1)
                              .play()
                              .label("fim"));
    filme.root().showFrame();
    return filme.bytes();
}
} // namespace

TEST(Player, AMovieLoadsMoviesAndVariablesBesideItself)
{
    gravarConteudo("carga/nivel.swf", swfQueTraca("loaded into a level"));
    gravarConteudo("carga/Clipe.swf", swfQueTraca("loaded into a clip"));
    // "%20" must be decoded to a space and "&" must end the value, so v is "de fora" and the trace
    // reads "vars de fora".
    gravarConteudo("carga/dados.txt", "v=de%20fora&w=2");
    const QString filme =
        gravarConteudo("carga/principal.swf", swfQueCarrega({{"nivel.swf", 1}}, "clipe.swf", "dados.txt"));
    Palco palco;
    palco.carregar(filme);
    ASSERT_TRUE(palco.esperarQuadro());
    EXPECT_TRUE(palco.esperarTrace("loaded into a level"));
    EXPECT_TRUE(palco.esperarTrace("loaded into a clip")); // found whatever its letter case
    EXPECT_TRUE(palco.esperarTrace("vars de fora"));
}

namespace
{
// Traces its sandbox as "<nome> sandbox <type>", then loads what it is given.
QByteArray swfQueTracaSandbox(const QString &nome, const swf::Actions &depois = {})
{
    swf::Movie filme(100, 100, 12, swf::rgb(0xFFFFFF));
    swf::Actions a;
    a.push(nome + " sandbox ").getVariable("System").push("security").getMember().push("sandboxType");
    a.getMember().add2().trace().append(depois);
    filme.root().doAction(a);
    filme.root().showFrame();
    return filme.bytes();
}
} // namespace

// As in a local player, a movie and what it loads beside itself are local files with file access
// and without the network; the network stays out of reach all the same.
TEST(Player, MoviesSeeTheLocalSandboxAndStillReachNoNetwork)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    const QString http = QStringLiteral("http://127.0.0.1:%1/").arg(servidor.serverPort());
    gravarConteudo("sandbox/filho.swf", swfQueTracaSandbox("child"));
    const QString filme = gravarConteudo(
        "sandbox/principal.swf", swfQueTracaSandbox("root", swf::Actions()
                                                                .loadMovieNum("filho.swf", 1)
                                                                .loadVariables(http + "dados.txt", "_root")
                                                                .loadMovieNum(http + "filme.swf", 2)));
    Palco palco;
    palco.carregar(filme);
    ASSERT_TRUE(palco.esperarQuadro());
    EXPECT_TRUE(palco.esperarTrace("root sandbox localWithFile")) << palco.traces.join('\n').toStdString();
    EXPECT_TRUE(palco.esperarTrace("child sandbox localWithFile")) << palco.traces.join('\n').toStdString();
    esperar([&] { return servidor.hasPendingConnections(); }, 1000);
    EXPECT_FALSE(servidor.hasPendingConnections()) << "a request reached the network";
}

TEST(Player, AMovieCannotLoadFilesOutsideTheContentFolders)
{
    gravar(AmbientePlayer::pastaFora(), "segredo.swf", swfQueTraca("outside"));
    gravarConteudo("recusa/irmao.swf", swfQueTraca("sibling"));
    // The same outside file is asked for in three spellings: relative with "..", absolute, and as
    // a file URL. Each goes to a level of its own, so that no load replaces another.
    const QString filme = gravarConteudo(
        "recusa/principal.swf", swfQueCarrega({{"../../fora/segredo.swf", 2},
                                               {AmbientePlayer::pastaFora() + "/segredo.swf", 3},
                                               {"file://" + AmbientePlayer::pastaFora() + "/segredo.swf", 4},
                                               {"irmao.swf", 5}},
                                              {}, {}));
    Palco palco;
    palco.carregar(filme);
    ASSERT_TRUE(palco.esperarQuadro());
    // The sibling's trace shows that loading works at all, without which the absence of "outside"
    // would prove nothing.
    ASSERT_TRUE(palco.esperarTrace("sibling"));
    // The refused loads were asked for before the sibling's; give them as long again.
    esperar([&] { return palco.traces.contains("outside"); }, 1000);
    EXPECT_FALSE(palco.traces.contains("outside"));
}

// The Flash control drew the movie's background and whatever the movie draws beyond its stage
// around a stage narrower than the player, instead of bars.
TEST(Player, TheAreaAroundTheStageShowsTheMovie)
{
    swf::Movie filme(200, 300, 12, swf::rgb(0x2050C0));
    swf::Shape forma;
    const int vermelho = forma.addFill(swf::rgb(0xFF0000));
    // The rectangle spans x -60 to -10 and y 100 to 200 in stage coordinates. In the window, where
    // the stage begins at x 100, that is x 40 to 90, around the test point at 65.
    forma.rectangle(-60, 100, 50, 100, vermelho, 0); // left of the stage
    swf::PlaceObject p;
    p.characterId = filme.defineShape(forma);
    filme.root().place(p);
    filme.root().showFrame();
    Palco palco(TSwfPlayer::Variante::Padrao, {400, 300});
    palco.carregar(gravarConteudo("estreito.swf", filme.bytes()));
    ASSERT_TRUE(palco.esperarQuadro());
    const QImage imagem = palco.imagemEstavel().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(imagem.size(), QSize(400, 300));
    // The stage is 200 wide in the middle: 100 on each side are outside it.
    auto perto = [](QRgb c, QRgb alvo) {
        // A channel may be off by up to 23, which leaves room for rendering differences but not
        // for a black or white bar.
        return std::abs(qRed(c) - qRed(alvo)) < 24 && std::abs(qGreen(c) - qGreen(alvo)) < 24 &&
               std::abs(qBlue(c) - qBlue(alvo)) < 24;
    };
    struct Caso {
        QPoint ponto;
        QRgb cor;
    } casos[] = {{{200, 150}, qRgb(0x20, 0x50, 0xC0)},
                 {{20, 150}, qRgb(0x20, 0x50, 0xC0)},
                 {{380, 150}, qRgb(0x20, 0x50, 0xC0)},
                 {{20, 10}, qRgb(0x20, 0x50, 0xC0)},
                 {{65, 150}, qRgb(0xFF, 0, 0)}};
    for (const Caso &c : casos)
        EXPECT_TRUE(perto(imagem.pixel(c.ponto), c.cor))
            << c.ponto.x() << "," << c.ponto.y() << ": " << std::hex << imagem.pixel(c.ponto);
}
