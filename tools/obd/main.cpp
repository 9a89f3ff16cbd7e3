// kiro-obd --list | DEVICE|HOST:PORT [--format text|csv|json] [--log FILE] [--clear [--yes]]:
// reads the vehicle through an ELM327-compatible adapter.

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>
#include <utility>

#include "obd/ProtocoloLembrado.h"
#include "obd/SessaoObd.h"
#include "support/Protegido.h"
#include "tools/ParadaPorSinal.h"
#include "tools/obd/SaidaObd.h"

namespace
{
// The flush makes the question appear before the program waits for the reply, and keeps stdout and
// stderr in the order written when both go to the same terminal.
void escrever(FILE *saida, const QString &texto)
{
    std::fputs(texto.toUtf8().constData(), saida);
    std::fflush(saida);
}

// Hands its code back so that main can return it directly: 0 prints to stdout, as asked for, and 2
// to stderr.
int uso(int codigo)
{
    escrever(codigo ? stderr : stdout,
             QStringLiteral(
                 "uso: kiro-obd --list\n"
                 "     kiro-obd DISPOSITIVO|HOST:PORTA [--format text|csv|json] [--log ARQUIVO]\n"
                 "              [--clear [--yes]] [--protocol N] [--try-protocols]\n"
                 "Lê, por um adaptador compatível com ELM327, o status, os códigos de falha de cada módulo\n"
                 "(armazenados, pendentes, permanentes), o quadro congelado e o VIN do veículo.\n"
                 "  DISPOSITIVO    /dev/ttyUSB0, /dev/ttyACM0, /dev/rfcomm0 (Bluetooth vinculado)\n"
                 "  HOST:PORTA     um adaptador Wi-Fi, em geral 192.168.0.10:35000\n"
                 "  --list         lista os dispositivos seriais\n"
                 "  --log ARQUIVO  grava a troca com o adaptador (para o suporte)\n"
                 "  --clear        depois da leitura, pergunta e apaga os códigos; --yes não pergunta\n"
                 "  --protocol N   tenta primeiro o protocolo N (1 a 9, A a C), depois a busca automática;\n"
                 "                 sem ele, o que funcionou da última vez com este adaptador\n"
                 "  --try-protocols  se o veículo não responder à busca, tenta cada protocolo\n"
                 "Saída: 0 lido, 1 falha do veículo ou do adaptador, 2 uso errado.\n"));
    return codigo;
}

enum class Formato { Texto, Csv, Json };

// One run of the program, driven by the session's signals. comecar() opens the link, abriu starts
// the reading, and leu brings it to aoLer(), which prints it and either ends the run or asks the
// session to clear. After a clear, limpou brings a second reading to print. Failure and
// cancellation end the run with code 1. Each of these ends goes through terminar(), which saves
// the log and leaves the event loop.
class Execucao : public QObject
{
public:
    Execucao(QString endereco, Formato formato, QString log, bool limpar, bool confirmado, QString protocolo,
             bool percorrer)
        : FEndereco(std::move(endereco)), FFormato(formato), FLog(std::move(log)), FLimpar(limpar),
          FConfirmado(confirmado), FProtocolo(std::move(protocolo)), FPercorrer(percorrer)
    {
        // Progress is shown only when stderr is a terminal; redirected to a file, stderr holds
        // just the messages that matter afterwards.
        const bool terminal = ::isatty(STDERR_FILENO);
        connect(&FSessao, &TSessaoObd::progresso, this,
                Protegido([terminal](TEtapaObd, const QString &texto) {
                    if (terminal)
                        escrever(stderr, QStringLiteral("kiro-obd: %1...\n").arg(texto));
                }));
        connect(&FSessao, &TSessaoObd::abriu, this, Protegido([this] { FSessao.ler(FPercorrer); }));
        connect(&FSessao, &TSessaoObd::leu, this, Protegido(this, &Execucao::aoLer));
        connect(&FSessao, &TSessaoObd::limpou, this, Protegido([this](const TLeituraObd &l) {
            // Marks where the second reading starts. The CSV marker has the same four columns as
            // the other rows, the first two empty. JSON needs no marker, as each reading is a line
            // of its own.
            if (FFormato == Formato::Texto)
                escrever(stdout, QStringLiteral("\nCódigos apagados. Leitura depois da limpeza:\n\n"));
            else if (FFormato == Formato::Csv)
                escrever(stdout, QStringLiteral(",,limpeza,apagados\n"));
            imprimir(l, false);
            terminar(0);
        }));
        connect(&FSessao, &TSessaoObd::falhou, this, Protegido([this](const TFalhaObd &f) {
            escrever(stderr, QStringLiteral("kiro-obd: %1\n").arg(f.mensagem));
            terminar(1);
        }));
        connect(&FSessao, &TSessaoObd::cancelou, this, Protegido([this] {
            escrever(stderr, QStringLiteral("kiro-obd: interrompido\n"));
            terminar(1);
        }));
    }

