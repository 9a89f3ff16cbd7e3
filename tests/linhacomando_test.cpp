// The program's start from the command line: the options answered before any display, and the
// packaged launcher's choice of working folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/LinhaComando.h"

namespace
{
// One row of the table below: the arguments after the program name, then the decision expected for
// them.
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
        {{"--adaptador", "/dev/ttyUSB0"}, true, 0, ""},
        {{"--adaptador=192.168.0.10:35000", "--idioma", "ES"}, true, 0, ""},
        {{"--adaptador"}, false, 2, "falta o adaptador depois de --adaptador"},
        {{"--adaptador", "--idioma", "EN"}, false, 2, "adaptador inválido \"--idioma\""},
        {{"--adaptador="}, false, 2, "adaptador inválido"},
        {{"--escala", "1.5", "--idioma=EN"}, true, 0, ""}, // the scale is the scale's to read
        {{"--escala=2"}, true, 0, ""},
        {{"--escala", "2", "--adaptador", "10.0.0.7:35000"}, true, 0, ""},
        {{"--adaptador", "--escala", "2"}, false, 2, "adaptador inválido \"--escala\""},
    };
    for (const CasoLinha &c : casos) {
        SCOPED_TRACE(c.argumentos.join(' ').toStdString());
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
    // The adapter a start names, for the run.
    const auto adaptador = [](const QStringList &a) {
        return LerLinhaComando(QStringList{"kiro"} + a, [] { return QString(); }).adaptador;
    };
    EXPECT_EQ(adaptador({"--adaptador", " /dev/ttyUSB0 "}), "/dev/ttyUSB0");
    EXPECT_EQ(adaptador({"--adaptador=192.168.0.10:35000"}), "192.168.0.10:35000");
    EXPECT_EQ(adaptador({"--idioma", "EN"}), "");
    EXPECT_EQ(adaptador({"--escala", "1.5", "--adaptador", "/dev/rfcomm0"}), "/dev/rfcomm0");
    EXPECT_TRUE(UsoKiro().contains("--adaptador DISPOSITIVO|HOST:PORTA"));
}

struct Execucao {
    // Stays at -1 when the program gives no exit code; no test expects that value, so a run that
    // failed cannot pass for a good one.
    int codigo = -1;
    QString saida, erro;
};

// Without a display: no DISPLAY, no WAYLAND_DISPLAY, no platform chosen.
Execucao rodarSemTela(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    // The rest of the environment is inherited, so that the program still finds what it needs to
    // run; only the three display variables are taken out.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(v);
    p.setProcessEnvironment(env);
    p.start(programa, argumentos);
    // False after 30 seconds and also when the program could not be started. The result is then
    // code -1 with no texts, and the destructor of p kills a process still running.
    if (!p.waitForFinished(30000))
        return {};
    // An exit code means something only after a normal exit, so a crash is turned into -1.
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
    EXPECT_TRUE(ajuda.saida.contains("--adaptador")) << ajuda.saida.toStdString();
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
        programa.write("#!/bin/sh\nprintf '%s\\n' \"$(pwd)\" \"$LC_ALL\" \"$MESA_SHADER_CACHE_DIR\" "
                       "\"aviso=$KIRO_SEM_PASTA_TRABALHO\" \"$@\"\n");
        programa.close();
        // Others may run it too, for the start as an ordinary user.
        programa.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                QFile::ExeOther);
        // Started through a link, as /usr/bin/kiro is.
        ASSERT_TRUE(QDir().mkpath(FPasta.filePath("bin")));
        ASSERT_TRUE(QFile::link(FLancador, FPasta.filePath("bin/kiro")));
        ASSERT_TRUE(QDir().mkpath(home()));
    }
    QString home() const { return FPasta.filePath("casa"); }

    // Lines the stand-in printed: working folder, locale, shader cache, the launcher's notice,
    // then each argument. ambiente changes HOME, XDG_STATE_HOME and XDG_RUNTIME_DIR ("-": unset);
    // comum starts it as the user "nobody" when the test runs as root.
    QStringList rodar(const QMap<QString, QString> &ambiente, const QStringList &argumentos,
                      const QString &pastaInicial, bool comum = false)
    {
        QProcess p;
        QProcessEnvironment env;
        env.insert("HOME", home());
        env.insert("PATH", "/usr/bin:/bin");
        env.insert("LC_ALL", "pt_BR.UTF-8");
        for (auto it = ambiente.begin(); it != ambiente.end(); ++it)
            it.value() == "-" ? env.remove(it.key()) : env.insert(it.key(), it.value());
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(pastaInicial);
        QStringList comando{FPasta.filePath("bin/kiro")};
        if (comum && geteuid() == 0)
            comando =
                QStringList{"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} + comando;
        const QString executavel = comando.takeFirst();
        p.start(executavel, comando + argumentos);
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return {"falhou: " + QString::fromLocal8Bit(p.readAllStandardError())};
        // Whatever goes wrong is the program's to tell, in its own window.
        if (const QByteArray erro = p.readAllStandardError(); !erro.isEmpty())
            return {"no terminal: " + QString::fromLocal8Bit(erro)};
        QStringList linhas = QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n');
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        return linhas;
    }
    QStringList rodar(const QString &estado, const QStringList &argumentos, const QString &pastaInicial)
    {
        return rodar({{"XDG_STATE_HOME", estado}}, argumentos, pastaInicial);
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
        ASSERT_EQ(linhas.size(), 7) << c.estado.toStdString() << ": " << linhas.join('|').toStdString();
        EXPECT_EQ(linhas[0], c.pasta) << c.estado.toStdString();
        EXPECT_TRUE(QFileInfo(c.pasta).isDir());
        EXPECT_EQ(linhas[1], "pt_BR.UTF-8"); // the user's locale passes unchanged
        EXPECT_EQ(linhas[2], c.pasta + "/cache/mesa");
        EXPECT_EQ(linhas[3], "aviso=");
        EXPECT_EQ(linhas.mid(4), QStringList({"--idioma", "EN", "dois  espaços"}));
    }
    // Nothing else lands in the home folder or where the user was.
    EXPECT_EQ(QDir(home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{".local"});
    EXPECT_EQ(QDir(home() + "/.local").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"state"});
}

