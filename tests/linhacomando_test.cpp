// The program's start from the command line: the options answered before any display, and the
// packaged launcher's choice of working folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/LinhaComando.h"

namespace
{
struct CasoLinha {
    QStringList argumentos;
    bool continuar;
    int codigo;
    const char *naSaida; // on standard output when the start stops there, else on error
};

TEST(LinhaComando, OptionsAreAnsweredOrRefusedBeforeTheApplication)
{
    const CasoLinha casos[] = {
        {{}, true, 0, ""},
        {{"--idioma", "EN"}, true, 0, ""},
        {{"--idioma=ES"}, true, 0, ""},
        {{"--idioma", "XX"}, true, 0, ""}, // a bad language is the language's to report
        {{"-platform", "offscreen", "--style=Fusion", "-reverse"}, true, 0, ""},
        {{"--help"}, false, 0, "uso: kiro"},
        {{"-h", "--bogus"}, false, 0, "uso: kiro"},
        {{"--version"}, false, 0, "kiro 9.8.7.6 - SP 5\n"},
        {{"--bogus"}, false, 2, "opção desconhecida \"--bogus\""},
        {{"--idioma", "EN", "-x"}, false, 2, "uso: kiro"},
        {{"--escala", "1.5", "--idioma=EN"}, true, 0, ""}, // the scale is the scale's to read
        {{"--escala=2"}, true, 0, ""},
    };
    for (const CasoLinha &c : casos) {
        int versoesLidas = 0; // reading the program's file is for --version only
        const DecisaoLinhaComando d = LerLinhaComando(QStringList{"kiro"} + c.argumentos, [&] {
            ++versoesLidas;
            return QStringLiteral("9.8.7.6 - SP 5");
        });
        const std::string nome = c.argumentos.join(' ').toStdString();
        EXPECT_EQ(versoesLidas, d.saida.startsWith("kiro ") ? 1 : 0) << nome;
        EXPECT_EQ(d.continuar, c.continuar) << nome;
        EXPECT_EQ(d.codigo, c.codigo) << nome;
        const QString &texto = c.codigo == 0 ? d.saida : d.erro;
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.naSaida))) << nome << ": " << texto.toStdString();
        if (c.codigo == 2) {
            EXPECT_TRUE(d.erro.contains("uso: kiro")) << nome;
        }
    }
}

struct Execucao {
    int codigo = -1;
    QString saida, erro;
};

// Without a display: no DISPLAY, no WAYLAND_DISPLAY, no platform chosen.
Execucao rodarSemTela(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(v);
    p.setProcessEnvironment(env);
    p.start(programa, argumentos);
    if (!p.waitForFinished(30000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(LinhaComando, HelpAndVersionNeedNoDisplay)
{
    const QString kiro = KIRO_INSTALL_TREE "/kiro", swf = KIRO_INSTALL_TREE "/kiro-swf";
    const Execucao ajuda = rodarSemTela(kiro, {"--help"});
    EXPECT_EQ(ajuda.codigo, 0) << ajuda.erro.toStdString();
    EXPECT_TRUE(ajuda.saida.contains("--idioma")) << ajuda.saida.toStdString();
    EXPECT_TRUE(ajuda.saida.contains("--escala FATOR")) << ajuda.saida.toStdString();
    EXPECT_TRUE(ajuda.saida.contains("KIRO_ESCALA")) << ajuda.saida.toStdString();

    const Execucao versao = rodarSemTela(kiro, {"--version"});
    EXPECT_EQ(versao.codigo, 0) << versao.erro.toStdString();
    EXPECT_TRUE(QRegularExpression(R"(^kiro \d+\.\d+\.\d+\.\d+ - SP \d+\n$)").match(versao.saida).hasMatch())
        << versao.saida.toStdString();

    const Execucao errada = rodarSemTela(kiro, {"--nao-existe"});
    EXPECT_EQ(errada.codigo, 2);
    EXPECT_TRUE(errada.erro.contains("--nao-existe")) << errada.erro.toStdString();
    EXPECT_TRUE(errada.erro.contains("uso: kiro")) << errada.erro.toStdString();

    const Execucao previa = rodarSemTela(swf, {"--help"});
    EXPECT_EQ(previa.codigo, 0) << previa.erro.toStdString();
    EXPECT_TRUE(previa.saida.startsWith("usage: kiro-swf")) << previa.saida.toStdString();
}

// The launcher beside a stand-in program that tells where and how it was started.
class Lancador : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        ASSERT_TRUE(QDir().mkpath(FPasta.filePath("opt")));
        FLancador = FPasta.filePath("opt/kiro-iniciar");
        ASSERT_TRUE(QFile::copy(KIRO_SOURCE_DIR "/resources/kiro-iniciar", FLancador));
        QFile programa(FPasta.filePath("opt/kiro"));
        ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
        programa.write(
            "#!/bin/sh\nprintf '%s\\n' \"$(pwd)\" \"$LC_ALL\" \"$MESA_SHADER_CACHE_DIR\" \"$@\"\n");
        programa.close();
        programa.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FLancador = FPasta.filePath("opt/kiro-iniciar");
        // Started through a link, as /usr/bin/kiro is.
        ASSERT_TRUE(QDir().mkpath(FPasta.filePath("bin")));
        ASSERT_TRUE(QFile::link(FLancador, FPasta.filePath("bin/kiro")));
        ASSERT_TRUE(QDir().mkpath(home()));
    }
    QString home() const { return FPasta.filePath("casa"); }

    // Lines the stand-in printed: working folder, locale, shader cache, then each argument.
    QStringList rodar(const QString &estado, const QStringList &argumentos, const QString &pastaInicial)
    {
        QProcess p;
        QProcessEnvironment env;
        env.insert("HOME", home());
        env.insert("PATH", "/usr/bin:/bin");
        env.insert("LC_ALL", "pt_BR.UTF-8");
        if (estado != "-")
            env.insert("XDG_STATE_HOME", estado);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(pastaInicial);
        p.start(FPasta.filePath("bin/kiro"), argumentos);
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return {"falhou: " + QString::fromLocal8Bit(p.readAllStandardError())};
        return QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir FPasta;
    QString FLancador;
};

TEST_F(Lancador, RunsTheProgramInTheUsersStateFolder)
{
    const QString proprio = FPasta.filePath("estado-proprio");
    struct Caso {
        QString estado; // "-": unset
        QString pasta;
    } casos[] = {
        {"-", home() + "/.local/state/kiro"},
        {"", home() + "/.local/state/kiro"},
        {"relativo/estado", home() + "/.local/state/kiro"}, // a relative one is ignored
        {proprio, proprio + "/kiro"},
    };
    for (const Caso &c : casos) {
        const QStringList linhas = rodar(c.estado, {"--idioma", "EN", "dois  espaços"}, FPasta.path());
        ASSERT_EQ(linhas.size(), 6) << c.estado.toStdString() << ": " << linhas.join('|').toStdString();
        EXPECT_EQ(linhas[0], c.pasta) << c.estado.toStdString();
        EXPECT_TRUE(QFileInfo(c.pasta).isDir());
        EXPECT_EQ(linhas[1], "pt_BR.UTF-8"); // the user's locale passes unchanged
        EXPECT_EQ(linhas[2], c.pasta + "/cache/mesa");
        EXPECT_EQ(linhas.mid(3), QStringList({"--idioma", "EN", "dois  espaços"}));
    }
    // Nothing else lands in the home folder or where the user was.
    EXPECT_EQ(QDir(home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{".local"});
    EXPECT_EQ(QDir(home() + "/.local").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"state"});
}
} // namespace
