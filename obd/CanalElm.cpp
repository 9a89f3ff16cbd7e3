/*
 * Sends one command at a time to the adapter and pairs it with its answer, using a single timer
 * and a state that decides what arriving bytes and time-outs mean. A command goes through enviar
 * and transmitir, its bytes return through aoChegar to tratarResposta, and it ends in respondeu or
 * falhou unless it is abandoned or the channel is reset. When an answer is missing or too long,
 * the channel probes until the adapter replies "?", and only then repeats, fails or sends the
 * command. If a probe went unanswered, it also waits for silence, so that a late reply is not
 * taken for the next answer.
 */
#include "obd/CanalElm.h"

#include <stdexcept>

#include "obd/RegistroTroca.h"
#include "obd/TransporteObd.h"
#include "support/Protegido.h"

// Blanks are removed before the prefix test, so "04", "0 4" and "04 00" all count. Service 04
// clears the stored fault codes, and the repeat rules below use this test to send it only once.
bool ehLimpeza(const QByteArray &texto)
{
    QByteArray compacto;
    for (const char c : texto)
        if (c != ' ' && c != '\t')
            compacto.append(c);
    return compacto.startsWith("04");
}

TCanalElm::TCanalElm(TRegistroTroca &registro, QObject *pai) : QObject(pai), FRegistro(registro)
{
    FRelogio.setSingleShot(true);
    connect(&FRelogio, &QTimer::timeout, this, Protegido(this, &TCanalElm::aoEsgotar));
}

// Resetting first cuts the old transport's signals, so its late bytes cannot reach the new
// session. Null leaves the channel without a transport.
void TCanalElm::usar(TTransporteObd *transporte)
{
    reiniciar();
    FTransporte = transporte;
    if (transporte)
        connect(transporte, &TTransporteObd::chegaram, this, Protegido(this, &TCanalElm::aoChegar));
}

// A pending command is dropped without respondeu or falhou. The disconnect needs the old pointer,
// so it comes before the pointer is cleared.
void TCanalElm::reiniciar()
{
    if (FTransporte)
        disconnect(FTransporte, nullptr, this, nullptr);
    FTransporte = nullptr;
    FRelogio.stop();
    FAcumulador.limpar();
    FEstado = Estado::Livre;
    FComando.reset();
    FRepetido = FAbandonado = false;
    FSondaEsgotada = 0;
}

// A positive time-out in the command itself overrides the one for its type.
int TCanalElm::prazo(const TComandoElm &comando) const
{
    if (comando.prazo > 0)
        return comando.prazo;
    switch (comando.tipo) {
    case TTipoComando::Sonda:
        return FTempos.sonda;
    case TTipoComando::Configuracao:
        return FTempos.configuracao;
    case TTipoComando::Reinicio:
        return FTempos.reinicio;
    case TTipoComando::Veiculo:
        return FTempos.veiculo;
    case TTipoComando::PrimeiraBusca:
        return FTempos.primeiraBusca;
    }
    return FTempos.veiculo;
}

void TCanalElm::escreverLinha(const QByteArray &texto)
{
    // A carriage return alone makes the adapter repeat its last command, which after a clear
    // would clear again.
    if (texto.trimmed().isEmpty())
        throw std::logic_error("an empty command is never sent to the adapter");
    FRegistro.enviado(texto + '\r');
    if (FTransporte)
        FTransporte->escrever(texto + '\r');
}

// Calling this while an answer is awaited throws. A probe goes out at once from any other state;
// other commands go at once only when the line is free, and otherwise wait for the prompt to be
// recovered.
void TCanalElm::enviar(const TComandoElm &comando)
{
    if (FEstado == Estado::Esperando)
        throw std::logic_error("one command at a time to the adapter");
    FComando = comando;
    FRepetido = false;
    FAbandonado = false;
    if (comando.tipo == TTipoComando::Sonda) {
        // Looking for the adapter: whatever is left of before is not this answer.
        FAcumulador.limpar();
        FEstado = Estado::Esperando;
        transmitir();
        return;
    }
    if (FEstado == Estado::Livre)
        transmitir();
    else if (FEstado == Estado::Surdo)
        ressincronizar(Motivo::Espera);
    else // resynchronising or waiting for quiet: the command goes once that is over
        FMotivo = Motivo::Espera;
}

