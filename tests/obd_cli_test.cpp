// kiro-obd and kiro-obd-sim as a user runs them; and kiro-obd's output formats.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

#include "TestSupport.h"
#include "tools/obd-sim/ServidorSim.h"
#include "tools/obd/SaidaObd.h"

namespace
{
// Runs kiro-obd and kiro-obd-sim as child processes and judges them by exit code, standard output
// and standard error. In the KiroObd cases the simulated adapter lives in this process, so waiting
// has to go through esperar, and the lines it received tell what the program really sent. The
// simulator's own case starts both ends as processes, and the last case calls the formatters on a
// reading built by hand. All runs share one state folder, so a protocol kept by one run is there
// for the next run on the same device name.
struct Execucao {
    int codigo = -1;
    QString saida, erros;
};

// Where kiro-obd keeps the protocols of the adapters, for this test program alone.
QString pastaEstado()
{
    // Static, so that every run gets the same folder and it is removed at the end of the process.
    // A folder for each call would make the program forget its protocol between two runs.
    static QTemporaryDir dir;
    return dir.path();
}

// The program runs while this process's event loop serves the simulator.
Execucao executar(const QString &programa, const QStringList &args, const QByteArray &entrada = {})
{
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Without this the runs would read and change the protocols the user's own kiro-obd keeps.
    ambiente.insert("XDG_STATE_HOME", pastaEstado());
    p.setProcessEnvironment(ambiente);
    p.start(programa, args);
    EXPECT_TRUE(p.waitForStarted());
    p.write(entrada);
    // Closes the program's standard input after the text given. With an empty text a question
    // reads end of file at once instead of waiting until the time limit.
    p.closeWriteChannel();
    // waitForFinished would block this thread, and with it the simulator: the program would wait
    // for answers that nobody sends.
    EXPECT_TRUE(esperar([&] { return p.state() == QProcess::NotRunning; }, 60000)) << programa.toStdString();
    if (p.state() != QProcess::NotRunning) {
        // A program past the limit is killed and collected, so that it does not keep the device
        // open for the next run.
        p.kill();
        p.waitForFinished();
    }
    // Exit codes mean nothing after a crash or a kill, so both become -1, which cannot be mistaken
    // for the 0, 1 or 2 the tests expect.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

Execucao obd(const QStringList &args, const QByteArray &entrada = {})
{
    return executar(QStringLiteral(KIRO_OBD), args, entrada);
}

// Compares whole lines, so 0104 does not count as 04. The count runs from the simulator's start
// and adds up over the runs of a test.
int vezes(TSimuladorElm &sim, const QByteArray &linha)
{
    return int(std::count(sim.recebidos().begin(), sim.recebidos().end(), linha));
}

// Each test gets a new simulator, so its counts start at zero. The state folder is not renewed
// with it, and a test that depends on what is kept there has to clear it first.
class KiroObd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pty = std::make_unique<TServidorPty>(cenarioPadrao());
        QString erro;
        ASSERT_TRUE(pty->iniciar(&erro)) << erro.toStdString();
    }
    std::unique_ptr<TServidorPty> pty;
};

TEST_F(KiroObd, PrintsStatusCodesByModuleFreezeFrameAndVin)
{
    const Execucao e = obd({pty->dispositivo()});
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
    // Each fragment is looked for on its own, so a failure names the one that is missing. The two
    // model years come from the tenth character of the VIN: the code repeats every 30 years, and V
    // is 1997 or 2027.
    for (const char *trecho :
         {"Adaptador: ELM327 v1.5, 38400 bps, bateria 12,6 V",
          "Protocolo: 6 ISO 15765-4 CAN (11 bit, 500 kbaud)",
          "VIN: 9BWZZZ377VT004251 (fabricante 9BW, ano-modelo 1997 ou 2027)", "Motor (7E8)",
          "Luz de falha: acesa; 1 código(s) armazenado(s); ignição por centelha",
          "Códigos armazenados: P0342", "Códigos permanentes: P0342",
          "Quadro congelado (P0342): rotação 850 rpm, velocidade 0 km/h", "Transmissão (7E9)",
          "Códigos armazenados: P0700", "Sistema evaporativo incompleto"})
        EXPECT_TRUE(e.saida.contains(QString::fromUtf8(trecho))) << trecho << "\n" << e.saida.toStdString();
    // The clear request goes out only with --clear; a plain reading must leave the codes alone.
    EXPECT_EQ(vezes(pty->simulador(), "04"), 0);
}

