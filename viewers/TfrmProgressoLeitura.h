#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <array>
#include <memory>

#include "obd/SessaoObd.h"
#include "support/TBotaoImagem.h"
#include "viewers/JanelaProtegida.h"
#include "viewers/LeituraVeiculo.h"

class TsiLang;

// The steps of a reading or a clear as they go (adapter, protocol, each service), laid over the
// information area, with a large cancel button. Modal for the user while the event loop runs on:
// shown, never executed, so nothing waits for it.
class TfrmProgressoLeitura : public TJanelaProtegida<QDialog>
{
    Q_OBJECT
public:
    // The steps shown, in order.
    enum TPasso {
        PassoAdaptador,
        PassoProtocolo,
        PassoApagar,
        PassoStatus,
        PassoArmazenados,
        PassoPendentes,
        PassoPermanentes,
        PassoQuadro,
        PassoVin,
        NumPassos
    };
    static TPasso PassoDaEtapa(TEtapaObd etapa);

    explicit TfrmProgressoLeitura(QWidget *owner);
    ~TfrmProgressoLeitura() override;

    // Shown over area for an operation on that adapter, every step still to come.
    void Comecar(TOperacaoLeitura operacao, const QString &adaptador, const QRect &area);
    void Etapa(TEtapaObd etapa);
    // The operation ended: the window goes.
    void Terminar();
    // The step under way, and whether a step is marked done.
    int PassoAtual() const { return FAtual; }

    // Controls, by their names.
    QLabel *lblTitulo, *lblAdaptador, *lblTempo;
    std::array<QLabel *, NumPassos> lblPassos;
    TBotaoImagem *smbCancelar;

signals:
    void cancelarPedido();

protected:
    void aoRedimensionar() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void escreverPassos();

    std::unique_ptr<TsiLang> FTradutor;
    TOperacaoLeitura FOperacao = TOperacaoLeitura::Ler;
    int FAtual = -1;
    QTimer FRelogio;
    QElapsedTimer FDecorrido;
};
