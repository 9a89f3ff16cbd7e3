/*
 * Runs the conversation with the adapter as a chain of callbacks: opening, set-up, protocol
 * search, reading and clearing. pedir stores what to do next and sends one command; aoResponder or
 * aoFalharCanal takes that continuation out and runs it through executar, which turns exceptions
 * into falhou. The steps of a reading wait in FRoteiro, and proximo starts the next when one is
 * done. FOperacao admits one operation at a time, and FGeracao lets a running step notice that its
 * operation has ended. abrir must succeed before ler, and a reading must have found the protocol
 * before limpar.
 */
#include "obd/SessaoObd.h"

#include <QTimer>
#include <array>

#include "obd/DecodificacaoObd.h"
#include "obd/ServicosObd.h"
#include "obd/TransporteObd.h"
#include "support/Protegido.h"

const QList<int> TSessaoObd::VelocidadesPadrao = {38400, 9600, 230400, 115200, 57600, 19200};

QString textoEtapa(TEtapaObd etapa)
{
    // There is no default case, so a compiler that checks enumerations can point out a stage
    // without text. A value outside the enumeration gives an empty string.
    switch (etapa) {
    case TEtapaObd::AbrindoDispositivo:
        return QStringLiteral("Abrindo o adaptador");
    case TEtapaObd::ProcurandoVelocidade:
        return QStringLiteral("Procurando a velocidade do adaptador");
    case TEtapaObd::IniciandoAdaptador:
        return QStringLiteral("Iniciando o adaptador");
    case TEtapaObd::ProcurandoProtocolo:
        return QStringLiteral("Procurando o protocolo do veículo");
    case TEtapaObd::LendoStatus:
        return QStringLiteral("Lendo o status dos módulos");
    case TEtapaObd::LendoArmazenados:
        return QStringLiteral("Lendo os códigos armazenados");
    case TEtapaObd::LendoPendentes:
        return QStringLiteral("Lendo os códigos pendentes");
    case TEtapaObd::LendoPermanentes:
        return QStringLiteral("Lendo os códigos permanentes");
    case TEtapaObd::LendoQuadro:
        return QStringLiteral("Lendo o quadro congelado");
    case TEtapaObd::LendoVin:
        return QStringLiteral("Lendo o VIN");
    case TEtapaObd::Apagando:
        return QStringLiteral("Apagando os códigos");
    case TEtapaObd::Relendo:
        return QStringLiteral("Lendo de novo após apagar");
    }
    return {};
}

TSessaoObd::TSessaoObd(QObject *pai) : QObject(pai), FCanal(FRegistro)
{
    // Registered so that these types can travel as signal arguments through queued connections,
    // where Qt has to copy them.
    qRegisterMetaType<TLeituraObd>();
    qRegisterMetaType<TAdaptadorObd>();
    qRegisterMetaType<TFalhaObd>();
    connect(&FCanal, &TCanalElm::respondeu, this, Protegido(this, &TSessaoObd::aoResponder));
    connect(&FCanal, &TCanalElm::falhou, this, Protegido(this, &TSessaoObd::aoFalharCanal));
}

TSessaoObd::~TSessaoObd()
{
    // The channel was given a plain pointer to the transport in abrir, so it is reset before the
    // transport is closed.
    FCanal.reiniciar();
    if (FTransporte)
        FTransporte->fechar();
}

void TSessaoObd::definirTempos(const TTemposObd &tempos)
{
    // Kept here as well, because the session itself uses the connection time in abrir and the
    // configuration time for the probe.
    FTempos = tempos;
    FCanal.definirTempos(tempos);
}

void TSessaoObd::recusar(const TFalhaObd &falha)
{
    // After the call has returned, as every outcome comes.
    QTimer::singleShot(0, this, Protegido([this, falha] { emit falhou(falha); }));
}

// Being busy is told by the return value alone: the public calls then return false and emit
// nothing. Their other refusals return true and arrive later through falhou.
bool TSessaoObd::emUso()
{
    if (FOperacao == Operacao::Nenhuma)
        return false;
    FRegistro.nota(QStringLiteral("recusado: o adaptador ainda está em uso"));
    return true;
}

bool TSessaoObd::comecar(Operacao operacao)
{
    // Opening is the one operation that may start without an open adapter.
    if (operacao != Operacao::Abrindo && !FAberta) {
        recusar({QStringLiteral("O adaptador não está conectado"), TAcaoObd::Reconectar});
        return false;
    }
    FOperacao = operacao;
    // A new number for each operation makes a step left over from an earlier one recognisable in
    // etapa.
    ++FGeracao;
    return true;
}

namespace
{
// The operation was cancelled or failed inside a handler of the session's own signal.
struct Interrompida {
};
} // namespace

// Announces a stage, and must run inside executar because it can throw. A handler of progresso may
// call cancelar or fechar before emit returns; both raise FGeracao when an operation is running.
// The number is therefore compared afterwards, and the exception stops the rest of the step from
// using a transport that may be gone.
void TSessaoObd::etapa(TEtapaObd e)
{
    FRegistro.nota(textoEtapa(e));
    const quint64 geracao = FGeracao;
    emit progresso(e, textoEtapa(e));
    if (geracao != FGeracao)
        throw Interrompida{};
}