// Serves first sends and repeats alike; a repeat gets its full time-out again.
void TCanalElm::transmitir()
{
    FEstado = Estado::Esperando;
    // Whatever came before the command is not its answer.
    FAcumulador.limpar();
    escreverLinha(FComando->texto);
    FRelogio.start(prazo(*FComando));
}

// The caller hears nothing more of the command. If it was already sent, the line is resynchronised
// first, and the command is kept, marked as abandoned, until sincronizado or the last probe's
// time-out discards it.
void TCanalElm::abandonar()
{
    if (!FComando)
        return;
    FAbandonado = true;
    if (FEstado == Estado::Esperando) {
        if (FComando->tipo == TTipoComando::Sonda) {
            FRelogio.stop();
            FComando.reset();
            FEstado = Estado::Surdo;
            return;
        }
        ressincronizar(Motivo::Espera);
    }
    if (FEstado != Estado::Ressincronizando)
        FComando.reset();
}

// The motive is kept for sincronizado, which decides by it what becomes of the pending command.
// The probe count restarts, so each resynchronisation has three tries.
void TCanalElm::ressincronizar(Motivo motivo)
{
    FMotivo = motivo;
    FEstado = Estado::Ressincronizando;
    FSondas = 0;
    FAcumulador.limpar();
    enviarSonda();
}

void TCanalElm::enviarSonda()
{
    ++FSondas;
    FRegistro.nota(QStringLiteral("ressincronizando com o adaptador"));
    escreverLinha(SondaElm);
    FRelogio.start(FTempos.configuracao);
}

// Returns true when it has begun a wait, and the caller must then not free the line; aoEsgotar
// finishes the job. Clearing the recorded time-out makes one lapse cost one wait.
bool TCanalElm::aquietar()
{
    if (FSondaEsgotada == 0)
        return false;
    // The later probe went a probe's time-out after the one unanswered, and its answer comes as
    // long after the late one; half as much again covers the event loop's delays.
    FQuietude = FSondaEsgotada * 3 / 2;
    FSondaEsgotada = 0;
    FRuido = 0;
    FEstado = Estado::Aquietando;
    FAcumulador.limpar();
    FRegistro.nota(QStringLiteral("esperando a linha ficar quieta"));
    FRelogio.start(FQuietude);
    return true;
}

void TCanalElm::aoChegar(const QByteArray &dados)
{
    FRegistro.recebido(dados);
    if (FEstado == Estado::Aquietando) {
        // Answers to probes sent before: dropped, and the wait begins again. A flood is no quiet
        // to wait for.
        FAcumulador.limpar();
        FRuido += dados.size();
        if (FRuido > TAcumuladorResposta::LimiteSemPrompt) {
            FRegistro.nota(QStringLiteral("dados sem fim enquanto esperava a linha ficar quieta"));
            ressincronizar(Motivo::Inundacao);
            return;
        }
        FRelogio.start(FQuietude);
        return;
    }
    FAcumulador.acrescentar(dados);
    if (FAcumulador.excedido()) {
        FAcumulador.limpar();
        if (FEstado == Estado::Esperando && FComando && FComando->tipo != TTipoComando::Sonda) {
            FRegistro.nota(QStringLiteral("resposta longa demais, cortada"));
            ressincronizar(Motivo::Inundacao);
        }
        return;
    }
    QByteArray resposta;
    // One block may complete several answers, each judged in the state the previous one left.
    // After the first ends a command, a second finds the line free and is dropped.
    while (FAcumulador.tomar(resposta))
        tratarResposta(resposta);
}