// A state folder that cannot be made or written, or no home, is no reason to fail: the launcher
// takes the session's runtime folder, then the installation's own, and never aims at the root.
TEST_F(Lancador, FallsBackToAFolderThatWorks)
{
    const QString arquivo = FPasta.filePath("estado-arquivo"), execucao = FPasta.filePath("execucao");
    QFile(arquivo).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QDir().mkpath(execucao));
    const QString instalacao = FPasta.filePath("opt");
    struct Caso {
        const char *oQue;
        QMap<QString, QString> ambiente;
        QString pasta;
    } casos[] = {
        {"state folder a regular file",
         {{"XDG_STATE_HOME", arquivo}, {"XDG_RUNTIME_DIR", execucao}},
         execucao + "/kiro"},
        // Not even root may make a folder there.
        {"state folder that cannot be written",
         {{"XDG_STATE_HOME", "/proc"}, {"XDG_RUNTIME_DIR", execucao}},
         execucao + "/kiro"},
        {"no runtime folder either", {{"XDG_STATE_HOME", arquivo}, {"XDG_RUNTIME_DIR", "-"}}, instalacao},
        {"no home", {{"HOME", "-"}, {"XDG_STATE_HOME", "-"}, {"XDG_RUNTIME_DIR", "-"}}, instalacao},
        {"the root for home",
         {{"HOME", "/"}, {"XDG_STATE_HOME", "-"}, {"XDG_RUNTIME_DIR", execucao}},
         execucao + "/kiro"},
        {"a home folder the root does not hold",
         {{"HOME", "/nao-existe-kiro"}, {"XDG_STATE_HOME", "-"}, {"XDG_RUNTIME_DIR", "-"}},
         instalacao},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.oQue);
        const QStringList linhas = rodar(c.ambiente, {"--idioma", "EN"}, FPasta.path());
        ASSERT_EQ(linhas.size(), 6) << linhas.join('|').toStdString();
        EXPECT_EQ(linhas[0], c.pasta);
        EXPECT_EQ(linhas[2], c.pasta + "/cache/mesa");
        EXPECT_EQ(linhas[3], "aviso=");
    }
    EXPECT_FALSE(QFileInfo::exists("/nao-existe-kiro"));
}

// With no folder to work in, the program still starts, without its log, and tells why in its
// own window: the folders tried, in Portuguese; nothing on the terminal.
TEST_F(Lancador, WithNoFolderToWorkInTheProgramSaysWhy)
{
    const QString instalacao = FPasta.filePath("opt");
    const auto permitir = [](const QString &pasta, bool gravar) {
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                                         (gravar ? QFile::WriteOwner : QFile::Permissions()));
    };
    permitir(FPasta.path(), true);
    permitir(instalacao, geteuid() == 0); // as root the start is the user nobody's
    permitir(FPasta.filePath("bin"), true);
    const QStringList linhas = rodar({{"HOME", "-"}, {"XDG_STATE_HOME", "/proc"}, {"XDG_RUNTIME_DIR", "-"}},
                                     {"--idioma", "EN"}, FPasta.path(), true);
    permitir(instalacao, true);
    ASSERT_EQ(linhas.size(), 6) << linhas.join('|').toStdString();
    EXPECT_EQ(linhas[0], FPasta.path()); // where it was started, for nothing is written there
    EXPECT_EQ(linhas[2], "");
    EXPECT_EQ(linhas[3].toStdString(),
              ("aviso=Não foi possível criar nem gravar a pasta de trabalho do KIRO, onde fica o registro de "
               "atividade (data/log/dados.log). Pastas tentadas: /proc/kiro; " +
               instalacao + ". O programa segue sem o registro.")
                  .toStdString());
}
} // namespace