void TSessaoObd::pedir(const QByteArray &texto, TTipoComando tipo, Seguir seguir, SeFalhar seFalhar,
                       bool repetivel, int prazo)
{
    // Stored before the command goes out, so that an outcome finds them whenever it comes. There
    // is one slot for each, so a step must not call pedir twice without waiting: the second call
    // would replace the first one's continuation.
    FSeguir = std::move(seguir);
    FSeFalhar = std::move(seFalhar);
    FCanal.enviar({texto, tipo, repetivel, prazo});
}

// Entry point for steps that may throw, so that no exception escapes into Qt's event loop.
// Interrompida ends the step in silence, because whoever ended the operation has already reported
// it; the other two become falhou.
void TSessaoObd::executar(const std::function<void()> &passo)
{
    try {
        passo();
    } catch (const Interrompida &) {
    } catch (const ErroObd &e) {
        falhar(e.falha());
    } catch (const std::exception &e) {
        falhar({QString::fromLocal8Bit(e.what()), TAcaoObd::TentarNovamente});
    }
}

void TSessaoObd::aoResponder(const TRespostaElm &resposta)
{
    // With no continuation, the answer belongs to an abandoned operation and is dropped.
    if (!FSeguir)
        return;
    // Moved out before it runs, because the continuation usually calls pedir and fills FSeguir
    // again. Clearing the slot afterwards would erase the next step, and overwriting it during the
    // call would destroy the function being run.
    const Seguir seguir = std::exchange(FSeguir, {});
    FSeFalhar = {};
    executar([&] { seguir(resposta); });
}

void TSessaoObd::aoFalharCanal(const TFalhaObd &falha)
{
    if (FOperacao == Operacao::Nenhuma)
        return;
    FSeguir = {};
    // A step with its own failure handler, such as the speed probe, carries on from here; without
    // one, the failure ends the operation.
    if (const SeFalhar seFalhar = std::exchange(FSeFalhar, {})) {
        executar([&] { seFalhar(falha); });
        return;
    }
    falhar(falha);
}

// No operation from now on: whatever answer or step of the one there was still comes is dropped.
void TSessaoObd::abandonarOperacao()
{
    FOperacao = Operacao::Nenhuma;
    // Makes an etapa that is still waiting for its emit to return throw Interrompida.
    ++FGeracao;
    FSeguir = {};
    FSeFalhar = {};
    FRoteiro.clear();
}

void TSessaoObd::falhar(const TFalhaObd &falha)
{
    FRegistro.nota(QStringLiteral("falha: %1").arg(falha.mensagem));
    // Read first, because abandonarOperacao resets FOperacao.
    const bool abrindo = FOperacao == Operacao::Abrindo;
    abandonarOperacao();
    // An adapter that failed while opening is only half set up, and the two actions named here
    // stand for a lost link or lost settings. After other failures the adapter stays open, so a
    // new reading can start without connecting again.
    if (abrindo || falha.acao == TAcaoObd::Reconectar || falha.acao == TAcaoObd::ConferirBateria)
        fecharTransporte();
    // Emitted last, when the session is idle again, so a handler may start a new operation at
    // once.
    emit falhou(falha);
}

void TSessaoObd::fecharTransporte()
{
    FCanal.reiniciar();
    FAberta = false;
    if (!FTransporte)
        return;
    // Disconnected before closing, so that nothing the transport emits while it closes comes back
    // into aoPerder or falhar.
    disconnect(FTransporte.get(), nullptr, this, nullptr);
    FTransporte->fechar();
    // It may be the sender of the signal being handled.
    FTransporte.release()->deleteLater();
}

void TSessaoObd::fechar()
{
    // Cancelling first lets a waiting caller receive cancelou. If that already closed the
    // transport, the call below finds none and returns early.
    if (FOperacao != Operacao::Nenhuma)
        cancelar();
    fecharTransporte();
}

void TSessaoObd::cancelar()
{
    // Without a running operation there is nothing to cancel, and cancelou is not emitted.
    if (FOperacao == Operacao::Nenhuma)
        return;
    FRegistro.nota(QStringLiteral("cancelado"));
    // Read before abandonarOperacao clears it, as it decides below between closing the transport
    // and keeping it.
    const bool abrindo = FOperacao == Operacao::Abrindo;
    abandonarOperacao();
    // A half set-up adapter is let go; an open one is brought back to its prompt.
    if (abrindo)
        fecharTransporte();
    else
        FCanal.abandonar();
    emit cancelou();
}

void TSessaoObd::aoPerder()
{
    FRegistro.nota(QStringLiteral("conexão perdida"));
    // Both values are cleared by the next two calls, so they are combined first. The loss is
    // reported for an open adapter even when it is idle, but not for a session that had nothing
    // open or running.
    const bool emUso = FOperacao != Operacao::Nenhuma || FAberta;
    abandonarOperacao();
    fecharTransporte();
    if (emUso)
        emit falhou({MensagemObd::Desconectado, TAcaoObd::Reconectar});
}

