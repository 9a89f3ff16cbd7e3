/*
 * Carries OBD bytes over a TCP socket and turns the socket's signals into the transport's own.
 * After abrir, an attempt ends in aberto or falhou unless fechar cuts it short, and an open link
 * that breaks gives perdido. FAberto and the running FEspera tell these phases apart, so late
 * signals are dropped. The functions at the end read host:port addresses and choose between the
 * TCP and the serial transport.
 */
#include "obd/TransporteTcp.h"

#include "obd/TransporteSerial.h"
#include "support/Protegido.h"

TTransporteTcp::TTransporteTcp(const QString &host, quint16 porta, int esperaConexaoMs, QObject *pai)
    : TTransporteObd(pai), FHost(host), FPorta(porta)
{
    FEspera.setSingleShot(true);
    FEspera.setInterval(esperaConexaoMs);
    // The single-shot timer is already inactive here, so an error raised by abort finds no attempt
    // running in aoErro and falhou goes out once.
    connect(&FEspera, &QTimer::timeout, this, Protegido([this] {
        FSocket.abort();
        naoAbriu({QStringLiteral("O adaptador %1 não responde: confira se o computador está na rede "
                                 "Wi-Fi do adaptador e o endereço")
                      .arg(descricao()),
                  TAcaoObd::ConferirDispositivo});
    }));
    connect(&FSocket, &QTcpSocket::connected, this, Protegido([this] {
        FEspera.stop();
        FAberto = true;
        // Small writes leave at once instead of being held back to be joined with later ones.
        FSocket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        emit aberto();
    }));
    connect(&FSocket, &QTcpSocket::readyRead, this, Protegido([this] { emit chegaram(FSocket.readAll()); }));
    connect(&FSocket, &QTcpSocket::errorOccurred, this, Protegido(this, &TTransporteTcp::aoErro));
    connect(&FSocket, &QTcpSocket::disconnected, this, Protegido([this] {
        // fechar and aoErro clear FAberto beforehand, so a wanted close stays silent and a loss is
        // told once.
        if (FAberto) {
            FAberto = false;
            emit perdido();
        }
    }));
}

QString TTransporteTcp::descricao() const
{
    // An IPv6 host gets its brackets back, as enderecoTcp expects them: ::1 and 35000 give
    // [::1]:35000.
    const QString host = FHost.contains(':') ? QStringLiteral("[%1]").arg(FHost) : FHost;
    return QStringLiteral("%1:%2").arg(host).arg(FPorta);
}

void TTransporteTcp::abrir()
{
    FAberto = false;
    FEspera.start();
    FSocket.connectToHost(FHost, FPorta);
}

void TTransporteTcp::fechar()
{
    FEspera.stop();
    FAberto = false;
    FSocket.abort();
}

void TTransporteTcp::escrever(const QByteArray &dados)
{
    if (FAberto)
        FSocket.write(dados);
}

void TTransporteTcp::naoAbriu(const TFalhaObd &falha)
{
    FEspera.stop();
    emit falhou(falha);
}

void TTransporteTcp::aoErro(QAbstractSocket::SocketError erro)
{
    if (FAberto) {
        // An error that leaves the socket connected does not end the link.
        if (FSocket.state() != QAbstractSocket::ConnectedState) {
            FAberto = false;
            emit perdido();
        }
        return;
    }
    // The timer runs only while an attempt is pending; an error after its end has nothing left to
    // report.
    if (!FEspera.isActive())
        return;
    switch (erro) {
    case QAbstractSocket::ConnectionRefusedError:
        naoAbriu({QStringLiteral("O adaptador %1 recusou a conexão: confira o endereço e a porta")
                      .arg(descricao()),
                  TAcaoObd::ConferirDispositivo});
        break;
    case QAbstractSocket::HostNotFoundError:
        naoAbriu(
            {QStringLiteral("O endereço %1 não foi encontrado: confira o nome e a rede Wi-Fi").arg(FHost),
             TAcaoObd::ConferirDispositivo});
        break;
    default:
        naoAbriu(
            {QStringLiteral("Não foi possível conectar a %1: %2").arg(descricao(), FSocket.errorString()),
             TAcaoObd::ConferirDispositivo});
    }
}

bool enderecoTcp(const QString &endereco, QString &host, quint16 &porta)
{
    // The last colon splits host from port: [::1]:35000 gives ::1 and 35000. A bare ::1 would
    // leave ":" as the host and is refused below.
    const qsizetype dois = endereco.lastIndexOf(':');
    if (dois <= 0 || endereco.startsWith('/'))
        return false;
    bool ok = false;
    const uint p = endereco.mid(dois + 1).toUInt(&ok);
    if (!ok || p == 0 || p > 65535)
        return false;
    QString h = endereco.left(dois);
    if (h.startsWith('[') && h.endsWith(']'))
        h = h.mid(1, h.size() - 2);
    else if (h.contains(':'))
        return false;
    if (h.isEmpty())
        return false;
    // The outputs are written only once the whole address has passed.
    host = h;
    porta = quint16(p);
    return true;
}

std::unique_ptr<TTransporteObd> criarTransporte(const QString &endereco, int esperaConexaoMs)
{
    QString host;
    quint16 porta = 0;
    if (enderecoTcp(endereco, host, porta))
        return std::make_unique<TTransporteTcp>(host, porta, esperaConexaoMs);
    return std::make_unique<TTransporteSerial>(endereco);
}
