#pragma once

#include <QMetaType>
#include <QString>

#include "support/Erros.h"

// What the user can do about a failure; the screens choose their advice and buttons from it.
enum class TAcaoObd {
    TentarNovamente,     // a passing fault: read again
    ConferirDispositivo, // absent, busy or wrong device or address
    EntrarGrupoDialout,  // no permission on the serial device
    LigarIgnicao,        // the vehicle did not answer
    TrocarAdaptador,     // the adapter lacks a command the link needs
    Reconectar,          // the link was lost: open it again
    DesligarMotor,       // a module refused the clear while the engine runs
    ConferirBateria,     // the adapter reset on low voltage
};

struct TFalhaObd {
    QString mensagem;
    TAcaoObd acao = TAcaoObd::TentarNovamente;
};
Q_DECLARE_METATYPE(TFalhaObd)

// A failure of the link travelling through the session's steps.
class ErroObd : public ErroKiro
{
public:
    explicit ErroObd(const TFalhaObd &falha) : ErroKiro(falha.mensagem), FFalha(falha) {}
    const TFalhaObd &falha() const { return FFalha; }

private:
    TFalhaObd FFalha;
};

// The messages the link gives, in one place so that tests and screens name the same text.
namespace MensagemObd
{
inline const QString SemResposta = QStringLiteral("Sem resposta do adaptador");
inline const QString Incompativel = QStringLiteral("Adaptador incompatível");
inline const QString VeiculoNaoRespondeu =
    QStringLiteral("O veículo não respondeu: ligue a ignição e confira o conector");
inline const QString VinIndisponivel = QStringLiteral("VIN não disponível");
inline const QString LimpezaRecusada =
    QStringLiteral("O módulo recusou: desligue o motor e mantenha a ignição ligada");
inline const QString Desconectado = QStringLiteral("Adaptador desconectado");
inline const QString ForaDoConector = QStringLiteral("adaptador fora do conector");
inline const QString RespostaLonga =
    QStringLiteral("O adaptador enviou dados demais sem concluir a resposta: a resposta foi cortada");
} // namespace MensagemObd