// ---- opening -------------------------------------------------------------------------------

bool TSessaoObd::abrir(const QString &endereco, const QString &protocoloPreferido)
{
    if (emUso())
        return false;
    // Refused as it is: the adapter in use, if any, is left open.
    if (endereco.trimmed().isEmpty()) {
        recusar({QStringLiteral("Informe o dispositivo ou o endereço do adaptador"),
                 TAcaoObd::ConferirDispositivo});
        return true;
    }
    // Any earlier connection is closed before the new operation begins. The result of comecar is
    // not needed below, because it does not refuse an opening.
    fecharTransporte();
    comecar(Operacao::Abrindo);
    FEndereco = endereco.trimmed();
    FProtocoloPreferido = protocoloPreferido.trimmed().toUpper();
    FAdaptador = TAdaptadorObd{};
    FAdaptador.dispositivo = FEndereco;
    // Forgotten here and not in ler, so that the VIN is settled once per connection.
    FVin.reset();
    FRegistro.comecar(FEndereco);
    executar([this] {
        // Announced before the transport exists, so cancelling from the progress handler leaves
        // nothing to close.
        etapa(TEtapaObd::AbrindoDispositivo);
        FTransporte = criarTransporte(FEndereco, FTempos.conexao);
        TTransporteObd *t = FTransporte.get();
        connect(t, &TTransporteObd::aberto, this, Protegido(this, &TSessaoObd::aoAbrirTransporte));
        connect(t, &TTransporteObd::falhou, this, Protegido(this, &TSessaoObd::falhar));
        connect(t, &TTransporteObd::perdido, this, Protegido(this, &TSessaoObd::aoPerder));
        // The signals are connected and the channel has its transport before abrir is called, so
        // that an immediate outcome is not missed.
        FCanal.usar(t);
        t->abrir();
    });
    // True means that the request was taken; how it ended is told by a signal.
    return true;
}

void TSessaoObd::aoAbrirTransporte()
{
    // Ignores a transport that reports itself open after the operation has ended.
    if (FOperacao != Operacao::Abrindo)
        return;
    executar([this] {
        if (FTransporte->procuraVelocidade()) {
            etapa(TEtapaObd::ProcurandoVelocidade);
            sondarVelocidade(0);
            return;
        }
        // Bluetooth and TCP: no speed, and a slower round trip. One probe, given as long as a
        // setting, still finds the adapter's prompt before anything else is sent.
        pedir(
            SondaElm, TTipoComando::Sonda, [this](const TRespostaElm &) { configurar(0); }, {}, true,
            FTempos.configuracao);
    });
}

void TSessaoObd::sondarVelocidade(int indice)
{
    // Past the last speed, none brought an answer. The exception reaches executar, because failure
    // handlers run inside it too, and ends the opening.
    if (indice >= FVelocidades.size())
        throw ErroObd({MensagemObd::SemResposta, TAcaoObd::ConferirDispositivo});
    const int bps = FVelocidades[indice];
    FRegistro.nota(QStringLiteral("velocidade %1").arg(bps));
    FTransporte->definirVelocidade(bps);
    // An answer fixes bps as the speed of the adapter. A failure does not end the opening: the
    // handler given as the last argument goes on to the next speed in the list.
    pedir(
        SondaElm, TTipoComando::Sonda,
        [this, bps](const TRespostaElm &) {
            FAdaptador.velocidade = bps;
            configurar(0);
        },
        [this, indice](const TFalhaObd &) { sondarVelocidade(indice + 1); });
}

namespace
{
// One row of the set-up table. The position of a row matters: configurar takes the version from
// rows 0 and 5 and the voltage from row 6, so a row inserted before them requires changing those
// numbers as well.
struct Ajuste {
    const char *comando;
    TTipoComando tipo;
    bool necessario; // refused ("?"): the adapter cannot serve
};
// Reset, echo off, linefeeds off, spaces on, headers on (to tell the modules apart), version,
// battery; then the protocol.
const std::array<Ajuste, 7> ajustes = {{
    {"ATZ", TTipoComando::Reinicio, true},
    {"ATE0", TTipoComando::Configuracao, true},
    {"ATL0", TTipoComando::Configuracao, false},
    {"ATS1", TTipoComando::Configuracao, false},
    {"ATH1", TTipoComando::Configuracao, true},
    {"ATI", TTipoComando::Configuracao, false},
    {"ATRV", TTipoComando::Configuracao, false},
}};

QString versaoDe(const QStringList &linhas)
{
    // Prefers the line that names the chip over any other text around it. Without such a line the
    // last one serves, and the text is cut to 80 characters in both cases.
    for (const QString &l : linhas)
        if (l.contains(QLatin1String("ELM"), Qt::CaseInsensitive) || l.contains(QLatin1String("STN")))
            return l.left(80);
    return linhas.isEmpty() ? QString() : linhas.last().left(80);
}

QString volts(double v)
{
    // One decimal place and a decimal comma, as the messages are in Portuguese: 10.84 becomes
    // "10,8".
    return QString::number(v, 'f', 1).replace('.', ',');
}
} // namespace

