// The scale the program is laid out at, chosen from the screen before any window exists: the
// design's 1024 x 768 points kept on the screen, never less than a point a pixel, a request
// reduced or refused.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/EscalaTela.h"

TEST(EscalaTela, TheScreenHoldsTheDesignsPointsAndEveryWindowGrowsAsAWhole)
{
    const struct {
        QSize tela; // in pixels
        double razao;
        const char *pedido;
        double fator;
        bool aviso;
    } casos[] = {
        {{1024, 768}, 1, "", 1.0, false},
        {{1280, 1024}, 1, "", 1.25, false},    // 1024 x 819 points: the design's width exactly
        {{1366, 768}, 1, "", 1.0, false},      // wider, not higher: nothing to grow by
        {{1920, 1080}, 1, "", 1.40625, false}, // 1365 x 768 points: the design's height exactly
        {{3840, 2160}, 1, "", 2.8125, false},
        {{600, 1024}, 1, "", 1.0, false},      // standing up, smaller than 768 x 1024: as it is
        {{1080, 1920}, 1, "", 1.40625, false}, // standing up: 768 x 1365 points
        {{800, 600}, 1, "", 1.0, false},       // a small screen is never shrunk further
        {{1920, 1080}, 1, "2", 1.40625, true}, // more than the screen holds: reduced, and said
        {{1920, 1080}, 1, "1.2", 1.2, false},
        {{1920, 1080}, 1, " 0.75 ", 0.75, false}, // less, for more points, is the user's to ask
        {{1920, 1080}, 1, "0.2", 1.40625, true},
        {{1920, 1080}, 1, "grande", 1.40625, true},
        {{1920, 1080}, 1, "inf", 1.40625, true},
        // The platform's own ratio counts: the screen still holds the design, at a point a pixel
        // where it holds no more (Xft.dpi 120, or QT_SCREEN_SCALE_FACTORS 1.25).
        {{1366, 768}, 1.25, "", 0.8, false},
        {{1920, 1080}, 1.25, "", 1.125, false},
        {{1920, 1080}, 2, "", 0.703125, false}, // a Wayland scale of 2
        {{800, 600}, 1.25, "", 0.8, false},
        {{1366, 768}, 1.25, "1", 0.8, true}, // the platform's ratio alone is more than it holds
        {{1920, 1080}, 2, "0.6", 0.6, false},
    };
    for (const auto &c : casos) {
        const EscalaTela::Escolha e =
            EscalaTela::Escolher(c.tela, c.razao, QString::fromUtf8(c.pedido), "--escala");
        EXPECT_DOUBLE_EQ(e.fator, c.fator)
            << c.tela.width() << "x" << c.tela.height() << " at " << c.razao << " " << c.pedido;
        EXPECT_EQ(!e.aviso.isEmpty(), c.aviso) << c.pedido << ": " << e.aviso.toStdString();
        if (c.pedido[0] == '\0') {
            const double pixelsPorPonto = e.fator * c.razao;
            EXPECT_GE(pixelsPorPonto, 1.0 - 1e-9) << c.tela.width() << " at " << c.razao;
            const QSizeF pontos = QSizeF(c.tela) / pixelsPorPonto;
            const QSize ref = c.tela.width() < c.tela.height() ? QSize(768, 1024) : QSize(1024, 768);
            if (pixelsPorPonto > 1.0 + 1e-9) {
                EXPECT_GE(pontos.width() + 1e-6, ref.width()) << c.tela.width() << " at " << c.razao;
                EXPECT_GE(pontos.height() + 1e-6, ref.height()) << c.tela.width() << " at " << c.razao;
            }
        }
    }
    EXPECT_TRUE(
        EscalaTela::Escolher({1920, 1080}, 1, "2", "QT_SCALE_FACTOR").aviso.contains("QT_SCALE_FACTOR"));
    EXPECT_TRUE(
        EscalaTela::Escolher({1366, 768}, 1.25, "1", "--escala").aviso.contains("tela de 1366 x 768"));
}

TEST(EscalaTela, TheRequestIsReadFromTheCommandLineLastOneWinning)
{
    EXPECT_EQ(EscalaTela::PedidoDaLinha({"kiro"}), QString());
    EXPECT_EQ(EscalaTela::PedidoDaLinha({"kiro", "--escala", "1.5"}), "1.5");
    EXPECT_EQ(EscalaTela::PedidoDaLinha({"kiro", "--escala=2", "--idioma", "EN"}), "2");
    EXPECT_EQ(EscalaTela::PedidoDaLinha({"kiro", "--escala", "1.5", "--escala=1.25"}), "1.25");
    EXPECT_EQ(EscalaTela::PedidoDaLinha({"kiro", "--escala"}), QString());
}

