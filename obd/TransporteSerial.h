#pragma once

#include <QSerialPort>

#include "obd/TransporteObd.h"

class TTransporteSerial : public TTransporteObd
{
    Q_OBJECT
public:
    explicit TTransporteSerial(const QString &caminho, QObject *pai = nullptr);
    void abrir() override;
    void fechar() override;
    void escrever(const QByteArray &dados) override;
    bool procuraVelocidade() const override;
    void definirVelocidade(int bps) override;
    QString descricao() const override { return FCaminho; }

private:
    void aoErro(QSerialPort::SerialPortError erro);

    QString FCaminho;
    QSerialPort FPorta;
};

// A Bluetooth serial device (/dev/rfcomm0), by its name or that of the device it links to.
bool ehRfcomm(const QString &caminho);

// The message for a device that would not open, by the port's error and whether the user may read
// and write the file (otherwise a permission error means another program holds it).
TFalhaObd falhaAberturaSerial(const QString &caminho, QSerialPort::SerialPortError erro, const QString &texto,
                              bool permitido);