// Sends row passo of the table and calls itself with the next number when the answer comes, so one
// command is out at a time. After the last row it sets the protocol and finishes the opening.
void TSessaoObd::configurar(int passo)
{
    if (passo == 0)
        etapa(TEtapaObd::IniciandoAdaptador);
    if (passo < int(ajustes.size())) {
        const Ajuste a = ajustes[passo];
        pedir(a.comando, a.tipo, [this, a, passo](const TRespostaElm &r) {
            if (r.aviso.tipo == TTipoAviso::NaoEntendido) {
                // A required command that is refused ends the opening; an optional one is noted
                // and the set-up goes on.
                if (a.necessario)
                    throw ErroObd({MensagemObd::Incompativel, TAcaoObd::TrocarAdaptador});
                FRegistro.nota(QStringLiteral("%1 não existe neste adaptador").arg(QLatin1String(a.comando)));
            } else if (passo == 0 || passo == 5) {
                // Row 5 (ATI) comes after the reset banner of row 0 and replaces its text, unless
                // it has none to give.
                const QString v = versaoDe(r.linhas);
                if (!v.isEmpty())
                    FAdaptador.versao = v;
            } else if (passo == 6) {
                const auto tensao = r.linhas.isEmpty() ? std::nullopt : tensaoDeTexto(r.linhas.last());
                FAdaptador.tensao = tensao;
                // Under 1 V the adapter is taken to be off the connector, and from 1 V up to but
                // not including 11 V the battery counts as weak: 10.8 V warns, 11.0 V does not.
                // Neither stops the opening.
                if (tensao && *tensao < 1.0)
                    FAdaptador.avisos.append(QStringLiteral("Bateria em %1 V: %2")
                                                 .arg(volts(*tensao), MensagemObd::ForaDoConector));
                else if (tensao && *tensao < 11.0)
                    FAdaptador.avisos.append(
                        QStringLiteral("Bateria fraca (%1 V): a leitura pode falhar").arg(volts(*tensao)));
            }
            configurar(passo + 1);
        });
        return;
    }
    // The protocol of last time first, then the search; or the search alone.
    static const QString numeros = QStringLiteral("123456789ABC");
    QByteArray protocolo = "ATSP0";
    // The size test is needed because contains looks for a substring: "12" would be found in the
    // list, and so would an empty text. A preferred "6" gives ATSPA6, where the A lets the adapter
    // search on if 6 fails.
    if (FProtocoloPreferido.size() == 1 && numeros.contains(FProtocoloPreferido))
        protocolo = "ATSPA" + FProtocoloPreferido.toLatin1();
    pedir(protocolo, TTipoComando::Configuracao, [this](const TRespostaElm &) {
        // Released before the signal, so that a handler of abriu can call ler directly.
        FOperacao = Operacao::Nenhuma;
        FAberta = true;
        // An empty number is what sends the first reading through procurarProtocolo.
        FAdaptador.protocoloNumero.clear();
        FAdaptador.protocoloNome.clear();
        emit abriu(FAdaptador);
    });
}

// ---- reading -------------------------------------------------------------------------------

bool TSessaoObd::ler(bool percorrerProtocolos)
{
    if (emUso())
        return false;
    if (!comecar(Operacao::Lendo))
        return true;
    // Results of the previous reading go only now, after the refusals, so a refused call leaves
    // them untouched. FVin stays.
    FModulos.clear();
    FAvisos.clear();
    FVeiculoRespondeu = false;
    executar([&] {
        // A number found by an earlier reading of this connection is used again without searching.
        // It is empty after opening and after the adapter has reset itself.
        if (FAdaptador.protocoloNumero.isEmpty())
            procurarProtocolo(percorrerProtocolos);
        else
            lerServicos();
    });
    return true;
}

bool TSessaoObd::limpar()
{
    if (emUso())
        return false;
    // The request to clear relies on a protocol that a reading has found. FAberta is tested too,
    // so that a closed session falls through to comecar and gets its message about the connection
    // instead.
    if (FAberta && FAdaptador.protocoloNumero.isEmpty()) {
        recusar({QStringLiteral("Leia os códigos antes de apagá-los"), TAcaoObd::TentarNovamente});
        return true;
    }
    if (!comecar(Operacao::Limpando))
        return true;
    FModulos.clear();
    FAvisos.clear();
    FVeiculoRespondeu = false;
    executar([this] { limparAgora(); });
    return true;
}

