// kiro-obd-sim: an ELM327-compatible adapter and a vehicle, simulated on a pseudo-terminal or a
// loopback TCP port, for the link's tests and benchmarks. The scenario is in README.md.

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "support/Protegido.h"
#include "tools/ParadaPorSinal.h"
#include "tools/obd-sim/ServidorSim.h"

namespace
{
// Encodes as UTF-8 and flushes at once. When stdout is a pipe it is block buffered, and a test
// waiting for the "pty" or "tcp" line would otherwise not see it while the event loop runs.
void escrever(FILE *saida, const QString &texto)
{
    std::fputs(texto.toUtf8().constData(), saida);
    std::fflush(saida);
}

// Returns the code it was given, so that a caller can print the help and leave main in one
// statement. Code 0 means the help was asked for and goes to stdout; another code goes to stderr,
// out of the way of a script reading stdout.
int uso(int codigo)
{
    escrever(
        codigo ? stderr : stdout,
        QStringLiteral(
            "uso: kiro-obd-sim [--pty] [--link CAMINHO] [--tcp PORTA] [--scenario ARQUIVO] [--set LINHA]...\n"
            "Simula um adaptador ELM327 e um veículo num pseudo-terminal (padrão) ou numa porta TCP\n"
            "local (0: uma porta livre). Escreve \"pty DISPOSITIVO\" e \"tcp 127.0.0.1:PORTA\" ao abrir.\n"
            "Sem --scenario vale o cenário padrão (motor com P0342, transmissão com P0700, VIN);\n"
            "cada --set acrescenta uma linha de cenário. --verbose mostra cada linha recebida.\n"
            "As linhas de cenário estão em tools/obd-sim/README.md.\n"));
    return codigo;
}

void mostrarRecebidos(TSimuladorElm &sim)
{
    // The trace is driven by the simulator's output, not its input: each time bytes go out, the
    // lines recorded since the last time are printed. A line that gets no answer therefore shows
    // up with the next output. The count sits behind a shared_ptr because the lambda's own
    // captures are const when it is called.
    QObject::connect(&sim, &TSimuladorElm::saida, &sim,
                     Protegido([&sim, vistos = std::make_shared<qsizetype>(0)](const QByteArray &) {
                         while (*vistos < sim.recebidos().size())
                             escrever(stderr, QStringLiteral("kiro-obd-sim: < %1\n")
                                                  .arg(QString::fromLatin1(sim.recebidos()[(*vistos)++])));
                     }));
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool pty = false, verbose = false;
    QString atalho, arquivo, porta;
    QStringList extras;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Takes the argument after the option and moves i past it, so that the loop does not read
        // it as an option. The reference a was bound before the move and still names the option in
        // the error message.
        const auto valor = [&]() -> QString {
            if (i + 1 >= args.size())
                throw std::invalid_argument(QStringLiteral("%1 precisa de um valor").arg(a).toStdString());
            return args[++i];
        };
        try {
            if (a == QLatin1String("--pty"))
                pty = true;
            else if (a == QLatin1String("--link"))
                atalho = valor();
            else if (a == QLatin1String("--tcp"))
                porta = valor();
            else if (a == QLatin1String("--scenario"))
                arquivo = valor();
            else if (a == QLatin1String("--set"))
                extras.append(valor());
            else if (a == QLatin1String("--verbose"))
                verbose = true;
            else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
                return uso(0);
            else
                throw std::invalid_argument(QStringLiteral("opção desconhecida %1").arg(a).toStdString());
        } catch (const std::invalid_argument &e) {
            escrever(stderr, QStringLiteral("kiro-obd-sim: %1\n").arg(QString::fromLocal8Bit(e.what())));
            return uso(2);
        }
    }
    // A run with no --tcp gets the pseudo-terminal. With --tcp alone only the port opens; giving
    // --pty as well opens both.
    if (porta.isEmpty())
        pty = true;

    TCenarioSim cenario;
    try {
        if (arquivo.isEmpty()) {
            cenario = cenarioPadrao();
        } else {
            QFile f(arquivo);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
                escrever(stderr, QStringLiteral("kiro-obd-sim: não foi possível ler %1: %2\n")
                                     .arg(arquivo, f.errorString()));
                return 2;
            }
            cenario = lerCenario(QString::fromUtf8(f.readAll()).split('\n'));
        }
        // The --set lines are read last, with the file's or the default scenario as their base, so
        // they add to it in either case. A bad line in the file or in --set ends the run with code
        // 2 before a server is created.
        cenario = lerCenario(extras, cenario);
    } catch (const std::invalid_argument &e) {
        escrever(stderr, QStringLiteral("kiro-obd-sim: %1\n").arg(QString::fromLocal8Bit(e.what())));
        return 2;
    }

    // Both pointers live until main returns, because the servers have to outlast the event loop
    // below.
    std::unique_ptr<TServidorPty> servidorPty;
    std::unique_ptr<TServidorTcp> servidorTcp;
    QString erro;
    if (pty) {
        servidorPty = std::make_unique<TServidorPty>(cenario);
        if (!servidorPty->iniciar(&erro, atalho)) {
            escrever(stderr, QStringLiteral("kiro-obd-sim: pseudo-terminal: %1\n").arg(erro));
            return 1;
        }
        escrever(stdout, QStringLiteral("pty %1\n").arg(servidorPty->terminal()));
        if (!atalho.isEmpty())
            escrever(stdout, QStringLiteral("link %1\n").arg(atalho));
        if (verbose)
            mostrarRecebidos(servidorPty->simulador());
    }
    if (!porta.isEmpty()) {
        bool ok = false;
        const uint numero = porta.toUInt(&ok);
        servidorTcp = std::make_unique<TServidorTcp>(cenario);
        // The range is checked before the cast to quint16, since 65536 would wrap to 0, which asks
        // for any free port. The order of the tests also keeps iniciar() from being called with a
        // number that did not parse.
        if (!ok || numero > 65535 || !servidorTcp->iniciar(&erro, quint16(numero))) {
            escrever(stderr, QStringLiteral("kiro-obd-sim: porta TCP %1: %2\n").arg(porta, erro));
            return 1;
        }
        // Printed after the port is open, and with the server's own address, because with port 0
        // the number is not known before.
        escrever(stdout, QStringLiteral("tcp %1\n").arg(servidorTcp->endereco()));
        if (verbose)
            mostrarRecebidos(servidorTcp->simulador());
    }

    // SIGINT and SIGTERM end the event loop, so that the link to the terminal is removed.
    const auto parada = ParadaPorSinal::Instalar(&app, [] { QCoreApplication::quit(); });
    // The returned object is held in a local for as long as the loop runs; without it the program
    // does not start serving.
    if (!parada)
        return 1;
    return app.exec();
}