namespace
{
// The program started on a virtual screen of that size, in a folder without a database (it ends
// once it has said so): what it says on standard error.
QString erroDoPrograma(QSize tela, const QString &variavel, const QString &valor,
                       const QStringList &argumentos)
{
    QTemporaryDir pasta;
    const QString exe = pasta.path() + "/kiro";
    if (!QFile::copy(KIRO_INSTALL_TREE "/kiro", exe))
        return "no copy of the program";
    QFile config(pasta.filePath("tela.json"));
    config.open(QIODevice::WriteOnly);
    config.write(QStringLiteral(R"({"screens":[{"name":"t","x":0,"y":0,"width":%1,"height":%2,"dpr":1}]})")
                     .arg(tela.width())
                     .arg(tela.height())
                     .toUtf8());
    config.close();
    QProcess p;
    p.setWorkingDirectory(pasta.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
    env.insert("KIRO_ERRO_FATAL_SEM_ESPERA", "1");
    env.remove("QT_SCALE_FACTOR");
    env.remove("KIRO_ESCALA");
    if (!variavel.isEmpty())
        env.insert(variavel, valor);
    p.setProcessEnvironment(env);
    p.start(exe, argumentos);
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardError());
}
} // namespace

// The screen is read before the application object, through Qt: a request is weighed against it.
TEST(EscalaTela, TheProgramWeighsARequestAgainstTheScreenItStartsOn)
{
    const QString qt = erroDoPrograma({1920, 1080}, "QT_SCALE_FACTOR", "2", {});
    EXPECT_TRUE(qt.contains("escala 2 de QT_SCALE_FACTOR reduzida a 1.406")) << qt.toStdString();
    const QString linha = erroDoPrograma({1920, 1080}, "KIRO_ESCALA", "3", {"--escala", "1.3"});
    EXPECT_FALSE(linha.contains("kiro: escala")) << "the command line's 1.3 fits: " << linha.toStdString();
    const QString variavel = erroDoPrograma({1280, 1024}, "KIRO_ESCALA", "dobro", {});
    EXPECT_TRUE(variavel.contains("escala \"dobro\" de KIRO_ESCALA recusada")) << variavel.toStdString();
    EXPECT_TRUE(variavel.contains("o programa usa 1.25")) << variavel.toStdString();
}

namespace
{
// What the program's application object finds in the environment once the factor is chosen on a
// screen of that platform: QT_SCALE_FACTOR, DESKTOP_STARTUP_ID, XDG_ACTIVATION_TOKEN.
QStringList ambienteDepoisDaEscala(const QString &plataforma, const QStringList &variaveis)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *nome : {"QT_SCALE_FACTOR", "KIRO_ESCALA", "QT_SCREEN_SCALE_FACTORS",
                             "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"})
        env.remove(nome);
    env.insert("QT_QPA_PLATFORM", plataforma);
    for (const QString &v : variaveis)
        env.insert(v.section('=', 0, 0), v.section('=', 1));
    p.setProcessEnvironment(env);
    p.start(KIRO_AJUDANTE_ESCALA, QStringList());
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}
} // namespace

// The screen as the platform scales it: 1366 x 768 pixels at 1.25 are 1093 x 614 points before
// any factor of ours, and the program takes the ratio back.
TEST(EscalaTela, ThePlatformsOwnRatioIsWeighedWithTheScreen)
{
    QTemporaryDir pasta;
    QFile config(pasta.filePath("tela.json"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"screens":[{"name":"t","x":0,"y":0,"width":1093,"height":614,"dpr":1.25}]})");
    config.close();
    const QStringList ambiente = ambienteDepoisDaEscala("offscreen:configfile=" + config.fileName(), {});
    ASSERT_EQ(ambiente.size(), 3);
    EXPECT_DOUBLE_EQ(ambiente[0].toDouble(), 0.8) << ambiente[0].toStdString();
}

// The desktop's start-up id is the real application's, to end the launcher's busy feedback with.
TEST(EscalaTela, TheScreensProbeLeavesTheDesktopsStartUpIdForTheProgram)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs an X server (the X platform takes the id)";
    const QStringList ambiente = ambienteDepoisDaEscala(
        "xcb", {"DESKTOP_STARTUP_ID=kiro-teste_TIME42", "XDG_ACTIVATION_TOKEN=ficha-teste"});
    ASSERT_EQ(ambiente.size(), 3);
    EXPECT_EQ(ambiente[1].toStdString(), "kiro-teste_TIME42");
    EXPECT_EQ(ambiente[2].toStdString(), "ficha-teste");
}