void TSessaoObd::limparAgora()
{
    etapa(TEtapaObd::Apagando);
    // The one place service 04 is sent; it is never sent again by the link.
    pedir(
        "04", TTipoComando::Veiculo,
        [this](const TRespostaElm &r) {
            // Passed as a later request, so NO DATA gives an empty result here and ends below as a
            // clearing that no module confirmed.
            const TQuadrosLidos q = analisar(r, false);
            const QList<TRespostaModulo> respostas = respostasPorModulo(q, 0x04);
            bool aceito = false;
            // A refusal other than "not supported" ends the operation, even when another module
            // accepted. Modules that do not support the service are passed over.
            for (const TRespostaModulo &m : respostas) {
                if (m.recusa && !recusaNaoSuportado(*m.recusa))
                    throw ErroObd({*m.recusa == 0x22
                                       ? MensagemObd::LimpezaRecusada
                                       : QStringLiteral("%1 recusou apagar: %2")
                                             .arg(nomeModulo(m.endereco), textoRecusa(*m.recusa)),
                                   TAcaoObd::DesligarMotor});
                // The positive answer is the single byte 44, so its part is an empty array. What
                // counts is that the list has an entry, not that the entry has content.
                aceito = aceito || !m.partes.isEmpty();
            }
            FVeiculoRespondeu = FVeiculoRespondeu || !respostas.isEmpty();
            if (!aceito)
                throw ErroObd({QStringLiteral("Nenhum módulo confirmou a limpeza dos códigos"),
                               TAcaoObd::TentarNovamente});
            // Reads again within the same operation, which is why terminarLeitura emits limpou and
            // not leu.
            etapa(TEtapaObd::Relendo);
            lerServicos();
        },
        {}, false);
}

void TSessaoObd::procurarProtocolo(bool percorrer)
{
    FPercorrer = percorrer;
    etapa(TEtapaObd::ProcurandoProtocolo);
    pedir("0100", TTipoComando::PrimeiraBusca, [this](const TRespostaElm &r) {
        TQuadrosLidos q;
        try {
            q = analisar(r, true);
        } catch (const ErroObd &e) {
            // Only a silent vehicle leads to trying the protocols one by one, and only when the
            // caller asked for it. Other failures, such as an adapter that does not understand the
            // request, would repeat with each protocol and are passed on.
            if (e.falha().acao == TAcaoObd::LigarIgnicao && FPercorrer) {
                tentarProtocolo(0);
                return;
            }
            throw;
        }
        protocoloAchado(q);
    });
}

void TSessaoObd::tentarProtocolo(int indice)
{
    static const QByteArray numeros = "123456789";
    // When none of the nine has answered, the adapter is put back to automatic search before the
    // failure is reported, so that the next attempt does not stay on protocol 9.
    if (indice >= numeros.size()) {
        pedir("ATSP0", TTipoComando::Configuracao, [](const TRespostaElm &) {
            throw ErroObd({MensagemObd::VeiculoNaoRespondeu, TAcaoObd::LigarIgnicao});
        });
        return;
    }
    const QByteArray numero(1, numeros[indice]);
    FRegistro.nota(QStringLiteral("tentando o protocolo %1").arg(QLatin1String(numero)));
    // Two commands for each protocol: select it, then ask 0100. The second pedir runs inside the
    // answer to the first, so the single continuation slot is free by then.
    pedir("ATSP" + numero, TTipoComando::Configuracao, [this, indice](const TRespostaElm &) {
        pedir("0100", TTipoComando::Veiculo, [this, indice](const TRespostaElm &r) {
            TQuadrosLidos q;
            try {
                q = analisar(r, true);
            } catch (const ErroObd &e) {
                // Silence moves on to the next number; anything else ends the search.
                if (e.falha().acao != TAcaoObd::LigarIgnicao)
                    throw;
                tentarProtocolo(indice + 1);
                return;
            }
            protocoloAchado(q);
        });
    });
}

void TSessaoObd::protocoloAchado(const TQuadrosLidos &quadros)
{
    const QList<TRespostaModulo> respostas = respostasPorModulo(quadros, 0x01);
    bool alguma = false;
    // A refusal alone does not count as a vehicle found. Calling modulo here creates the record,
    // so a module that answered this request appears in the reading even if it gives nothing
    // later.
    for (const TRespostaModulo &m : respostas)
        if (!m.partes.isEmpty()) {
            modulo(m.endereco);
            alguma = FVeiculoRespondeu = true;
        }
    if (!alguma) {
        // Distinguishes a vehicle that said nothing from one whose lines could not be read. In the
        // second case the first such line, cut to 40 characters, goes into the message.
        const QString linha = quadros.ilegiveis.isEmpty() ? QString() : quadros.ilegiveis.first().left(40);
        throw ErroObd({linha.isEmpty() ? MensagemObd::VeiculoNaoRespondeu
                                       : QStringLiteral("Resposta ilegível do veículo: %1").arg(linha),
                       linha.isEmpty() ? TAcaoObd::LigarIgnicao : TAcaoObd::TentarNovamente});
    }
    pedir("ATDPN", TTipoComando::Configuracao, [this](const TRespostaElm &r) {
        QString numero;
        if (r.aviso.tipo == TTipoAviso::Nenhum && !r.linhas.isEmpty())
            numero = r.linhas.last().right(1).toUpper();
        // An unknown number becomes "?" and not empty, since an empty one would make each later
        // reading search again.
        if (nomeProtocolo(numero).isEmpty())
            numero = QStringLiteral("?");
        FAdaptador.protocoloNumero = numero;
        FAdaptador.protocoloNome = nomeProtocolo(numero);
        FRegistro.nota(QStringLiteral("protocolo %1 %2").arg(numero, FAdaptador.protocoloNome));
        lerServicos();
    });
}

