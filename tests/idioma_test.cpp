// The language chosen on the command line at start.
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/OpcaoIdioma.h"
#include "app/TfrmPrincipal.h"
#include "support/Globais.h"
#include "support/Mensagem.h"
#include "support/Traducao.h"
#include "tests/ArranqueTeste.h"

namespace
{
// A command line with the language it must give and whether it must also give an error.
struct CasoOpcao {
    QStringList argumentos;
    int idioma;
    bool erro;
};

TEST(OpcaoIdioma, ReadsTheLanguageOrSaysWhyNot)
{
    // The last --idioma decides, even when it is wrong: EN followed by XX gives Portuguese and an
    // error, not English. Letter case does not matter, and both the separate and the "=" form are
    // read.
    const CasoOpcao casos[] = {
        {{"kiro"}, IdiomaPT, false},
        {{"kiro", "--idioma", "EN"}, IdiomaEN, false},
        {{"kiro", "--idioma", "es"}, IdiomaES, false},
        {{"kiro", "--idioma=PT"}, IdiomaPT, false},
        {{"kiro", "--outra", "EN", "--idioma", "ES"}, IdiomaES, false}, // other words are left alone
        {{"kiro", "--idioma", "EN", "--idioma", "ES"}, IdiomaES, false},
        {{"kiro", "--idioma", "FR"}, IdiomaPT, true},
        {{"kiro", "--idioma", "ID"}, IdiomaPT, true}, // the key names are not a language to read
        {{"kiro", "--idioma", ""}, IdiomaPT, true},
        {{"kiro", "--idioma"}, IdiomaPT, true},
        {{"kiro", "--idioma", "EN", "--idioma", "XX"}, IdiomaPT, true},
    };
    for (const CasoOpcao &c : casos) {
        const OpcaoIdioma lida = LerOpcaoIdioma(c.argumentos);
        const std::string onde = c.argumentos.join(' ').toStdString();
        EXPECT_EQ(lida.idioma, c.idioma) << onde;
        // An empty erro is how the reader says that the option was fine or absent.
        EXPECT_EQ(!lida.erro.isEmpty(), c.erro) << onde;
        if (c.erro) {
            // The message must tell the user both which values are accepted and which language is
            // used instead.
            EXPECT_TRUE(lida.erro.contains("PT, EN ou ES")) << lida.erro.toStdString();
            EXPECT_TRUE(lida.erro.contains("português")) << lida.erro.toStdString();
        }
    }
    EXPECT_TRUE(LerOpcaoIdioma({"kiro", "--idioma", "FR"}).erro.contains("\"FR\""));
}

QString texto(const char *botao)
{
    // A missing button gives a readable text instead of a null pointer, so the comparison fails
    // and names it.
    auto *b = JanelaPrincipal()->findChild<QAbstractButton *>(botao);
    return b ? b->text() : QStringLiteral("(no button %1)").arg(botao);
}

// The language set before the start and the texts the window must then show.
struct CasoJanela {
    int idioma;
    const char *titulo, *falhas, *fechar, *montadoras, *sim, *sair;
};

class IdiomaDaJanela : public ::testing::TestWithParam<CasoJanela>
{
protected:
    void TearDown() override
    {
        // Both settings outlive the window and are shared by the whole process, so they go back to
        // Portuguese for the tests that follow.
        DefinirIdiomaInicial(IdiomaPT);
        silDispatcher().DefinirIdiomaAtivo(IdiomaPT);
    }
};

TEST_P(IdiomaDaJanela, CaptionsAndNamedTextsFollowTheLanguageOfTheStart)
{
    const CasoJanela &c = GetParam();
    // This has to come before ArranqueTeste, since the test is about the language in force when
    // the program starts.
    DefinirIdiomaInicial(c.idioma);
    InstalacaoTeste inst;
    // Declared after the installation, so it is torn down first, while the installation still
    // exists.
    ArranqueTeste a(inst);
    ASSERT_TRUE(JanelaPrincipal()->Mostrado());
    EXPECT_EQ(silDispatcher().IdiomaAtivo(), c.idioma);
    EXPECT_EQ(JanelaPrincipal()->windowTitle().toStdString(), c.titulo);
    EXPECT_EQ(texto("btnFalhas").toStdString(), c.falhas);
    EXPECT_EQ(texto("btnClose").toStdString(), c.fechar);
    EXPECT_EQ(texto("smbMontadora").toStdString(), c.montadoras);
    // This text and the next belong to no widget of the window: one is kept in the message
    // settings, the other is looked up by its key.
    EXPECT_EQ(ConfigMensagem().TextoSim.toStdString(), c.sim);
    EXPECT_EQ(TraduzTexto(JanelaPrincipal()->silTradutor(), "strDesejaSair").toStdString(), c.sair);
    EXPECT_EQ(JanelaPrincipal()->findChild<QLabel *>("lblTitulo")->text().toStdString(),
              "KIRO"); // kept out of translation
}

// The language's name becomes part of the test's name, so it must differ for each row and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Idiomas, IdiomaDaJanela,
                         ::testing::Values(CasoJanela{IdiomaPT, "Selecionador", "Falhas", "Fechar",
                                                      "Montadoras", "&Sim", "Sair do aplicativo?"},
                                           CasoJanela{IdiomaEN, "Selector", "Fault list", "Close", "Maker",
                                                      "&Yes", "Exit application?"},
                                           CasoJanela{IdiomaES, "Seleccionador", "Fallas", "Salir",
                                                      "Montadoras", "&Si", "Salir de la aplicación?"}),
                         [](const auto &info) { return NomeDoIdioma(info.param.idioma).toStdString(); });

TEST(IdiomaDoPrograma, ABadValueIsReportedAndTheStartGoesOnInPortuguese)
{
    // A copy of the program without a database: it reports the option, then stops at the
    // database with its Portuguese message.
    QTemporaryDir pasta;
    const QString exe = pasta.path() + "/kiro";
    ASSERT_TRUE(QFile::copy(KIRO_INSTALL_TREE "/kiro", exe));
    QProcess p;
    p.setWorkingDirectory(pasta.path());
    // Starts from the current environment, so whatever the program needs from it to load stays in
    // place; offscreen then lets it run without a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KIRO_ERRO_FATAL_SEM_ESPERA", "1");
    p.setProcessEnvironment(env);
    p.start(exe, {"--idioma", "XX"});
    // A program left waiting for someone to close a message fails here after 30 seconds instead of
    // holding up the suite.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString saida = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_TRUE(saida.contains("\"XX\"")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("o programa segue em português")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("Atenção, instale o Vardex 3. Database não encontrado! "))
        << saida.toStdString();
    // The missing database is reported on standard error only; the exit code stays zero.
    EXPECT_EQ(p.exitCode(), 0);
}
} // namespace
