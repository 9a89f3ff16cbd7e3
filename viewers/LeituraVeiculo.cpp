/*
 * Carries out one read or clear at a time over the OBD session and keeps the latest reading. A
 * read runs through signals: Ler opens the link, aoAbrir asks for the reading, and aoLer stores it
 * and announces the end. FOperacao marks the work in progress and is reset before each final
 * signal, while FLidaNaSessao records that the open link has read the vehicle, which a clear
 * depends on. The adapter is resolved afresh whenever it is needed, so a new choice affects the
 * next opening and the permission to clear.
 */
#include "viewers/LeituraVeiculo.h"

#include <QDir>
#include <QFileInfo>

#include "obd/ProtocoloLembrado.h"
#include "support/Erros.h"
#include "support/Globais.h"
#include "support/IniArquivo.h"
#include "support/Protegido.h"
#include "support/Utilitarios.h"

namespace
{
const QString Secao = QStringLiteral("leitura");
const QString Chave = QStringLiteral("adaptador");
} // namespace

TLeituraVeiculo::TLeituraVeiculo(QObject *pai) : QObject(pai)
{
    setObjectName("LeituraVeiculo");
    connect(&FObd, &TSessaoObd::progresso, this, Protegido([this](TEtapaObd e) { emit etapa(e); }));
    connect(&FObd, &TSessaoObd::abriu, this, Protegido(this, &TLeituraVeiculo::aoAbrir));
    connect(&FObd, &TSessaoObd::leu, this, Protegido(this, &TLeituraVeiculo::aoLer));
    connect(&FObd, &TSessaoObd::limpou, this, Protegido(this, &TLeituraVeiculo::aoLimpar));
    connect(&FObd, &TSessaoObd::falhou, this, Protegido([this](const TFalhaObd &f) {
        // A failure that leaves the link open keeps the right to clear; a closed link loses it,
        // even with no operation pending.
        FLidaNaSessao = FLidaNaSessao && FObd.aberta();
        // An adapter unplugged after its reading is no failure of anything asked for.
        if (!FOperacao)
            return;
        // Copied and reset before emitting, so that a slot sees Ocupada() false and can start the
        // next operation at once.
        const TOperacaoLeitura op = *FOperacao;
        FOperacao.reset();
        emit falhou(f, op);
    }));
    connect(&FObd, &TSessaoObd::cancelou, this, Protegido([this] {
        FLidaNaSessao = FLidaNaSessao && FObd.aberta();
        if (!FOperacao)
            return;
        const TOperacaoLeitura op = *FOperacao;
        FOperacao.reset();
        emit cancelou(op);
    }));
}

QString TLeituraVeiculo::ArquivoPreferencias()
{
    const QString pasta = PastaConfiguracaoUsuario();
    return pasta.isEmpty() ? QString() : pasta + QStringLiteral("kiro.ini");
}

void TLeituraVeiculo::DefinirAdaptadorDaExecucao(const QString &endereco)
{
    FDaExecucao = endereco.trimmed();
}

QString TLeituraVeiculo::EscolherAdaptador(const QString &endereco)
{
    // Set before the file is touched, so the choice holds for this run even when saving fails.
    FEscolhido = endereco.trimmed();
    const QString arquivo = ArquivoPreferencias();
    if (arquivo.isEmpty())
        return MensagemSemPastaUsuario(QStringLiteral("a escolha do adaptador"));
    try {
        if (!QDir().mkpath(QFileInfo(arquivo).path()))
            throw ErroArquivo(MensagemNaoGravou(arquivo));
        TNewIniFile(arquivo).WriteString(Secao, Chave, FEscolhido);
    } catch (const ErroKiro &e) {
        return e.mensagem();
    }
    return {};
}

QString TLeituraVeiculo::Adaptador() const
{
    if (!FEscolhido.isEmpty())
        return FEscolhido;
    if (!FDaExecucao.isEmpty())
        return FDaExecucao;
    const QString arquivo = ArquivoPreferencias();
    // Also covers the empty path given when there is no settings folder: it is no file, so the
    // answer is empty.
    if (!QFileInfo(arquivo).isFile())
        return {};
    try {
        return TNewIniFile(arquivo).ReadString(Secao, Chave).trimmed();
    } catch (const ErroKiro &) {
        return {}; // an unreadable settings file is one without a choice
    }
}

