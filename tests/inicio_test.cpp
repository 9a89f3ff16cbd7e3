#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/AquecimentoInicio.h"
#include "app/InicioPrincipal.h"
#include "app/KiroApplication.h"
#include "app/ServicosInicio.h"
#include "app/TfrmPrincipal.h"
#include "data/TvBdDiag.h"
#include "support/Globais.h"
#include "support/TratadorErros.h"
#include "tests/ArranqueTeste.h"

namespace
{
// Filled by the replaced fatal-error handler and read after the start objects are gone, so it has
// to outlive them.
QString gFalha;
bool gQuadroNaTela = false;
} // namespace

TEST(Inicio, EachStartReplacesTheLogInTheWorkingFolder)
{
    QTemporaryDir trabalho;
    QDir(trabalho.path()).mkpath("data/log");
    const QString log = trabalho.path() + "/data/log/dados.log";
    {
        QFile velho(log);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("[Anterior]\nlinha=da execucao passada\n");
    }
    InstalacaoTeste inst;
    ArranqueTeste a(inst, trabalho.path());
    const QString texto = lerArquivoTexto(log);
    EXPECT_FALSE(texto.contains("Anterior"));
    // The three keys, in the order they are written.
    const QStringList linhas = texto.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 4) << texto.toStdString();
    EXPECT_EQ(linhas[0], "[InfGerais]");
    EXPECT_TRUE(linhas[1].startsWith("Windows="));
    EXPECT_TRUE(linhas[2].startsWith("CaminhoAplicacao="));
    EXPECT_TRUE(linhas[3].startsWith("Modificacado="));
    // Everything else stays beside the executable, not in the working folder.
    EXPECT_EQ(PastaInstalacao(), inst.pasta());
    EXPECT_FALSE(QFile::exists(inst.pasta() + "data/log/dados.log"));
}

TEST(Inicio, ALogThatCannotBeWrittenIsShownAndTheStartGoesOn)
{
    TratadorErros::MensagensGuardadas erros;
    QTemporaryDir trabalho;
    // A plain file at this path makes creating data/log fail whatever the user's permissions, root
    // included.
    QFile bloqueio(trabalho.path() + "/data"); // a file where the log's folder should be
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    {
        InstalacaoTeste inst;
        ArranqueTeste a(inst, trabalho.path());
        EXPECT_TRUE(JanelaPrincipal()->Mostrado());
        EXPECT_TRUE(ArranqueTeste::Atual().contexto().banco.Conectado());
    }
    // Counted after the inner block, so a second message raised while the start is torn down would
    // also fail this.
    EXPECT_EQ(erros.mensagens().size(), 1);
}

TEST(Inicio, VersionLabelJoinsFileVersionAndServicePack)
{
    QTemporaryDir d;
    const QString exe = d.path() + "/programa";
    QFile f(exe);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The literal is split after \x7f because E is a hex digit and would otherwise be read into
    // the escape.
    f.write(QByteArray("\x7f"
                       "ELF....") +
            "KIRO-FILEVERSION:2.1.0.7;KIRO-SERVICEPACK:120;" + QByteArray(64, '\0'));
    f.close();
    EXPECT_EQ(ServicosInicio::TextoVersao(exe), "Ver. 2.1.0.7 - SP 120");
    // With no file both values are empty but the fixed text stays, which leaves two spaces after
    // "Ver.".
    EXPECT_EQ(ServicosInicio::TextoVersao(d.path() + "/ausente"), "Ver.  - SP ");
}

// The session bus is connected ahead only for a window system whose accessibility bridge will
// wait for it; an offscreen or framebuffer run never connects to it.
TEST(Inicio, TheSessionBusIsConnectedAheadOnlyWhereTheWindowSystemUsesIt)
{
    const struct {
        QStringList argumentos;
        const char *ambiente;
        bool usa;
    } casos[] = {
        {{}, "", true}, // X11, Qt's default here
        {{}, "xcb", true},
        {{}, "xcb:no-grab", true},
        {{}, "wayland", true},
        {{}, "wayland-egl;xcb", true},
        {{}, "offscreen", false},
        {{}, "minimal", false},
        {{}, "linuxfb:fb=/dev/fb0", false},
        {{}, "offscreen;xcb", false},
        {{"-platform", "offscreen"}, "xcb", false}, // the argument wins over the environment
        {{"--platform", "xcb"}, "offscreen", true},
        {{"--idioma", "EN", "-platform", "vnc"}, "", false},
        {{"-platform"}, "offscreen", false}, // a name left out leaves the environment's
    };
    for (const auto &c : casos)
        EXPECT_EQ(PlataformaComAcessibilidade(QStringList{"kiro"} + c.argumentos, c.ambiente), c.usa)
            << c.argumentos.join(' ').toStdString() << " / " << c.ambiente;
}

// The pictures the start reads ahead are the program's own and the installation's logo.
TEST(Inicio, ThePicturesReadAheadAreThoseOfTheFirstFrame)
{
    InstalacaoTeste inst;
    const QStringList arquivos = ImagensPrimeiroQuadro(inst.pasta());
    ASSERT_FALSE(arquivos.isEmpty());
    for (const QString &arquivo : arquivos) {
        if (arquivo.startsWith(":/")) {
            EXPECT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString();
        }
    }
    EXPECT_EQ(arquivos.last(), ArquivoLogo(inst.pasta()));
}

// The window's first frame comes before the log and the database: the error is shown over it.
TEST(Inicio, MissingDatabaseShowsTheErrorAndStopsTheStart)
{
    const ServicosInicio::TrocaFalhaFatal troca([](const QString &t) {
        // Exposure has to be sampled here, at the moment of the error; after the block the window
        // could no longer answer.
        gFalha = t;
        gQuadroNaTela = JanelaPrincipal()->windowHandle() && JanelaPrincipal()->windowHandle()->isExposed();
    });
    {
        InstalacaoTeste inst;
        QTemporaryDir trabalho;
        ArranqueTeste a(inst, trabalho.path());
        // Removed before abrirJanela, the call expected to find it missing.
        QFile::remove(inst.banco());
        a.abrirJanela();
        EXPECT_FALSE(JanelaPrincipal()->Mostrado());
    }
    EXPECT_TRUE(gQuadroNaTela);
    EXPECT_TRUE(gFalha.startsWith("Atenção, instale o Vardex 3. Database não encontrado! "))
        << gFalha.toStdString();
    // The prefix alone would satisfy startsWith; the greater length requires some detail after it.
    EXPECT_GT(gFalha.size(), QString("Atenção, instale o Vardex 3. Database não encontrado! ").size());
}

TEST(Inicio, ProgramWithoutDatabaseEndsWithExitCodeZero)
{
    // A copy of the program in a folder that has no db/ beside it.
    QTemporaryDir pasta;
    const QString exe = pasta.path() + "/kiro";
    ASSERT_TRUE(QFile::copy(KIRO_INSTALL_TREE "/kiro", exe));
    QProcess p;
    p.setWorkingDirectory(pasta.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KIRO_ERRO_FATAL_SEM_ESPERA", "1");
    p.setProcessEnvironment(env);
    p.start(exe, {});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardError())
                    .contains("Atenção, instale o Vardex 3. Database não encontrado! "));
}
