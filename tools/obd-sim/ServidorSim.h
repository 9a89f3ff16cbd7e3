#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "tools/obd-sim/SimuladorElm.h"

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

// The simulated adapter on a pseudo-terminal: a serial device the link opens as it opens a USB
// one. The terminal's far end stays open while the server lives, so a link may close and open it
// again.
class TServidorPty : public QObject
{
    Q_OBJECT
public:
    TServidorPty(const TCenarioSim &cenario, QObject *pai = nullptr);
    ~TServidorPty() override;
    // Opens the terminal; false and the reason in erro when it cannot. atalho: a symbolic link to
    // make to the device (removed again with the server).
    bool iniciar(QString *erro, const QString &atalho = {});
    QString dispositivo() const { return FAtalho.isEmpty() ? FEscravo : FAtalho; }
    QString terminal() const { return FEscravo; }
    TSimuladorElm &simulador() { return FSimulador; }
    // As if the adapter were unplugged: the terminal goes, and with it the link's device.
    void desligar();

private:
    void ler();
    void escrever(const QByteArray &dados);
    void escoar();

    TSimuladorElm FSimulador;
    int FMestre = -1, FEscravoFd = -1;
    QString FEscravo, FAtalho;
    std::unique_ptr<QSocketNotifier> FLeitura, FEscrita;
    QByteArray FPendente;
};

// The simulated adapter on a loopback TCP port, one client at a time, as a Wi-Fi adapter.
class TServidorTcp : public QObject
{
    Q_OBJECT
public:
    TServidorTcp(const TCenarioSim &cenario, QObject *pai = nullptr);
    ~TServidorTcp() override;
    bool iniciar(QString *erro, quint16 porta = 0);
    QString endereco() const; // "127.0.0.1:PORT"
    quint16 porta() const;
    TSimuladorElm &simulador() { return FSimulador; }
    // Closes the client's connection, as a Wi-Fi adapter that drops it.
    void desligar();

private:
    void aoConectar();

    TSimuladorElm FSimulador;
    std::unique_ptr<QTcpServer> FServidor;
    QPointer<QTcpSocket> FCliente;
};
