#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

#include "tools/obd-sim/CenarioSim.h"

// An ELM327-compatible adapter and the vehicle behind it, as the scenario describes them. Bytes
// in through receber(), bytes out through the signal saida(). It keeps every line it received,
// so that tests can see what the link sent.
class TSimuladorElm : public QObject
{
    Q_OBJECT
public:
    explicit TSimuladorElm(const TCenarioSim &cenario, QObject *pai = nullptr);

    void receber(const QByteArray &dados);
    // Power off and on: settings back to their defaults, the vehicle as the scenario has it.
    void reiniciar();
    // How many bytes the transport still holds unsent: a flood waits while it is large.
    void definirPendente(std::function<qsizetype()> pendente) { FPendente = std::move(pendente); }

    const QList<QByteArray> &recebidos() const { return FRecebidos; }
    // How many requests were answered and the time the answers were held back by the scenario.
    int respostas() const { return FRespostas; }
    qint64 somaLatenciasMs() const { return FSomaLatencias; }

signals:
    void saida(const QByteArray &dados);

private:
    void linhaCompleta(const QByteArray &linha);
    void responder(const QByteArray &texto, bool comPrompt, int atraso);
    void enviarPedaco();
    void interromper();
    void inundar();
    QByteArray dadosInundacao(qsizetype tamanho);
    // Onto the wire, which takes atraso ms to bring the bytes to the link and keeps their order.
    void sair(const QByteArray &dados, int atraso);
    void entregar();
    QByteArray respostaA(const QByteArray &pedido);
    QByteArray comando(const QByteArray &at);
    QByteArray pedidoVeiculo(const QByteArray &hex);
    QList<QByteArray> mensagensServico(int indice, const QByteArray &pedido);
    QByteArray quadros(int indice, const QByteArray &mensagem) const;
    QByteArray linhaDeBytes(const QByteArray &bytes, const QByteArray &cabecalho11 = {}) const;
    bool protocoloAtivo() const;
    bool can() const;
    const TRespostaSim *especial(const QByteArray &pedido);

    TCenarioSim FCenario, FOriginal;
    QList<QByteArray> FRecebidos;
    QByteArray FLinha;
    bool FEco = true, FAvancos = true, FEspacos = true, FCabecalhos = false;
    QString FProtocoloPedido = QStringLiteral("0");
    bool FProtocoloAchado = false;
    bool FOcupado = false; // an answer is on its way: a byte received interrupts it
    bool FInundando = false;
    QByteArray FSaidaPendente;
    int FAtrasoPendente = 0; // the wire's delay for the answer on its way
    QTimer FLatencia, FPedacos, FInundacao, FFio;
    QElapsedTimer FRelogio;
    QList<std::pair<qint64, QByteArray>> FNoFio; // bytes on the wire and when they reach the link
    qsizetype FBytesNoFio = 0;
    qsizetype FPosicaoInundacao = 0;
    std::function<qsizetype()> FPendente;
    QList<int> FUsos; // how often each of the scenario's answers was given
    int FRespostas = 0;
    qint64 FSomaLatencias = 0;
};
