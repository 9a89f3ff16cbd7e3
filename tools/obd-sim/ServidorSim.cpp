/*
 * Carries bytes between a client and a TSimuladorElm, over a pseudo-terminal or a loopback TCP
 * socket. What the client writes goes to the simulator's receber, and the answers come back
 * through its saida signal. Both servers also give the simulator a function that tells how many
 * bytes still wait to leave, which it uses to hold back an unlimited flood. The TCP server
 * restarts the simulator for each client it accepts, while the terminal server does not notice
 * clients closing and reopening the device.
 */
#include "tools/obd-sim/ServidorSim.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "support/Protegido.h"

TServidorPty::TServidorPty(const TCenarioSim &cenario, QObject *pai) : QObject(pai), FSimulador(cenario)
{
    connect(&FSimulador, &TSimuladorElm::saida, this, Protegido(this, &TServidorPty::escrever));
    FSimulador.definirPendente([this] { return FPendente.size(); });
}

TServidorPty::~TServidorPty()
{
    desligar();
}

bool TServidorPty::iniciar(QString *erro, const QString &atalho)
{
    // The reason is taken from errno before desligar(), whose close calls could change it.
    const auto falhou = [&](const char *passo) {
        if (erro)
            *erro = QStringLiteral("%1: %2").arg(QLatin1String(passo),
                                                 QString::fromLocal8Bit(std::strerror(errno)));
        desligar();
        return false;
    };
    FMestre = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (FMestre < 0)
        return falhou("posix_openpt");
    // The far end can be opened only once it is granted and unlocked, so both calls come before
    // open.
    if (::grantpt(FMestre) != 0)
        return falhou("grantpt");
    if (::unlockpt(FMestre) != 0)
        return falhou("unlockpt");
    const char *nome = ::ptsname(FMestre);
    if (!nome)
        return falhou("ptsname");
    FEscravo = QString::fromLocal8Bit(nome);
    ::fcntl(FMestre, F_SETFL, ::fcntl(FMestre, F_GETFL) | O_NONBLOCK);
    // Held open so that the terminal outlives each client, and raw from the start, as a serial
    // line is: no echo, no line editing, no CR to LF.
    FEscravoFd = ::open(nome, O_RDWR | O_NOCTTY);
    if (FEscravoFd < 0)
        return falhou("open");
    termios modo{};
    if (::tcgetattr(FEscravoFd, &modo) == 0) {
        ::cfmakeraw(&modo);
        ::tcsetattr(FEscravoFd, TCSANOW, &modo);
    }
    // Making the link fails when the name exists, so one left by an earlier run has to go first.
    // FAtalho is set only after success, so desligar() does not remove a name this server failed
    // to make.
    if (!atalho.isEmpty()) {
        QFile::remove(atalho);
        if (!QFile::link(FEscravo, atalho)) {
            if (erro)
                *erro = QStringLiteral("não foi possível criar o atalho %1").arg(atalho);
            desligar();
            return false;
        }
        FAtalho = atalho;
    }
    FLeitura = std::make_unique<QSocketNotifier>(FMestre, QSocketNotifier::Read);
    connect(FLeitura.get(), &QSocketNotifier::activated, this, Protegido(this, &TServidorPty::ler));
    FEscrita = std::make_unique<QSocketNotifier>(FMestre, QSocketNotifier::Write);
    // A terminal is writable nearly all the time and would fire this notifier without pause;
    // escoar() enables it only while bytes are left over.
    FEscrita->setEnabled(false);
    connect(FEscrita.get(), &QSocketNotifier::activated, this, Protegido(this, &TServidorPty::escoar));
    return true;
}

// Can be called again, or after a start that failed halfway: closed descriptors are marked -1 and
// the link's name is cleared. The notifiers go before the descriptors they watch.
void TServidorPty::desligar()
{
    FLeitura.reset();
    FEscrita.reset();
    if (FMestre >= 0)
        ::close(FMestre);
    if (FEscravoFd >= 0)
        ::close(FEscravoFd);
    FMestre = FEscravoFd = -1;
    FPendente.clear();
    if (!FAtalho.isEmpty())
        QFile::remove(FAtalho);
    FAtalho.clear();
}

void TServidorPty::ler()
{
    char bloco[4096];
    // The descriptor is non-blocking, so the loop ends when nothing is left to read instead of
    // stalling the event loop.
    for (;;) {
        const ssize_t n = ::read(FMestre, bloco, sizeof bloco);
        if (n > 0) {
            FSimulador.receber(QByteArray(bloco, n));
            // If handling the bytes has led to desligar(), the descriptor must not be read again.
            if (FMestre < 0)
                return;
            continue;
        }
        return; // EAGAIN: all read; EIO cannot come while the far end is held open
    }
}

void TServidorPty::escrever(const QByteArray &dados)
{
    if (FMestre < 0)
        return;
    // Queued even when the terminal could take it at once, so new bytes cannot overtake older ones
    // still waiting.
    FPendente += dados;
    escoar();
}

void TServidorPty::escoar()
{
    while (!FPendente.isEmpty()) {
        const ssize_t n = ::write(FMestre, FPendente.constData(), size_t(FPendente.size()));
        if (n <= 0)
            break;
        FPendente.remove(0, n);
    }
    if (FEscrita)
        FEscrita->setEnabled(!FPendente.isEmpty());
}

TServidorTcp::TServidorTcp(const TCenarioSim &cenario, QObject *pai)
    : QObject(pai), FSimulador(cenario), FServidor(std::make_unique<QTcpServer>())
{
    connect(FServidor.get(), &QTcpServer::newConnection, this, Protegido(this, &TServidorTcp::aoConectar));
    connect(&FSimulador, &TSimuladorElm::saida, this, Protegido([this](const QByteArray &dados) {
        if (FCliente)
            FCliente->write(dados);
    }));
    FSimulador.definirPendente([this] { return FCliente ? FCliente->bytesToWrite() : qint64(0); });
}

TServidorTcp::~TServidorTcp()
{
    desligar();
}

bool TServidorTcp::iniciar(QString *erro, quint16 porta)
{
    // Port 0 lets the system choose a free port, which porta() then reports.
    if (FServidor->listen(QHostAddress::LocalHost, porta))
        return true;
    if (erro)
        *erro = FServidor->errorString();
    return false;
}

quint16 TServidorTcp::porta() const
{
    return FServidor->serverPort();
}

QString TServidorTcp::endereco() const
{
    return QStringLiteral("127.0.0.1:%1").arg(porta());
}

void TServidorTcp::aoConectar()
{
    while (QTcpSocket *novo = FServidor->nextPendingConnection()) {
        if (FCliente) { // one client at a time, as the adapters have it
            novo->abort();
            novo->deleteLater();
            continue;
        }
        FCliente = novo;
        novo->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        FSimulador.reiniciar();
        connect(novo, &QTcpSocket::readyRead, this,
                Protegido([this, novo] { FSimulador.receber(novo->readAll()); }));
        connect(novo, &QTcpSocket::disconnected, this, Protegido([this, novo] {
                    // desligar() may have let go of this socket and a new client taken its place,
                    // so FCliente is cleared only if it is still this one.
                    if (FCliente == novo)
                        FCliente = nullptr;
                    novo->deleteLater();
                }));
    }
}

void TServidorTcp::desligar()
{
    if (FCliente) {
        QTcpSocket *c = FCliente;
        // Cleared first because abort() emits disconnected at once. The server goes on listening,
        // so a client can connect again.
        FCliente = nullptr;
        c->abort();
        c->deleteLater();
    }
}