void TLeituraVeiculo::abrir()
{
    const QString endereco = Adaptador();
    // Dropped before opening, since the new link may reach another vehicle; only a reading over it
    // allows a clear again. FUltima stays until then.
    FLidaNaSessao = false;
    seguir(FObd.abrir(endereco, protocoloLembrado(arquivoProtocolos(), endereco)));
}

void TLeituraVeiculo::Ler(bool percorrerProtocolos)
{
    if (FOperacao)
        return;
    // Must be set before abrir(): seguir and the failure handler report nothing when no operation
    // is pending.
    FOperacao = TOperacaoLeitura::Ler;
    FPercorrer = percorrerProtocolos;
    abrir();
}

void TLeituraVeiculo::Limpar()
{
    if (FOperacao)
        return;
    FPercorrer = false;
    // Tested before abrir(), which resets the flag it relies on.
    if (LimpariaJa()) {
        FOperacao = TOperacaoLeitura::Limpar;
        seguir(FObd.limpar());
        return;
    }
    // Recorded as a reading, so the final signal carries Ler and the screen can tell that nothing
    // was cleared.
    FOperacao = TOperacaoLeitura::Ler;
    abrir();
}

// The link refuses a call only while it is still at work, which the operations here never ask of
// it; were it to happen, the operation ends as a failure instead of waiting for an outcome that
// never comes.
void TLeituraVeiculo::seguir(bool aceita)
{
    if (aceita || !FOperacao)
        return;
    const TOperacaoLeitura operacao = *FOperacao;
    FOperacao.reset();
    emit falhou({QStringLiteral("O adaptador ainda está em uso"), TAcaoObd::TentarNovamente}, operacao);
}

bool TLeituraVeiculo::LimpariaJa() const
{
    // Choosing another adapter makes this false at once, although the old link may still be open.
    return FObd.aberta() && FLidaNaSessao && FObd.adaptador().dispositivo == Adaptador();
}

void TLeituraVeiculo::Cancelar()
{
    // FOperacao stays set until the session reports an outcome, so a new request is still ignored
    // meanwhile.
    if (FOperacao)
        FObd.cancelar();
}

void TLeituraVeiculo::aoAbrir()
{
    seguir(FObd.ler(FPercorrer));
}

void TLeituraVeiculo::aoLer(const TLeituraObd &leitura)
{
    lembrarProtocolo(arquivoProtocolos(), leitura.adaptador.dispositivo, leitura.adaptador.protocoloNumero);
    FLidaNaSessao = true;
    FUltima = TLeituraGuardada{leitura, QDateTime::currentDateTime(), false};
    FOperacao.reset();
    emit concluiu(TOperacaoLeitura::Ler);
}

void TLeituraVeiculo::aoLimpar(const TLeituraObd &leitura)
{
    // FLidaNaSessao is left alone, so another clear may follow over the same link.
    FUltima = TLeituraGuardada{leitura, QDateTime::currentDateTime(), true};
    FOperacao.reset();
    emit concluiu(TOperacaoLeitura::Limpar);
}

QString TLeituraVeiculo::GravarRegistro() const
{
    const QString estado = PastaEstadoUsuario();
    if (estado.isEmpty())
        throw ErroArquivo(MensagemSemPastaUsuario(QStringLiteral("o registro da troca")));
    const QString pasta = estado + QStringLiteral("obd/");
    const QString arquivo =
        pasta +
        QStringLiteral("troca-%1.log").arg(QDateTime::currentDateTime().toString("yyyy-MM-dd-HHmmss"));
    if (!QDir().mkpath(pasta))
        throw ErroArquivo(MensagemNaoGravou(arquivo));
    // The writer's own reason is preferred; the general message stands in when it gives none.
    QString erro;
    if (!FObd.registro().gravar(arquivo, &erro))
        throw ErroArquivo(erro.isEmpty() ? MensagemNaoGravou(arquivo) : erro);
    return arquivo;
}