TEST_F(KiroObd, OverTcpToo)
{
    TServidorTcp tcp(cenarioPadrao());
    QString erro;
    ASSERT_TRUE(tcp.iniciar(&erro));
    const Execucao e = obd({tcp.endereco(), "--format", "csv"});
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
    const QStringList linhas = e.saida.split('\n');
    EXPECT_EQ(linhas.first(), "modulo,endereco,tipo,valor");
    // The list is searched for whole lines, so a row with an extra field fails. The VIN belongs to
    // the vehicle and not to a module, so its first two fields are empty.
    for (const char *linha :
         {"Motor,7E8,armazenado,P0342", "Transmissão,7E9,armazenado,P0700", ",,vin,9BWZZZ377VT004251",
          "Motor,7E8,quadro_codigo,P0342", "Motor,7E8,luz,acesa"})
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(linha))) << linha << "\n" << e.saida.toStdString();
}

TEST_F(KiroObd, JsonAndTheExchangeLog)
{
    QTemporaryDir dir;
    const QString log = dir.filePath("troca.log");
    // The format is joined to its option by an equals sign here and given as a separate argument
    // in the TCP case; both forms have to work.
    const Execucao e = obd({pty->dispositivo(), "--format=json", "--log", log});
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(e.saida.toUtf8()).object();
    const QJsonArray modulos = o["modulos"].toArray();
    // Stops here on another size, because the lines below index both modules.
    ASSERT_EQ(modulos.size(), 2);
    EXPECT_EQ(modulos[0]["endereco"].toString(), "7E8");
    EXPECT_EQ(modulos[0]["armazenados"].toArray(), QJsonArray{"P0342"});
    EXPECT_EQ(modulos[0]["status"]["luzAcesa"].toBool(), true);
    EXPECT_EQ(modulos[0]["quadro"]["rotacao"].toDouble(), 850);
    EXPECT_EQ(modulos[1]["armazenados"].toArray(), QJsonArray{"P0700"});
    EXPECT_EQ(o["vin"]["texto"].toString(), "9BWZZZ377VT004251");
    EXPECT_EQ(o["adaptador"]["protocolo"]["numero"].toString(), "6");
    const QString troca = lerArquivoTexto(log);
    // The log writes the carriage return as a backslash and an r, hence the doubled backslash.
    EXPECT_TRUE(troca.contains("> 0902\\r")) << troca.toStdString();
    // From module 7E8, 04 bytes follow: 43 answers request 03, 01 is the number of codes, and 03
    // 42 is P0342.
    EXPECT_TRUE(troca.contains("< 7E8 04 43 01 03 42")) << troca.toStdString();
}

TEST_F(KiroObd, ClearAsksOnTheTerminalUnlessYes)
{
    Execucao e = obd({pty->dispositivo(), "--clear"}, "não\n");
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
    EXPECT_TRUE(e.erros.contains("Digite \"sim\" para apagar")) << e.erros.toStdString();
    EXPECT_TRUE(e.erros.contains("não foram apagados"));
    EXPECT_EQ(vezes(pty->simulador(), "04"), 0);
    // No text is given, so the question meets end of file.
    e = obd({pty->dispositivo(), "--clear"});
    EXPECT_EQ(vezes(pty->simulador(), "04"), 0) << "no answer on the terminal is no";

    e = obd({pty->dispositivo(), "--clear"}, "sim\n");
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
    EXPECT_EQ(vezes(pty->simulador(), "04"), 1);
    // Takes what follows the first "Códigos apagados.", which is the reading made after the clear.
    // The part before it still lists P0342, so searching the whole output would fail.
    const QString depois = e.saida.section(QStringLiteral("Códigos apagados."), 1);
    EXPECT_TRUE(depois.contains("Códigos armazenados: nenhum")) << e.saida.toStdString();
    EXPECT_FALSE(depois.contains("P0342"));

    e = obd({pty->dispositivo(), "--clear", "--yes"});
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
    EXPECT_FALSE(e.erros.contains("Digite"));
    // One clear from the answered question and one from --yes.
    EXPECT_EQ(vezes(pty->simulador(), "04"), 2);
}

