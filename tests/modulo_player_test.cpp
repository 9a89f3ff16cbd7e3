// The player's engine plugin missing or broken: the program starts, the player reports each
// movie as failed and the user is told once.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/KiroApplication.h"
#include "app/TfrmPrincipal.h"
#include "player/ModuloPlayer.h"
#include "player/PlayerAmbiente.h"
#include "player/TSwfPlayer.h"
#include "support/Globais.h"
#include "support/TratadorErros.h"
#include "tests/ArranqueTeste.h"
#include "tests/PalcoPlayer.h"

namespace
{

struct ModuloRuim {
    const char *nome;
    // The plugin file to try, given a scratch folder; empty: the installation's own place.
    std::function<QString(const QString &)> arquivo;
};

const ModuloRuim modulosRuins[] = {
    {"missing", [](const QString &) { return QString(); }},
    {"not_a_library",
     [](const QString &pasta) {
         return gravar(pasta, "plugins/libkiromotorswf.so", "isto nao e uma biblioteca");
     }},
    {"another_plugin",
     [](const QString &) {
         return QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/imageformats/libqgif.so";
     }},
    // The engine plugin itself, in an installation without the engine's files.
    {"engine_files_missing",
     [](const QString &) { return QStringLiteral(KIRO_INSTALL_TREE "/plugins/libkiromotorswf.so"); }},
};

void PrintTo(const ModuloRuim &m, std::ostream *os)
{
    *os << m.nome;
}

class ModuloPlayerRuim : public ::testing::TestWithParam<ModuloRuim>
{
};
} // namespace

TEST_P(ModuloPlayerRuim, TheWindowStartsAndEachMovieFailsWithOneMessage)
{
    TratadorErros::MensagensGuardadas erros;
    const QStringList &mostradas = erros.mensagens();
    InstalacaoTeste inst;
    QTemporaryDir rascunho;
    definirArquivoModuloPlayer(GetParam().arquivo(rascunho.path()));
    {
        ArranqueTeste a(inst);
        EXPECT_TRUE(JanelaPrincipal()->Mostrado());
        TSwfPlayer::aquecerMotor(); // as the program does once the window shows: quietly
        EXPECT_TRUE(mostradas.isEmpty());

        const QString filme = gravar(inst.pasta() + "swf/00004/00001", "quadrado.swf", swfQuadrado());
        for (int i = 0; i < 2; ++i) {
            TSwfPlayer player(JanelaPrincipal());
            int falhas = 0, quadros = 0;
            QObject::connect(&player, &TSwfPlayer::falhaCarregamento, [&] { ++falhas; });
            QObject::connect(&player, &TSwfPlayer::primeiroQuadro, [&] { ++quadros; });
            player.setMovie(filme);
            EXPECT_TRUE(esperar([&] { return falhas > 0; }, 3000)) << "movie " << i;
            EXPECT_EQ(quadros, 0);
            EXPECT_FALSE(player.exibindoFilme());
            EXPECT_EQ(player.Movie(), filme);
        }
        // Told once, in the program's language, with the reason.
        ASSERT_EQ(mostradas.size(), 1);
        EXPECT_TRUE(mostradas[0].contains("reprodutor de animações")) << mostradas[0].toStdString();
        EXPECT_FALSE(erroModuloPlayer().isEmpty());
        EXPECT_TRUE(mostradas[0].contains(erroModuloPlayer()));
        // The rest of the window goes on working.
        EXPECT_TRUE(JanelaPrincipal()->isVisible());
    }
    definirArquivoModuloPlayer({});
}
INSTANTIATE_TEST_SUITE_P(Player, ModuloPlayerRuim, ::testing::ValuesIn(modulosRuins),
                         [](const auto &info) { return std::string(info.param.nome); });

// Start-up does not pay for loading the web engine: only the plugin links it.
TEST(ModuloPlayer, TheProgramDoesNotLinkTheWebEngine)
{
    QProcess ldd;
    ldd.start("ldd", {KIRO_INSTALL_TREE "/kiro"});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QString bibliotecas = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    ASSERT_TRUE(bibliotecas.contains("libQt6Widgets")) << bibliotecas.toStdString();
    EXPECT_FALSE(bibliotecas.contains("WebEngine", Qt::CaseInsensitive)) << bibliotecas.toStdString();
}
