/*
 * Declares the OBD transport that reaches its adapter through a TCP socket, with a timer limiting
 * the wait for a connection.
 */
#pragma once

#include <QTcpSocket>
#include <QTimer>

#include "obd/TransporteObd.h"

class TTransporteTcp : public TTransporteObd
{
    Q_OBJECT
public:
    TTransporteTcp(const QString &host, quint16 porta, int esperaConexaoMs, QObject *pai = nullptr);
    void abrir() override;
    void fechar() override;
    void escrever(const QByteArray &dados) override;
    QString descricao() const override;

private:
    void aoErro(QAbstractSocket::SocketError erro);
    void naoAbriu(const TFalhaObd &falha);

    QString FHost;
    quint16 FPorta;
    QTcpSocket FSocket;
    QTimer FEspera;
    /* True from the connected signal until the link is closed or lost. */
    bool FAberto = false;
};
