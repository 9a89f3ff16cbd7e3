#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

#include "obd/FalhasObd.h"

// The byte link to the adapter: a serial device (USB, Bluetooth rfcomm) or a TCP address (Wi-Fi).
// Opening reports through signals; nothing here waits.
class TTransporteObd : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // aberto() once open, falhou() with the device and the cause otherwise.
    virtual void abrir() = 0;
    virtual void fechar() = 0;
    virtual void escrever(const QByteArray &dados) = 0;
    // Whether the serial speed has to be found: a UART's; not Bluetooth's (the radio link has none
    // to set) nor TCP's.
    virtual bool procuraVelocidade() const { return false; }
    virtual void definirVelocidade(int bps) { Q_UNUSED(bps); }
    virtual QString descricao() const = 0;

signals:
    void aberto();
    void chegaram(const QByteArray &dados);
    void falhou(const TFalhaObd &falha);
    // The link went while open: unplugged, Bluetooth dropped, TCP closed.
    void perdido();
};

// "host:port" (a name or an IPv4 address, or [IPv6], and a port 1 to 65535).
bool enderecoTcp(const QString &endereco, QString &host, quint16 &porta);

// TCP for "host:port", a serial device for anything else. esperaConexaoMs bounds a TCP connection.
std::unique_ptr<TTransporteObd> criarTransporte(const QString &endereco, int esperaConexaoMs);

struct TDispositivoSerial {
    QString caminho;   // "/dev/ttyUSB0"
    QString descricao; // what the system says of it: maker, product, Bluetooth
};
// The serial devices the system has, adapters first (USB, ACM, rfcomm).
QList<TDispositivoSerial> dispositivosSeriais();