// Ctrl+C or a stop while the question waits for its answer: nothing is cleared, and it ends.
TEST_F(KiroObd, ASignalAtTheClearsQuestionEndsWithoutClearing)
{
    for (const int sinal : {SIGINT, SIGTERM}) {
        // Started by hand because executar would close the standard input, and the question would
        // end by itself before the signal came.
        QProcess p;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("XDG_STATE_HOME", pastaEstado());
        p.setProcessEnvironment(ambiente);
        p.start(QStringLiteral(KIRO_OBD), {pty->dispositivo(), "--clear"});
        ASSERT_TRUE(p.waitForStarted());
        QByteArray erros;
        ASSERT_TRUE(esperar(
            [&] {
                // The question may arrive in pieces, so the text is gathered until it holds the
                // words looked for.
                erros += p.readAllStandardError();
                return erros.contains("para apagar");
            },
            30000))
            << erros.toStdString();
        ::kill(pid_t(p.processId()), sinal);
        const bool terminou = esperar([&] { return p.state() == QProcess::NotRunning; }, 10000);
        if (!terminou) {
            p.kill();
            p.waitForFinished();
        }
        ASSERT_TRUE(terminou) << "signal " << sinal;
        // A signal left to its default action would count as a crash; a normal exit shows that the
        // program handled it.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << sinal;
        EXPECT_EQ(p.exitCode(), 1) << sinal;
        erros += p.readAllStandardError();
        EXPECT_TRUE(erros.contains("não foram apagados")) << erros.toStdString();
        EXPECT_EQ(vezes(pty->simulador(), "04"), 0) << sinal;
    }
}

TEST_F(KiroObd, TheProtocolThatWorkedIsTriedFirstNextTime)
{
    // An earlier test may have kept a protocol under the same pseudo-terminal name, and the first
    // run would then not start with ATSP0.
    QFile::remove(pastaEstado() + "/kiro/obd.ini");
    ASSERT_EQ(obd({pty->dispositivo()}).codigo, 0);
    EXPECT_EQ(vezes(pty->simulador(), "ATSP0"), 1);
    EXPECT_TRUE(lerArquivoTexto(pastaEstado() + "/kiro/obd.ini").contains(pty->dispositivo() + "=6"));
    ASSERT_EQ(obd({pty->dispositivo()}).codigo, 0);
    // The A in ATSPA6 lets the adapter search on if protocol 6 fails, which ATSP6 would not.
    EXPECT_EQ(vezes(pty->simulador(), "ATSPA6"), 1);
    // The vehicle is on protocol 6, so 7 fails first and the adapter's search has to find the
    // right one.
    ASSERT_EQ(obd({pty->dispositivo(), "--protocol", "7"}).codigo, 0)
        << "the search still finds the vehicle's";
    EXPECT_EQ(vezes(pty->simulador(), "ATSPA7"), 1);
}

TEST_F(KiroObd, FaultsExitOneAndBadUseTwo)
{
    TServidorPty desligado(lerCenario({"modulo motor", "ignicao desligada"}));
    ASSERT_TRUE(desligado.iniciar(nullptr));
    Execucao e = obd({desligado.dispositivo()});
    EXPECT_EQ(e.codigo, 1);
    // Compared whole, so any other text on standard error fails too.
    EXPECT_EQ(e.erros, "kiro-obd: O veículo não respondeu: ligue a ignição e confira o conector\n");
    TServidorPty recusa(lerCenario({"modulo motor", "armazenados P0342", "limpeza recusada"}));
    ASSERT_TRUE(recusa.iniciar(nullptr));
    e = obd({recusa.dispositivo(), "--clear", "--yes"});
    EXPECT_EQ(e.codigo, 1);
    EXPECT_TRUE(e.erros.contains("desligue o motor e mantenha a ignição ligada")) << e.erros.toStdString();
    e = obd({"/dev/ttyKIRO-nenhum"});
    EXPECT_EQ(e.codigo, 1);
    EXPECT_TRUE(e.erros.contains("não existe")) << e.erros.toStdString();

    // In turn: no device, --yes without --clear, an unknown format, two devices, an unknown
    // option, an unknown protocol and two blank addresses.
    for (const QStringList &args :
         {QStringList{}, QStringList{pty->dispositivo(), "--yes"},
          QStringList{pty->dispositivo(), "--format", "xml"}, QStringList{pty->dispositivo(), "/dev/ttyUSB1"},
          QStringList{"--bogus"}, QStringList{pty->dispositivo(), "--protocol", "Z"}, QStringList{""},
          QStringList{" "}})
        EXPECT_EQ(obd(args).codigo, 2) << args.join(' ').toStdString();
    e = obd({"--list"});
    EXPECT_EQ(e.codigo, 0);
    // What is listed depends on the machine, so the test asks just for some text.
    EXPECT_FALSE(e.saida.isEmpty());
    EXPECT_EQ(obd({"--help"}).codigo, 0);
}