void TCanalElm::tratarResposta(const QByteArray &bruto)
{
    if (FEstado == Estado::Surdo) {
        // The adapter came back to its prompt by itself.
        if (!aquietar())
            FEstado = Estado::Livre;
        return;
    }
    if (FEstado == Estado::Ressincronizando) {
        // An answer without "?" is a remnant of the interrupted command: it is ignored while the
        // probe's clock runs on.
        if (linhasResposta(bruto, SondaElm).contains(QStringLiteral("?")) && !aquietar())
            sincronizado();
        return;
    }
    if (FEstado != Estado::Esperando || !FComando)
        return;
    TRespostaElm r{FComando->texto, linhasResposta(bruto, FComando->texto), {}};
    if (FComando->tipo == TTipoComando::Sonda) {
        // Only the adapter's "?" tells that it reads us at this speed.
        if (!r.linhas.contains(QStringLiteral("?")))
            return;
        FRelogio.stop();
        FComando.reset();
        if (!aquietar())
            FEstado = Estado::Livre;
        emit respondeu(r);
        return;
    }
    r.aviso = avisoDaResposta(r.linhas);
    const bool passageiro = r.aviso.tipo == TTipoAviso::Transitorio || r.aviso.tipo == TTipoAviso::ErroCan;
    // Repeated only when nothing useful came: if data lines arrived, or the second try fails too,
    // the answer is delivered with its warning.
    if (passageiro && FComando->repetivel && !ehLimpeza(FComando->texto) && !FRepetido &&
        linhasDeDados(r.linhas).isEmpty()) {
        FRegistro.nota(QStringLiteral("falha passageira, repetindo: %1").arg(r.aviso.mensagem));
        FRepetido = true;
        transmitir();
        return;
    }
    // The channel is free before the signal goes out, so a listener can send the next command from
    // within its handler.
    FRelogio.stop();
    FEstado = Estado::Livre;
    FComando.reset();
    emit respondeu(r);
}

// Reached when the adapter answered a probe and no quiet wait is due, or when that wait has ended.
// An abandoned command is discarded before its motive is looked at.
void TCanalElm::sincronizado()
{
    FRelogio.stop();
    FEstado = Estado::Livre;
    if (!FComando)
        return;
    if (FAbandonado) {
        FComando.reset();
        FAbandonado = false;
        return;
    }
    if (FMotivo == Motivo::Inundacao) {
        falhar({MensagemObd::RespostaLonga, TAcaoObd::TentarNovamente});
        return;
    }
    if (FMotivo == Motivo::SemPrompt) {
        // The repeat flag is shared with the transient-fault repeat, so a command is transmitted
        // at most twice in all.
        if (FComando->repetivel && !ehLimpeza(FComando->texto) && !FRepetido) {
            FRepetido = true;
            FRegistro.nota(QStringLiteral("sem resposta, repetindo"));
            transmitir();
            return;
        }
        falhar({MensagemObd::SemResposta, TAcaoObd::TentarNovamente});
        return;
    }
    // A command that waited for the prompt.
    transmitir();
}

// The meaning of the time-out depends on the state: a lost answer, a completed silence or an
// unanswered probe.
void TCanalElm::aoEsgotar()
{
    if (FEstado == Estado::Esperando) {
        if (FComando && FComando->tipo == TTipoComando::Sonda) {
            // Remembered so that, once the adapter is heard again, aquietar can wait out this
            // probe's late answer.
            FSondaEsgotada = prazo(*FComando);
            FEstado = Estado::Surdo;
            falhar({MensagemObd::SemResposta, TAcaoObd::ConferirDispositivo});
            return;
        }
        // No answer is that long: data kept coming without a prompt.
        if (FAcumulador.tamanho() > TAcumuladorResposta::LimiteSemPrompt) {
            FRegistro.nota(QStringLiteral("resposta longa demais, cortada"));
            ressincronizar(Motivo::Inundacao);
            return;
        }
        FRegistro.nota(QStringLiteral("sem prompt no prazo"));
        ressincronizar(Motivo::SemPrompt);
        return;
    }
    if (FEstado == Estado::Aquietando) {
        sincronizado();
        return;
    }
    if (FEstado == Estado::Ressincronizando) {
        FSondaEsgotada = FTempos.configuracao;
        // With a 1000 ms time-out, probes go at 0, 1000 and 2000 ms, and the channel gives up at
        // 3000 ms.
        if (FSondas < 3) {
            enviarSonda();
            return;
        }
        FEstado = Estado::Surdo;
        if (FComando && !FAbandonado) {
            falhar({FMotivo == Motivo::Inundacao ? MensagemObd::RespostaLonga : MensagemObd::SemResposta,
                    TAcaoObd::TentarNovamente});
            return;
        }
        FComando.reset();
    }
}

void TCanalElm::falhar(const TFalhaObd &falha)
{
    FRelogio.stop();
    // Surdo is kept, so the next ordinary command resynchronises before it is sent.
    if (FEstado != Estado::Surdo)
        FEstado = Estado::Livre;
    FComando.reset();
    emit falhou(falha);
}