    void comecar()
    {
        // The protocol given, or the one that worked last time with this adapter.
        FSessao.abrir(FEndereco,
                      FProtocolo.isEmpty() ? protocoloLembrado(arquivoProtocolos(), FEndereco) : FProtocolo);
    }
    // While the session is busy, the cancel goes through it and the run ends when cancelou
    // arrives. When it is idle there is no step to stop, so the run ends here.
    void cancelar()
    {
        if (FSessao.ocupada())
            FSessao.cancelar();
        else
            terminar(1);
    }

private:
    // The flag matters to CSV alone, where the first reading carries the header.
    void imprimir(const TLeituraObd &l, bool primeira)
    {
        switch (FFormato) {
        case Formato::Texto:
            escrever(stdout, textoLeitura(l));
            break;
        case Formato::Csv:
            escrever(stdout, csvLeitura(l, primeira));
            break;
        case Formato::Json:
            escrever(stdout, jsonLeitura(l));
            break;
        }
    }

    void aoLer(const TLeituraObd &l)
    {
        // Stored as soon as a reading succeeds, before the question, so that declining or
        // interrupting the clear does not lose it. comecar() looks it up next time under the same
        // address.
        lembrarProtocolo(arquivoProtocolos(), FEndereco, l.adaptador.protocoloNumero);
        // Printed before anything is cleared, so the user sees the codes before deciding and the
        // output still has them afterwards.
        imprimir(l, true);
        if (!FLimpar) {
            terminar(0);
            return;
        }
        // With --yes the question is skipped. Otherwise it goes to stderr, so that stdout can be
        // redirected and hold just the reading.
        if (!FConfirmado) {
            // The adapter is idle meanwhile: nothing is waiting on the link.
            escrever(stderr,
                     QStringLiteral("Apagar os códigos de falha e o quadro congelado de todos os módulos? "
                                    "A luz de falha se apaga e os monitores voltam a incompletos.\n"
                                    "Digite \"sim\" para apagar: "));
            std::string resposta;
            // getline blocks the event loop, so the stop cannot be handled through it during the
            // question; the flag is asked directly instead. The test before the read covers a
            // signal that came earlier, when waiting for a line would only hold up the exit.
            if (!ParadaPorSinal::chegou())
                std::getline(std::cin, resposta);
            // Ctrl+C at the question: the read stops, nothing is cleared, and the run ends.
            if (ParadaPorSinal::chegou()) {
                escrever(stderr, QStringLiteral("\nkiro-obd: interrompido; os códigos não foram apagados\n"));
                terminar(1);
                return;
            }
            // Case and surrounding spaces do not count, so " SIM " is a yes. An empty line or the
            // end of input leaves the string empty, which is a no: clearing needs an explicit
            // answer.
            const QString r = QString::fromStdString(resposta).trimmed().toLower();
            if (r != QLatin1String("sim") && r != QLatin1String("s")) {
                escrever(stderr, QStringLiteral("kiro-obd: os códigos não foram apagados\n"));
                // Declining is a normal end: the reading itself succeeded, so the code is 0.
                terminar(0);
                return;
            }
        }
        // Only starts the clearing. The run goes on in the handlers of limpou or falhou.
        FSessao.limpar();
    }

    // The first call decides the exit code and later ones return at once, so the log is saved and
    // the session closed a single time.
    void terminar(int codigo)
    {
        // A signal may still come once the run is over.
        if (std::exchange(FTerminado, true))
            return;
        if (!FLog.isEmpty()) {
            QString erro;
            if (!FSessao.registro().gravar(FLog, &erro)) {
                escrever(stderr,
                         QStringLiteral("kiro-obd: não foi possível gravar %1: %2\n").arg(FLog, erro));
                // A log that could not be written turns success into 1 but does not replace a
                // failure code already set.
                codigo = codigo ? codigo : 1;
            }
        }
        FSessao.fechar();
        // Makes exec() in main return this code, which becomes the program's exit status.
        QCoreApplication::exit(codigo);
    }