// The simulator as the next tools start it: a scenario given on the command line, a pseudo-terminal
// behind a link of a fixed name, or a TCP port.
TEST(KiroObdSim, StartsOnAPseudoTerminalOrTcpWithTheScenarioGiven)
{
    QTemporaryDir dir;
    const QString atalho = dir.filePath("obd");
    QProcess sim;
    sim.start(QStringLiteral(KIRO_OBD_SIM),
              {"--pty", "--link", atalho, "--set", "modulo abs", "--set", "armazenados C0035"});
    ASSERT_TRUE(sim.waitForStarted());
    // The printed line and the link may appear in either order, so both are awaited.
    ASSERT_TRUE(esperar([&] { return sim.canReadLine() && QFile::exists(atalho); }, 10000))
        << sim.readAllStandardError().toStdString();
    EXPECT_TRUE(sim.readLine().startsWith("pty /dev/pts/"));
    Execucao e = obd({atalho, "--clear", "--yes"});
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
    const QString antes = e.saida.section(QStringLiteral("Códigos apagados."), 0, 0);
    const QString depois = e.saida.section(QStringLiteral("Códigos apagados."), 1);
    // P0342 and P0700 are not on the command line: the --set lines are added to the default
    // scenario, and C0035 belongs to the module they add.
    for (const char *codigo : {"P0342", "P0700", "C0035"}) {
        EXPECT_TRUE(antes.contains(QLatin1String(codigo))) << codigo << antes.toStdString();
        EXPECT_FALSE(depois.contains(QLatin1String(codigo))) << codigo;
    }
    EXPECT_TRUE(antes.contains("Módulo 7EA")) << antes.toStdString();
    sim.terminate();
    ASSERT_TRUE(sim.waitForFinished(10000));
    // Exit code 0 after terminate means the simulator closed in order, which is also when it
    // removes its link.
    EXPECT_EQ(sim.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(atalho)) << "the link goes with the simulator";

    QProcess tcp;
    // Port 0 lets the system choose a free port, so the number has to be read from the line
    // printed.
    tcp.start(QStringLiteral(KIRO_OBD_SIM), {"--tcp", "0", "--set", "protocolo 9"});
    ASSERT_TRUE(tcp.waitForStarted());
    ASSERT_TRUE(esperar([&] { return tcp.canReadLine(); }, 10000));
    const QString linha = QString::fromLatin1(tcp.readLine()).trimmed();
    ASSERT_TRUE(linha.startsWith("tcp 127.0.0.1:")) << linha.toStdString();
    // Drops "tcp " and leaves the address with its port, as kiro-obd takes it.
    e = obd({linha.mid(4)});
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
    EXPECT_TRUE(e.saida.contains("Motor (18DAF110)")) << e.saida.toStdString();
    tcp.terminate();
    tcp.waitForFinished(10000);

    const Execucao ruim = executar(QStringLiteral(KIRO_OBD_SIM), {"--set", "protocolo 12"});
    EXPECT_EQ(ruim.codigo, 2);
    EXPECT_TRUE(ruim.erros.contains("linha 1 do cenário")) << ruim.erros.toStdString();
}

TEST(SaidaObd, FieldsAreQuotedAndPartsNotReadAreLeftOut)
{
    TLeituraObd l;
    // The comma in the version is what forces the quotes in the CSV.
    l.adaptador.versao = "ELM327 v2.1, clone";
    TModuloObd m;
    m.endereco = "10";
    m.nome = "Motor";
    m.armazenados = {"P0342"};
    // Marks just the stored codes as read. The pending ones stay unmarked, and the text and the
    // JSON must leave them out instead of showing an empty list.
    m.armazenadosLidos = true;
    l.modulos = {m};
    l.vin.mensagem = "VIN não disponível";
    l.avisos = {"um \"aviso\""};
    // With false the header row is left out, so the text begins with the adapter's row.
    const QString csv = csvLeitura(l, false);
    EXPECT_TRUE(csv.startsWith(",,adaptador,\"ELM327 v2.1, clone\"\n")) << csv.toStdString();
    // A quote inside a quoted field is doubled, so "aviso" with its quotes ends in three of them.
    EXPECT_TRUE(csv.contains(",,aviso,\"um \"\"aviso\"\"\"\n")) << csv.toStdString();
    EXPECT_TRUE(csv.contains(",,vin_mensagem,VIN não disponível\n"));
    const QString texto = textoLeitura(l);
    EXPECT_TRUE(texto.contains("Códigos armazenados: P0342"));
    EXPECT_FALSE(texto.contains("pendentes")) << "a part the module does not support is hidden";
    EXPECT_TRUE(texto.contains("VIN: VIN não disponível"));
    const QJsonObject o = QJsonDocument::fromJson(jsonLeitura(l).toUtf8()).object();
    EXPECT_FALSE(o["modulos"][0].toObject().contains("pendentes"));
    EXPECT_TRUE(jsonLeitura(l).endsWith("}\n")) << "one object on one line";
    EXPECT_EQ(jsonLeitura(l).count('\n'), 1);
}
} // namespace
