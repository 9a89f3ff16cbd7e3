#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <optional>

#include "obd/FalhasObd.h"
#include "obd/RespostaElm.h"

class TRegistroTroca;
class TTransporteObd;

// How long each kind of command may take before the link resynchronises. Tests give short ones.
struct TTemposObd {
    int sonda = 300;           // a probe at one serial speed of a UART
    int configuracao = 2000;   // AT settings
    int reinicio = 5000;       // ATZ
    int veiculo = 5000;        // a request to the vehicle
    int primeiraBusca = 20000; // the first request, while the adapter searches the protocol
    int conexao = 5000;        // a TCP connection
};

enum class TTipoComando { Sonda, Configuracao, Reinicio, Veiculo, PrimeiraBusca };

struct TComandoElm {
    QByteArray texto; // without its carriage return; never empty
    TTipoComando tipo = TTipoComando::Configuracao;
    bool repetivel = true; // may be sent again after a time-out or a passing fault
    int prazo = 0;         // ms; 0: that of its kind
};

struct TRespostaElm {
    QByteArray comando;
    QStringList linhas; // cleaned (see linhasResposta)
    TAvisoAdaptador aviso;
};

// What the adapter answers to a line that is no command ("?"): it brings the adapter back to its
// prompt without ever being a request to the vehicle, and holds no hexadecimal digit.
inline constexpr char SondaElm[] = "KIRO";

// Whether the text is a request of service 04 (clearing the codes).
bool ehLimpeza(const QByteArray &texto);

// One command at a time to the adapter, each answer read to its prompt. Nothing is sent before
// the prompt of the answer before it. An answer that does not come in time makes it
// resynchronise (the probe, until the adapter answers "?") and send the command once more, if
// it may be sent again; a clear never is. A passing fault of the adapter is retried the same way.
// A time-out after more than a flood's worth of bytes without a prompt is a flood: cut off, not
// sent again. Once a probe has gone unanswered, the "?" that comes may be that probe's, late, with
// the later probe's own still on its way: nothing is sent until the line has been quiet a while.
class TCanalElm : public QObject
{
    Q_OBJECT
public:
    TCanalElm(TRegistroTroca &registro, QObject *pai = nullptr);
    void usar(TTransporteObd *transporte); // not owned; null when there is none
    void definirTempos(const TTemposObd &tempos) { FTempos = tempos; }

    // A probe is sent at once (it looks for the adapter and its speed); any other command when the
    // adapter is at its prompt, after a resynchronisation if it is not.
    void enviar(const TComandoElm &comando);
    // The command in flight is given up: the adapter is interrupted and brought back to its prompt;
    // no signal comes for it.
    void abandonar();
    // Forgets everything: the link went or was closed.
    void reiniciar();

signals:
    void respondeu(const TRespostaElm &resposta);
    void falhou(const TFalhaObd &falha);

private:
    // Aquietando: after a "?" that may be a late one, waiting for the line to be quiet.
    enum class Estado { Livre, Esperando, Ressincronizando, Aquietando, Surdo };
    // Why the link resynchronises: no prompt in time, a flood, or a command that waits for the prompt.
    enum class Motivo { SemPrompt, Inundacao, Espera };

    void aoChegar(const QByteArray &dados);
    void aoEsgotar();
    void tratarResposta(const QByteArray &bruto);
    void escreverLinha(const QByteArray &texto);
    void transmitir();
    void ressincronizar(Motivo motivo);
    void enviarSonda();
    void sincronizado();
    // After a "?": true when the line must first be quiet (a probe went unanswered before).
    bool aquietar();
    void falhar(const TFalhaObd &falha);
    int prazo(const TComandoElm &comando) const;

    TRegistroTroca &FRegistro;
    TTransporteObd *FTransporte = nullptr;
    TTemposObd FTempos;
    TAcumuladorResposta FAcumulador;
    QTimer FRelogio;
    Estado FEstado = Estado::Livre;
    Motivo FMotivo = Motivo::SemPrompt;
    std::optional<TComandoElm> FComando; // in flight, or waiting for the prompt
    bool FRepetido = false;
    bool FAbandonado = false;
    int FSondas = 0;
    int FSondaEsgotada = 0; // ms a probe waited in vain since the last quiet line; 0: none did
    int FQuietude = 0;      // ms without a byte that end the wait for quiet
    qsizetype FRuido = 0;   // bytes that came while waiting for quiet
};
