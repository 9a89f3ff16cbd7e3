#include "obd/CanalElm.h"

#include <stdexcept>

#include "obd/RegistroTroca.h"
#include "obd/TransporteObd.h"
#include "support/Protegido.h"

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

void TCanalElm::usar(TTransporteObd *transporte)
{
    reiniciar();
    FTransporte = transporte;
    if (transporte)
        connect(transporte, &TTransporteObd::chegaram, this, Protegido(this, &TCanalElm::aoChegar));
}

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
}

int TCanalElm::prazo(TTipoComando tipo) const
{
    switch (tipo) {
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

void TCanalElm::enviar(const TComandoElm &comando)
{
    if (FEstado == Estado::Esperando && !FAbandonado)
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
    else // resynchronising: the command goes once the adapter is back at its prompt
        FMotivo = Motivo::Espera;
}

void TCanalElm::transmitir()
{
    FEstado = Estado::Esperando;
    // Whatever came before the command is not its answer.
    FAcumulador.limpar();
    escreverLinha(FComando->texto);
    FRelogio.start(prazo(FComando->tipo));
}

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

void TCanalElm::aoChegar(const QByteArray &dados)
{
    FRegistro.recebido(dados);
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
    while (FAcumulador.tomar(resposta))
        tratarResposta(resposta);
}

void TCanalElm::tratarResposta(const QByteArray &bruto)
{
    if (FEstado == Estado::Livre || FEstado == Estado::Surdo || !FComando) {
        if (FEstado == Estado::Surdo)
            FEstado = Estado::Livre; // the adapter came back to its prompt by itself
        return;
    }
    if (FEstado == Estado::Ressincronizando) {
        if (linhasResposta(bruto, SondaElm).contains(QStringLiteral("?")))
            sincronizado();
        return;
    }
    TRespostaElm r{FComando->texto, linhasResposta(bruto, FComando->texto), {}};
    if (FComando->tipo == TTipoComando::Sonda) {
        // Only the adapter's "?" tells that it reads us at this speed.
        if (!r.linhas.contains(QStringLiteral("?")))
            return;
        FRelogio.stop();
        FEstado = Estado::Livre;
        FComando.reset();
        emit respondeu(r);
        return;
    }
    r.aviso = avisoDaResposta(r.linhas);
    const bool passageiro = r.aviso.tipo == TTipoAviso::Transitorio || r.aviso.tipo == TTipoAviso::ErroCan;
    if (passageiro && FComando->repetivel && !ehLimpeza(FComando->texto) && !FRepetido &&
        linhasDeDados(r.linhas).isEmpty()) {
        FRegistro.nota(QStringLiteral("falha passageira, repetindo: %1").arg(r.aviso.mensagem));
        FRepetido = true;
        transmitir();
        return;
    }
    FRelogio.stop();
    FEstado = Estado::Livre;
    FComando.reset();
    emit respondeu(r);
}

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

void TCanalElm::aoEsgotar()
{
    if (FEstado == Estado::Esperando) {
        if (FComando && FComando->tipo == TTipoComando::Sonda) {
            FEstado = Estado::Surdo;
            falhar({MensagemObd::SemResposta, TAcaoObd::ConferirDispositivo});
            return;
        }
        FRegistro.nota(QStringLiteral("sem prompt no prazo"));
        ressincronizar(Motivo::SemPrompt);
        return;
    }
    if (FEstado == Estado::Ressincronizando) {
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
    if (FEstado != Estado::Surdo)
        FEstado = Estado::Livre;
    FComando.reset();
    emit falhou(falha);
}