// Turns the adapter's message about an answer into an exception, an empty result or frames to
// read. primeira marks the requests that look for a protocol: there, silence means that the
// vehicle did not answer, while later NO DATA only means that no module has anything for that
// service.
TQuadrosLidos TSessaoObd::analisar(const TRespostaElm &r, bool primeira)
{
    const QStringList dados = linhasDeDados(r.linhas);
    switch (r.aviso.tipo) {
    case TTipoAviso::Nenhum:
        break;
    case TTipoAviso::SemDados:
        if (primeira)
            throw ErroObd({MensagemObd::VeiculoNaoRespondeu, TAcaoObd::LigarIgnicao});
        return {};
    case TTipoAviso::SemConexao:
        throw ErroObd({MensagemObd::VeiculoNaoRespondeu, TAcaoObd::LigarIgnicao});
    case TTipoAviso::ErroCan:
        if (primeira)
            throw ErroObd({MensagemObd::VeiculoNaoRespondeu, TAcaoObd::LigarIgnicao});
        // When data lines came along with the error, they are still read; without them the request
        // has failed.
        if (dados.isEmpty())
            throw ErroObd({r.aviso.mensagem, TAcaoObd::TentarNovamente});
        break;
    case TTipoAviso::Reiniciou:
        // The adapter lost its settings: it must be set up again.
        FAdaptador.protocoloNumero.clear();
        // With this action falhar also closes the transport, so the next connection sends the
        // whole set-up again.
        throw ErroObd({r.aviso.mensagem, TAcaoObd::ConferirBateria});
    case TTipoAviso::NaoEntendido:
        if (primeira)
            throw ErroObd({MensagemObd::Incompativel, TAcaoObd::TrocarAdaptador});
        FRegistro.nota(QStringLiteral("o adaptador não entendeu %1").arg(QLatin1String(r.comando)));
        return {};
    case TTipoAviso::Transitorio:
    case TTipoAviso::ErroInterno:
        // As for a later CAN ERROR, the lines that did arrive are worth reading, and the gaps show
        // up as incomplete messages.
        if (dados.isEmpty())
            throw ErroObd({r.aviso.mensagem, TAcaoObd::TentarNovamente});
        break;
    }
    return lerQuadros(dados);
}

TModuloObd &TSessaoObd::modulo(const QString &endereco)
{
    // Finds the record or creates it on first mention, already named. The reference points into
    // FModulos, so what is written through it becomes part of the reading.
    auto it = FModulos.find(endereco);
    if (it == FModulos.end()) {
        TModuloObd m;
        m.endereco = endereco;
        m.nome = nomeModulo(endereco);
        it = FModulos.insert(endereco, m);
    }
    return *it;
}

void TSessaoObd::avisoRecusa(const QString &endereco, uchar servico, uchar codigo)
{
    // A module without a service is normal and gives no warning. Other refusals do, and modulo
    // then creates a record for the module if it had none.
    if (recusaNaoSuportado(codigo))
        return;
    FAvisos.append(QStringLiteral("%1: %2 (serviço %3)")
                       .arg(modulo(endereco).nome, textoRecusa(codigo))
                       .arg(servico, 2, 16, QLatin1Char('0')));
}

// Queues the services in reading order and starts the first. Each step captures its values by
// copy, because it runs long after this function has returned.
void TSessaoObd::lerServicos()
{
    const auto servico = [this](TEtapaObd e, const char *pedido, uchar numero, TratarServico tratar) {
        FRoteiro.push_back([this, e, pedido, numero, tratar] {
            etapa(e);
            pedirServico(pedido, numero, tratar);
        });
    };
    servico(TEtapaObd::LendoStatus, "0101", 0x01,
            [this](const TQuadrosLidos &q, bool) { return tratarStatus(q); });
    for (const auto &[e, pedido, numero, tipo] :
         {std::tuple{TEtapaObd::LendoArmazenados, "03", uchar(0x03), TTipoCodigo::Armazenado},
          std::tuple{TEtapaObd::LendoPendentes, "07", uchar(0x07), TTipoCodigo::Pendente},
          std::tuple{TEtapaObd::LendoPermanentes, "0A", uchar(0x0A), TTipoCodigo::Permanente}})
        servico(e, pedido, numero, [this, tipo = tipo](const TQuadrosLidos &q, bool podeRepetir) {
            return tratarCodigos(tipo, q, podeRepetir);
        });
    // Service 02, PID 02, frame 00: the code that stored the frame. Its values are asked for only
    // if there is one, by steps that tratarCodigoDoQuadro puts in front of the queue.
    servico(TEtapaObd::LendoQuadro, "020200", 0x02,
            [this](const TQuadrosLidos &q, bool) { return tratarCodigoDoQuadro(q); });
    // Left out once this connection has settled the VIN, so the reading after a clearing reports
    // the earlier one.
    if (!FVin)
        servico(TEtapaObd::LendoVin, "0902", 0x09,
                [this](const TQuadrosLidos &q, bool podeRepetir) { return tratarVin(q, podeRepetir); });
    proximo();
}