    TSessaoObd FSessao;
    QString FEndereco;
    Formato FFormato;
    QString FLog;
    bool FLimpar, FConfirmado;
    QString FProtocolo;
    bool FPercorrer;
    // Set by the first terminar() and not reset; an object serves one run.
    bool FTerminado = false;
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QStringList posicionais;
    Formato formato = Formato::Texto;
    QString log, protocolo;
    bool listar = false, limpar = false, sim = false, percorrer = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Accepts both "--log FILE" and "--log=FILE". Everything after the first equals sign is
        // the value, so "--log=a=b" gives "a=b". In the separate form i moves past the value. A
        // missing value comes back empty, and each option that uses this rejects an empty one.
        const auto valor = [&](const QString &nome) -> QString {
            if (a.startsWith(nome + '='))
                return a.section('=', 1);
            return i + 1 < args.size() ? args[++i] : QString();
        };
        if (a == QLatin1String("--format") || a.startsWith(QLatin1String("--format="))) {
            const QString f = valor(QStringLiteral("--format"));
            if (f == QLatin1String("text"))
                formato = Formato::Texto;
            else if (f == QLatin1String("csv"))
                formato = Formato::Csv;
            else if (f == QLatin1String("json"))
                formato = Formato::Json;
            else {
                escrever(stderr, QStringLiteral("kiro-obd: formato desconhecido \"%1\"\n").arg(f));
                return uso(2);
            }
        } else if (a == QLatin1String("--log") || a.startsWith(QLatin1String("--log="))) {
            log = valor(QStringLiteral("--log"));
            if (log.isEmpty()) {
                escrever(stderr, QStringLiteral("kiro-obd: --log precisa do nome de um arquivo\n"));
                return uso(2);
            }
        } else if (a == QLatin1String("--protocol") || a.startsWith(QLatin1String("--protocol="))) {
            protocolo = valor(QStringLiteral("--protocol")).toUpper();
            // The size test is needed because contains() looks for a substring: "12" and the empty
            // string would both be found. Lower case was raised before, so "a" is accepted as "A".
            if (protocolo.size() != 1 || !QStringLiteral("123456789ABC").contains(protocolo)) {
                escrever(stderr, QStringLiteral("kiro-obd: protocolo desconhecido \"%1\"\n").arg(protocolo));
                return uso(2);
            }
        } else if (a == QLatin1String("--list")) {
            listar = true;
        } else if (a == QLatin1String("--clear")) {
            limpar = true;
        } else if (a == QLatin1String("--yes")) {
            sim = true;
        } else if (a == QLatin1String("--try-protocols")) {
            percorrer = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            return uso(0);
        } else if (a.startsWith(QLatin1String("--"))) {
            // Arguments that do not start with two dashes, apart from -h, fall through to the
            // positional ones and are taken as the device or address.
            escrever(stderr, QStringLiteral("kiro-obd: opção desconhecida %1\n").arg(a));
            return uso(2);
        } else {
            posicionais.append(a);
        }
    }
    if (listar) {
        // Listing opens no adapter, so an address or --clear beside it is a usage error.
        if (!posicionais.isEmpty() || limpar)
            return uso(2);
        escrever(stdout, textoDispositivos(dispositivosSeriais()));
        return 0;
    }
    // Exactly one address is needed, and --yes without --clear is refused because it would confirm
    // nothing.
    if (posicionais.size() != 1 || posicionais[0].trimmed().isEmpty() || (sim && !limpar))
        return uso(2);

    Execucao execucao(posicionais[0].trimmed(), formato, log, limpar, sim, protocolo, percorrer);
    // Ctrl+C cancels at whatever step the reading is, and the log is still written.
    const auto parada = ParadaPorSinal::Instalar(&execucao, [&execucao] { execucao.cancelar(); });
    // The handler is in place before the link is opened, so the reading does not begin if it could
    // not be installed.
    if (!parada)
        return 1;
    execucao.comecar();
    // The return value is the code passed to terminar().
    return app.exec();
}
