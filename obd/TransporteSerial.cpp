/*
 * Carries bytes between the program and a serial device through QSerialPort, turning port events
 * into the transport's signals. An opening ends in aberto() or falhou(), and both are emitted from
 * the event loop after abrir() has returned. From then on received bytes leave through chegaram(),
 * and a resource error on the open port closes it and emits perdido(). Free functions word the
 * opening failures, recognise rfcomm devices and list the system's ports.
 */
#include "obd/TransporteSerial.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <QTimer>
#include <unistd.h>

#include "support/Protegido.h"

TTransporteSerial::TTransporteSerial(const QString &caminho, QObject *pai)
    : TTransporteObd(pai), FCaminho(caminho)
{
    FPorta.setPortName(caminho);
    connect(&FPorta, &QSerialPort::readyRead, this, Protegido([this] { emit chegaram(FPorta.readAll()); }));
    connect(&FPorta, &QSerialPort::errorOccurred, this, Protegido(this, &TTransporteSerial::aoErro));
}

// A missing path is tested before permissions, since access() fails on it too. QSerialPort reports
// PermissionError both for denied access and for a port held by another process, so permitido
// separates them: false leads to the dialout advice, true to "em uso".
TFalhaObd falhaAberturaSerial(const QString &caminho, QSerialPort::SerialPortError erro, const QString &texto,
                              bool permitido)
{
    const QFileInfo info(caminho);
    if (erro == QSerialPort::DeviceNotFoundError || !info.exists()) {
        QString dica = QStringLiteral("confira o cabo e o nome do dispositivo");
        if (caminho.contains(QLatin1String("rfcomm")))
            dica = QStringLiteral("pareie o adaptador Bluetooth e vincule-o com rfcomm bind");
        return {QStringLiteral("O dispositivo %1 não existe: %2").arg(caminho, dica),
                TAcaoObd::ConferirDispositivo};
    }
    if (erro == QSerialPort::PermissionError) {
        if (!permitido)
            return {QStringLiteral("Sem permissão para abrir %1: o usuário precisa estar no grupo dialout "
                                   "(sudo usermod -aG dialout $USER, depois saia e entre de novo na sessão)")
                        .arg(caminho),
                    TAcaoObd::EntrarGrupoDialout};
        return {QStringLiteral("O dispositivo %1 está em uso por outro programa").arg(caminho),
                TAcaoObd::ConferirDispositivo};
    }
    return {QStringLiteral("Não foi possível abrir %1: %2").arg(caminho, texto),
            TAcaoObd::ConferirDispositivo};
}

bool ehRfcomm(const QString &caminho)
{
    // The second test follows symbolic links, so a link /dev/obd to /dev/rfcomm0 counts as
    // Bluetooth as well.
    const QFileInfo info(caminho);
    return info.fileName().startsWith(QLatin1String("rfcomm")) ||
           QFileInfo(info.canonicalFilePath()).fileName().startsWith(QLatin1String("rfcomm"));
}

bool TTransporteSerial::procuraVelocidade() const
{
    return !ehRfcomm(FCaminho);
}

void TTransporteSerial::abrir()
{
    // For rfcomm this value stays, as procuraVelocidade() is false there; a UART may get another
    // through definirVelocidade().
    FPorta.setBaudRate(38400);
    FPorta.setDataBits(QSerialPort::Data8);
    FPorta.setParity(QSerialPort::NoParity);
    FPorta.setStopBits(QSerialPort::OneStop);
    FPorta.setFlowControl(QSerialPort::NoFlowControl);
    if (FPorta.open(QIODevice::ReadWrite)) {
        // The zero timer lets the caller finish its own call before the outcome arrives; with this
        // as context, nothing fires once the object is destroyed.
        QTimer::singleShot(0, this, Protegido([this] { emit aberto(); }));
        return;
    }
    const bool permitido = ::access(QFile::encodeName(FCaminho).constData(), R_OK | W_OK) == 0;
    const TFalhaObd falha = falhaAberturaSerial(FCaminho, FPorta.error(), FPorta.errorString(), permitido);
    QTimer::singleShot(0, this, Protegido([this, falha] { emit falhou(falha); }));
}

void TTransporteSerial::fechar()
{
    if (FPorta.isOpen())
        FPorta.close();
}

void TTransporteSerial::escrever(const QByteArray &dados)
{
    if (FPorta.isOpen())
        FPorta.write(dados);
}

void TTransporteSerial::definirVelocidade(int bps)
{
    FPorta.setBaudRate(bps);
    // Drops input received before the change, so bytes framed at the old speed are not taken for
    // an answer at the new one.
    FPorta.clear(QSerialPort::Input);
}

void TTransporteSerial::aoErro(QSerialPort::SerialPortError erro)
{
    // Once open, a device that goes (unplugged, Bluetooth dropped) reports a resource error.
    if (erro == QSerialPort::ResourceError && FPorta.isOpen()) {
        // Closing comes before the signal: handlers find the port shut, and a repeated error fails
        // the isOpen() test instead of emitting perdido() again.
        FPorta.close();
        emit perdido();
    }
}

QList<TDispositivoSerial> dispositivosSeriais()
{
    QList<TDispositivoSerial> adaptadores, outros;
    for (const QSerialPortInfo &p : QSerialPortInfo::availablePorts()) {
        QStringList partes;
        for (const QString &s : {p.manufacturer(), p.description()})
            if (!s.isEmpty() && !partes.contains(s))
                partes.append(s);
        // Identifiers are padded to four hex digits: 0x1a2b and 0x3c give "USB 1a2b:003c".
        if (p.hasVendorIdentifier())
            partes.append(QStringLiteral("USB %1:%2")
                              .arg(p.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                              .arg(p.productIdentifier(), 4, 16, QLatin1Char('0')));
        const QString nome = p.portName();
        if (nome.startsWith(QLatin1String("rfcomm")))
            partes.prepend(QStringLiteral("Bluetooth"));
        const TDispositivoSerial d{p.systemLocation(), partes.join(QLatin1String(", "))};
        const bool adaptador = nome.startsWith(QLatin1String("ttyUSB")) ||
                               nome.startsWith(QLatin1String("ttyACM")) ||
                               nome.startsWith(QLatin1String("rfcomm"));
        (adaptador ? adaptadores : outros).append(d);
    }
    // Within each group the ports keep the order in which the system listed them.
    return adaptadores + outros;
}