void TSessaoObd::proximo()
{
    if (FRoteiro.empty()) {
        terminarLeitura();
        return;
    }
    // Copied and removed before it runs, because the step may put others in front or, when it is
    // cancelled, have the whole queue cleared.
    const std::function<void()> passo = FRoteiro.front();
    FRoteiro.pop_front();
    passo();
}

// Sends one service request, hands the frames to tratar and moves on. tratar returns true to ask
// for a repetition and must not have stored anything in that case, since it will be called again
// with the new answer.
void TSessaoObd::pedirServico(const QByteArray &pedido, uchar servico, TratarServico tratar, bool repetido)
{
    pedir(pedido, TTipoComando::Veiculo, [this, pedido, servico, tratar, repetido](const TRespostaElm &r) {
        const TQuadrosLidos q = analisar(r, false);
        for (const TRespostaModulo &m : respostasPorModulo(q, servico)) {
            FVeiculoRespondeu = true; // a refusal too
            if (m.recusa)
                avisoRecusa(m.endereco, servico, *m.recusa);
        }
        // Allows one repetition at most, and none for a clearing request.
        const bool podeRepetir = !repetido && !ehLimpeza(pedido);
        if (tratar(q, podeRepetir) && podeRepetir) {
            FRegistro.nota(QStringLiteral("resposta incompleta, pedindo de novo"));
            // The handler is then told that it may not repeat, so it keeps what came whole.
            pedirServico(pedido, servico, tratar, true);
            return;
        }
        proximo();
    });
}

bool TSessaoObd::tratarStatus(const TQuadrosLidos &q)
{
    // A module that gave no usable status keeps the field empty. Returning false means that no
    // repetition is wanted.
    for (const TRespostaModulo &m : respostasPorModulo(q, 0x01))
        if (const auto s = statusDaResposta(m))
            modulo(m.endereco).status = s;
    return false;
}

bool TSessaoObd::tratarCodigos(TTipoCodigo tipo, const TQuadrosLidos &q, bool podeRepetir)
{
    const QList<TRespostaModulo> respostas = respostasPorModulo(q, tipo == TTipoCodigo::Armazenado ? 0x03
                                                                   : tipo == TTipoCodigo::Pendente ? 0x07
                                                                                                   : 0x0A);
    const bool canSemCabecalho = protocoloCan(FAdaptador.protocoloNumero);
    bool incompleta = false;
    // This first pass only looks for damage and throws the codes away, so that nothing is written
    // when the request is going to be repeated.
    for (const TRespostaModulo &m : respostas) {
        bool esta = false;
        codigosDaResposta(m, canSemCabecalho, esta);
        incompleta = incompleta || esta;
    }
    if (incompleta && podeRepetir)
        return true;
    for (const TRespostaModulo &m : respostas) {
        if (m.partes.isEmpty() && m.completa)
            continue; // refused: not supported
        bool esta = false;
        const QStringList codigos = codigosDaResposta(m, canSemCabecalho, esta);
        // Reached also by a module whose message lost its beginning: it gets an empty list, the
        // "lido" flag and an entry among the incomplete parts. An empty list with the flag set and
        // no such entry means that the module reported no codes.
        TModuloObd &mod = modulo(m.endereco);
        switch (tipo) {
        case TTipoCodigo::Armazenado:
            mod.armazenados = codigos;
            mod.armazenadosLidos = true;
            break;
        case TTipoCodigo::Pendente:
            mod.pendentes = codigos;
            mod.pendentesLidos = true;
            break;
        case TTipoCodigo::Permanente:
            mod.permanentes = codigos;
            mod.permanentesLidos = true;
            break;
        }
        if (esta) {
            mod.incompletos.append(nomeTipoCodigo(tipo));
            FAvisos.append(QStringLiteral("Resposta incompleta de %1 (%2) para os códigos %3: ficaram os que "
                                          "chegaram inteiros")
                               .arg(mod.nome, mod.endereco, nomeTipoCodigo(tipo)));
        }
    }
    return false;
}

namespace
{
// The freeze frame's values asked for, where the module supports them.
const std::array<uchar, 5> pidsDoQuadro = {0x0C, 0x0D, 0x05, 0x04, 0x03};
} // namespace

bool TSessaoObd::tratarCodigoDoQuadro(const TQuadrosLidos &q)
{
    bool algum = false;
    for (const TRespostaModulo &m : respostasPorModulo(q, 0x02)) {
        const QByteArray valor = valorDoQuadro(m, 0x02);
        if (valor.size() < 2)
            continue;
        TQuadroCongelado quadro;
        aplicarAoQuadro(quadro, 0x02, valor);
        // "00 00": no frame is stored.
        if (quadro.codigo.isEmpty())
            continue;
        modulo(m.endereco).quadro = quadro;
        algum = true;
    }
    // Put in front, so that the frame is finished before the VIN is asked for. Without a stored
    // frame these requests are not made.
    if (algum)
        FRoteiro.push_front([this] {
            pedirServico("020000", 0x02,
                         [this](const TQuadrosLidos &q, bool) { return tratarMapaDoQuadro(q); });
        });
    return false;
}

bool TSessaoObd::tratarMapaDoQuadro(const TQuadrosLidos &q)
{
    // One request reaches all modules, so the maps are joined with OR: a PID is asked for if at
    // least one module has it. A module without it gives an empty value, which aplicarAoQuadro
    // leaves out.
    QByteArray uniao(4, '\0');
    for (const TRespostaModulo &m : respostasPorModulo(q, 0x02)) {
        const QByteArray mapa = mapaDaResposta(m, true);
        for (qsizetype k = 0; k < mapa.size() && k < 4; ++k)
            uniao[k] = char(uniao[k] | mapa[k]);
    }
    // In reverse, each put in front: they run in the table's order.
    for (auto it = pidsDoQuadro.rbegin(); it != pidsDoQuadro.rend(); ++it) {
        const uchar pid = *it;
        if (!pidSuportado(uniao, pid))
            continue;
        FRoteiro.push_front([this, pid] {
            // Service 02, the PID, frame 0.
            const QByteArray pedido =
                "02" + QByteArray::number(pid, 16).rightJustified(2, '0').toUpper() + "00";
            pedirServico(pedido, 0x02, [this, pid](const TQuadrosLidos &q, bool) {
                for (const TRespostaModulo &m : respostasPorModulo(q, 0x02)) {
                    // Looked up with find, not with modulo, so that a module without a stored
                    // frame gets neither a record nor values here.
                    auto it = FModulos.find(m.endereco);
                    if (it != FModulos.end() && it->quadro)
                        aplicarAoQuadro(*it->quadro, pid, valorDoQuadro(m, pid));
                }
                return false;
            });
        });
    }
    return false;
}

bool TSessaoObd::tratarVin(const TQuadrosLidos &q, bool podeRepetir)
{
    std::optional<TVinObd> escolhido;
    QStringList incompletos; // the modules whose answer came incomplete
    for (const TRespostaModulo &m : respostasPorModulo(q, 0x09)) {
        // A module whose first frame was lost has no part, yet answered.
        bool esta = !m.completa;
        if (!m.partes.isEmpty()) {
            const TVinObd v = vinDaResposta(m, esta);
            // The first answer is kept until a valid one replaces it; after that the first valid
            // one stays.
            if (!escolhido || (v.valido && !escolhido->valido))
                escolhido = v;
        }
        if (esta)
            incompletos.append(m.endereco);
    }
    // An incomplete answer does not matter once another module has given a valid VIN. Otherwise
    // the request is repeated once, and after that the gaps become warnings.
    if (!incompletos.isEmpty() && !(escolhido && escolhido->valido)) {
        if (podeRepetir)
            return true;
        for (const QString &endereco : incompletos)
            FAvisos.append(QStringLiteral("Resposta incompleta de %1 (%2) para o VIN")
                               .arg(nomeModulo(endereco), endereco));
    }
    if (!escolhido) {
        escolhido = TVinObd{};
        escolhido->mensagem = MensagemObd::VinIndisponivel;
    }
    // Set even when no module gave a VIN, so that later readings on this connection do not ask
    // again.
    FVin = escolhido;
    return false;
}

void TSessaoObd::terminarLeitura()
{
    // As the first request of a session would be: a vehicle that answers nothing is no reading.
    if (!FVeiculoRespondeu)
        throw ErroObd({MensagemObd::VeiculoNaoRespondeu, TAcaoObd::LigarIgnicao});
    TLeituraObd leitura;
    leitura.adaptador = FAdaptador;
    leitura.modulos = FModulos.values();
    leitura.vin = FVin.value_or(TVinObd{});
    leitura.avisos = FAvisos;
    // Compared only when the module gave both its status and its stored codes. A count of 3 with
    // two codes read adds a warning, and the reading still succeeds.
    for (const TModuloObd &m : leitura.modulos)
        if (m.status && m.armazenadosLidos && m.status->quantidadeCodigos != m.armazenados.size())
            leitura.avisos.append(
                QStringLiteral("%1 (%2) conta %3 código(s) armazenado(s), mas foram lidos %4")
                    .arg(m.nome, m.endereco)
                    .arg(m.status->quantidadeCodigos)
                    .arg(m.armazenados.size()));
    // The kind of operation is read before it is released, and the release comes before the
    // signal, so that a handler may start the next operation.
    const bool limpeza = FOperacao == Operacao::Limpando;
    FOperacao = Operacao::Nenhuma;
    if (limpeza)
        emit limpou(leitura);
    else
        emit leu(leitura);
}
