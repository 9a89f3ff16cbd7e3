/*
 * Plays an ELM327 adapter and the vehicle behind it. receber gathers bytes into a line,
 * linhaCompleta picks a scripted or a usual answer, and responder holds it until the latency timer
 * lets enviarPedaco release it, whole or in pieces. sair then emits the bytes at once or puts them
 * on a simulated wire, from which entregar takes them when due. While FOcupado or FInundando is
 * set, the next byte received is an interruption and not part of a command. Answers are built with
 * bare CR line ends, and responder adds the linefeeds.
 */
#include "tools/obd-sim/SimuladorElm.h"

#include <algorithm>

#include "support/Protegido.h"

namespace
{
// Gives the one form in which requests are compared: "01 0c" and "010C" both become "010C".
QByteArray compacto(const QByteArray &linha)
{
    QByteArray r;
    for (const char c : linha)
        if (c != ' ' && c != '\t')
            r.append(char(c >= 'a' && c <= 'z' ? c - 32 : c));
    return r;
}

// Expects text already upper-cased by compacto. Empty text is refused too, so pedidoVeiculo has at
// least one byte to read.
bool soHex(const QByteArray &t)
{
    for (const char c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    return !t.isEmpty();
}

// "P0342" to its two bytes.
QByteArray bytesDoCodigo(const QString &codigo)
{
    static const QString sistemas = QStringLiteral("PCBU");
    // The letter's place in "PCBU" fills the top two bits, the first digit the next two and the
    // second digit the low four: U0100 gives 3 << 6 | 0 << 4 | 1, which is C1, and then 00. The
    // code must have the shape codigos checks, as an unknown letter would give -1 here.
    const int a = int(sistemas.indexOf(codigo[0])) << 6 | codigo.mid(1, 1).toInt(nullptr, 16) << 4 |
                  codigo.mid(2, 1).toInt(nullptr, 16);
    const int b = codigo.mid(3, 2).toInt(nullptr, 16);
    QByteArray r;
    r.append(char(a));
    r.append(char(b));
    return r;
}

// Keeps only the low eight bits of each value.
QByteArray bytes(std::initializer_list<int> valores)
{
    QByteArray r;
    for (const int v : valores)
        r.append(char(v));
    return r;
}
} // namespace

// FCenario is a working copy, which service 04 changes; FOriginal keeps the scenario as given, for
// reiniciar().
TSimuladorElm::TSimuladorElm(const TCenarioSim &cenario, QObject *pai)
    : QObject(pai), FCenario(cenario), FOriginal(cenario)
{
    // One use counter for each scripted answer, at the same index as in FCenario.respostas.
    FUsos.fill(0, cenario.respostas.size());
    FRelogio.start();
    for (QTimer *t : {&FLatencia, &FPedacos, &FInundacao, &FFio}) {
        t->setSingleShot(true);
        // A coarse timer may fire early: the benchmark would then measure less than the latency.
        t->setTimerType(Qt::PreciseTimer);
    }
    connect(&FLatencia, &QTimer::timeout, this, Protegido(this, &TSimuladorElm::enviarPedaco));
    connect(&FPedacos, &QTimer::timeout, this, Protegido(this, &TSimuladorElm::enviarPedaco));
    connect(&FInundacao, &QTimer::timeout, this, Protegido(this, &TSimuladorElm::inundar));
    connect(&FFio, &QTimer::timeout, this, Protegido(this, &TSimuladorElm::entregar));
}

// Brings back the scenario as given, undoing what service 04 cleared and making counted answers
// usable again. Whatever is under way is dropped without a word, unlike in interromper(), which
// says STOPPED. FRecebidos and the totals of answers and latencies are kept.
void TSimuladorElm::reiniciar()
{
    FLatencia.stop();
    FPedacos.stop();
    FInundacao.stop();
    FFio.stop();
    FNoFio.clear();
    FBytesNoFio = 0;
    FCenario = FOriginal;
    FUsos.fill(0, FCenario.respostas.size());
    FLinha.clear();
    FEco = FAvancos = FEspacos = true;
    FCabecalhos = false;
    FProtocoloPedido = QStringLiteral("0");
    FProtocoloAchado = false;
    FOcupado = FInundando = false;
    FSaidaPendente.clear();
}

void TSimuladorElm::receber(const QByteArray &dados)
{
    for (const char c : dados) {
        // Any byte while an answer is on its way stops it; that byte is lost.
        if (FOcupado || FInundando) {
            // Only this byte is lost, as the adapter is free again at once. "0100" and a CR sent
            // during an answer lose the first 0, and the remaining "100" has an odd number of
            // digits and is answered "?".
            interromper();
            continue;
        }
        if (c == '\r') {
            const QByteArray linha = FLinha;
            FLinha.clear();
            linhaCompleta(linha);
        } else if (c != '\n' && c != '\0' && FLinha.size() < 256) {
            // Past 256 bytes the rest is dropped, and the shortened line still runs at the CR.
            FLinha.append(c);
        }
    }
}

// Throws away what has not been sent, but bytes already on the wire still arrive, ahead of
// STOPPED. The notice skips the latency and takes only the wire's delay.
void TSimuladorElm::interromper()
{
    FLatencia.stop();
    FPedacos.stop();
    FInundacao.stop();
    FOcupado = FInundando = false;
    FSaidaPendente.clear();
    const QByteArray fim = FAvancos ? "\r\n" : "\r";
    sair("STOPPED" + fim + fim + ">", FCenario.atraso);
}

void TSimuladorElm::sair(const QByteArray &dados, int atraso)
{
    if (atraso <= 0 && FNoFio.isEmpty()) {
        emit saida(dados);
        return;
    }
    // Nothing overtakes what is already on the wire.
    qint64 chegada = FRelogio.elapsed() + atraso;
    // Bytes with a shorter delay wait for those before them: if the last arrival is due at 120 ms,
    // bytes sent at 105 ms with no delay are also set to 120. The queue so stays in order of time,
    // and its first entry is the next one due.
    if (!FNoFio.isEmpty())
        chegada = std::max(chegada, FNoFio.last().first);
    FNoFio.append({chegada, dados});
    FBytesNoFio += dados.size();
    // A running timer is already set for the first entry, which adding at the end does not change.
    if (!FFio.isActive())
        FFio.start(int(std::max<qint64>(0, FNoFio.first().first - FRelogio.elapsed())));
}

void TSimuladorElm::entregar()
{
    QByteArray chegaram;
    while (!FNoFio.isEmpty() && FNoFio.first().first <= FRelogio.elapsed())
        chegaram += FNoFio.takeFirst().second;
    // The count and the timer are brought up to date before saida, since its receiver may call
    // back into the simulator. If nothing was due yet, the timer is only set again.
    FBytesNoFio -= chegaram.size();
    if (!FNoFio.isEmpty())
        FFio.start(int(std::max<qint64>(0, FNoFio.first().first - FRelogio.elapsed())));
    if (!chegaram.isEmpty())
        emit saida(chegaram);
}

// Takes the first entry for this request with uses left, so entries can follow one another: one
// with a count of 1 and then one with "sempre" give one answer first and the other from then on.
// Finding an entry spends a use, so it must be asked only once per command.
const TRespostaSim *TSimuladorElm::especial(const QByteArray &pedido)
{
    for (qsizetype k = 0; k < FCenario.respostas.size(); ++k) {
        const TRespostaSim &r = FCenario.respostas[k];
        if (r.pedido != pedido || (r.vezes >= 0 && FUsos[k] >= r.vezes))
            continue;
        ++FUsos[k];
        return &r;
    }
    return nullptr;
}

void TSimuladorElm::linhaCompleta(const QByteArray &linha)
{
    FRecebidos.append(linha);
    const QByteArray fim = FAvancos ? "\r\n" : "\r";
    // The echo goes out before the command acts, so ATE0 is still echoed, while ATE1 sent with the
    // echo off is not.
    if (FEco)
        sair(linha + fim, FCenario.atraso);
    // A carriage return alone repeats the last command, as the adapter does.
    const QByteArray pedido =
        compacto(linha.isEmpty() && FRecebidos.size() > 1 ? FRecebidos[FRecebidos.size() - 2] : linha);
    const TRespostaSim *e = especial(pedido);
    if (!e) {
        responder(respostaA(pedido), true, FCenario.atraso);
        return;
    }
    // The kinds that call respostaA carry the request out, so a 04 scripted with ATRASO still
    // clears the codes. The others, fixed text among them, change no settings and no codes.
    const QByteArray tipo = e->texto;
    // The adapter stays free, so the next byte begins a new command instead of interrupting.
    if (tipo == "SILENCIO")
        return;
    if (tipo == "ESPERA") {
        // No timer runs here, so the wait lasts until another byte comes or reiniciar() is called.
        FOcupado = true;
        return;
    }
    if (tipo == "INUNDACAO") {
        FInundando = true;
        FInundacao.start(0);
        return;
    }
    if (tipo == "SEM-PROMPT") {
        responder(respostaA(pedido), false, FCenario.atraso);
        return;
    }
    if (tipo.startsWith("ATRASO ")) {
        // mid(7) skips the word and its space: "ATRASO 300" adds 300 ms to the scenario's own
        // delay.
        responder(respostaA(pedido), true, FCenario.atraso + tipo.mid(7).trimmed().toInt());
        return;
    }
    if (tipo == "INCOMPLETA" || tipo == "REPETIDA") {
        QList<QByteArray> linhas = respostaA(pedido).split('\r');
        linhas.removeAll(QByteArray());
        for (QByteArray &l : linhas)
            l = l.trimmed();
        // An answer of one line is left as it is. A VIN of 17 characters on CAN without headers
        // has the lines "014", "0:", "1:" and "2:"; INCOMPLETA drops the last and REPETIDA sends
        // it twice.
        if (linhas.size() > 1) {
            if (tipo == "INCOMPLETA")
                linhas.removeLast();
            else
                linhas.append(linhas.last());
        }
        responder(linhas.join('\r') + '\r', true, FCenario.atraso);
        return;
    }
    QByteArray texto;
    for (const QByteArray &l : tipo.split('|'))
        texto += l.trimmed() + '\r';
    responder(texto, true, FCenario.atraso);
}

void TSimuladorElm::responder(const QByteArray &texto, bool comPrompt, int atraso)
{
    // The answer's lines end in CR (CR LF with linefeeds on); a blank line and the prompt follow.
    const QByteArray fim = FAvancos ? "\r\n" : "\r";
    QByteArray saida = texto;
    // Read after the command has run, so the answer to ATL0 already comes without linefeeds.
    if (FAvancos)
        saida.replace("\r", "\r\n");
    if (comPrompt)
        saida += fim + ">";
    FSaidaPendente = saida;
    FAtrasoPendente = atraso;
    FOcupado = true;
    ++FRespostas;
    FSomaLatencias += FCenario.latencia + atraso;
    // Counts the pauses between pieces: 25 bytes in pieces of 10 make three pieces and (25 - 1) /
    // 10 = 2 pauses.
    if (FCenario.pedaco > 0)
        FSomaLatencias += qint64((saida.size() - 1) / FCenario.pedaco) * FCenario.intervaloPedaco;
    // Even a latency of 0 goes through the timer. Bytes that follow the CR in the same block, a
    // linefeed included, therefore find the adapter busy and interrupt it.
    FLatencia.start(FCenario.latencia);
}

void TSimuladorElm::enviarPedaco()
{
    const qsizetype n = FCenario.pedaco > 0 ? FCenario.pedaco : FSaidaPendente.size();
    const QByteArray pedaco = FSaidaPendente.left(n);
    FSaidaPendente.remove(0, n);
    // Settled before sair(), which may emit saida on the spot: a command given from inside that
    // signal must find the adapter free after the last piece, and an interruption must find the
    // next piece's timer running to stop it.
    if (FSaidaPendente.isEmpty())
        FOcupado = false;
    else
        FPedacos.start(FCenario.intervaloPedaco);
    sair(pedaco, FAtrasoPendente);
}

void TSimuladorElm::inundar()
{
    if (!FInundando)
        return;
    // At 1150 bytes a second each turn sends 11; a rate under 100 still sends one byte a turn.
    if (FCenario.vazaoInundacao > 0) {
        // As a serial line carries it: a little every 10 ms.
        sair(dadosInundacao(std::max(1, FCenario.vazaoInundacao / 100)), FCenario.atraso);
        FInundacao.start(10);
        return;
    }
    // Without a limit, a client that does not read would make the queues grow without end, so 16
    // KiB more are made only while less than 64 KiB wait on the wire and in the server. The timer
    // asks again after a millisecond.
    if (FBytesNoFio + (FPendente ? FPendente() : 0) < 64 * 1024)
        sair(dadosInundacao(16 * 1024), FCenario.atraso);
    FInundacao.start(1);
}

QByteArray TSimuladorElm::dadosInundacao(qsizetype tamanho)
{
    static const QByteArray linha = "7E8 10 14 49 02 01 31 44 34\r";
    QByteArray r;
    r.reserve(tamanho);
    while (r.size() < tamanho) {
        // The place in the line is kept between calls, so chunks join without a seam: if one ends
        // after "7E8 10 14 4", the next begins with "9 02".
        r.append(linha[FPosicaoInundacao]);
        FPosicaoInundacao = (FPosicaoInundacao + 1) % linha.size();
    }
    return r;
}

QByteArray TSimuladorElm::respostaA(const QByteArray &pedido)
{
    if (pedido.startsWith("AT"))
        return comando(pedido.mid(2)) + '\r';
    if (FCenario.ausentes.contains(QString::fromLatin1(pedido)))
        return "?\r";
    if (!soHex(pedido) || pedido.size() % 2)
        return "?\r";
    return pedidoVeiculo(QByteArray::fromHex(pedido));
}

QByteArray TSimuladorElm::comando(const QByteArray &at)
{
    // The list holds whole commands, so the "AT" that respostaA cut off is put back for the
    // search.
    if (FCenario.ausentes.contains(QString::fromLatin1("AT" + at)))
        return "?";
    // Resets the settings only: codes cleared by service 04 stay cleared and scripted answers stay
    // used.
    if (at == "Z" || at == "WS") {
        const QByteArray versao = FCenario.versao;
        const bool ignicao = FCenario.ignicaoDesligada;
        FEco = FAvancos = FEspacos = true;
        FCabecalhos = false;
        FProtocoloPedido = QStringLiteral("0");
        FProtocoloAchado = false;
        FCenario.ignicaoDesligada = ignicao;
        return "\r" + versao;
    }
    if (at == "I")
        return FCenario.versao;
    if (at == "@1")
        return "OBDII to RS232 Interpreter";
    if (at == "RV")
        return FCenario.tensao + "V";
    const auto liga = [&](const char *nome, bool &opcao) {
        if (at == QByteArray(nome) + "0" || at == QByteArray(nome) + "1") {
            opcao = at.endsWith('1');
            return true;
        }
        return false;
    };
    if (liga("E", FEco) || liga("L", FAvancos) || liga("S", FEspacos))
        return "OK";
    if (at == "H0" || at == "H1") {
        if (!FCenario.cabecalhosIgnorados)
            FCabecalhos = at == "H1";
        return "OK";
    }
    if (at.startsWith("SP") || at.startsWith("TP")) {
        const QByteArray p = at.mid(2);
        if (p.isEmpty() || p.size() > 2)
            return "?";
        // One or two characters are taken unchecked; a protocol that does not fit shows only at
        // the next vehicle request, which has to connect anew.
        FProtocoloPedido = QString::fromLatin1(p);
        FProtocoloAchado = false;
        return "OK";
    }
    if (at == "DPN") {
        if (!FProtocoloAchado)
            return "0";
        // For a vehicle on protocol 6 this gives "A6" after an automatic choice and "6" after one
        // made by hand.
        const bool automatico = FProtocoloPedido.startsWith('0') || FProtocoloPedido.startsWith('A');
        return (automatico ? "A" : "") + FCenario.protocolo.toLatin1();
    }
    if (at == "DP")
        return "AUTO";
    // Matched by their beginning, so "ST64" passes. "D" would also take DPN and DP, which is why
    // those are answered above.
    for (const char *ok : {"AT", "ST", "CAF", "D", "M0", "M1", "AL", "NL"})
        if (at.startsWith(ok))
            return "OK";
    return "?";
}

bool TSimuladorElm::protocoloAtivo() const
{
    if (FCenario.ignicaoDesligada)
        return false;
    const QString &p = FProtocoloPedido;
    if (p == QLatin1String("0"))
        return !FCenario.buscaFalha;
    // When the search fails, "A6" still connects if 6 is the vehicle's protocol, whereas "0" names
    // none to try.
    if (p.size() == 2 && p[0] == 'A')
        return !FCenario.buscaFalha || p.mid(1) == FCenario.protocolo;
    return p == FCenario.protocolo;
}

bool TSimuladorElm::can() const
{
    return FCenario.protocolo.toInt() >= 6;
}

QByteArray TSimuladorElm::pedidoVeiculo(const QByteArray &pedido)
{
    const bool automatico = FProtocoloPedido.startsWith('0') || FProtocoloPedido.startsWith('A');
    QByteArray texto;
    // Shown again with each request until one connects, since FProtocoloAchado is set only past
    // the check below.
    if (!FProtocoloAchado && automatico)
        texto += "SEARCHING...\r";
    if (!protocoloAtivo()) {
        const QString p = automatico ? FCenario.protocolo : FProtocoloPedido;
        const bool iso = p == QLatin1String("3") || p == QLatin1String("4") || p == QLatin1String("5");
        return texto + (iso ? "BUS INIT: ...ERROR\r" : "UNABLE TO CONNECT\r");
    }
    if (!FProtocoloAchado && FCenario.protocolo.toInt() >= 3 && FCenario.protocolo.toInt() <= 5)
        texto += "BUS INIT: ...OK\r";
    // Set even if no module then answers: NO DATA comes from a vehicle that was reached.
    FProtocoloAchado = true;
    // Each module's lines, interleaved as modules answering together are.
    QList<QList<QByteArray>> porModulo;
    for (int i = 0; i < FCenario.modulos.size(); ++i) {
        QList<QByteArray> linhas;
        for (const QByteArray &m : mensagensServico(i, pedido))
            for (const QByteArray &l : quadros(i, m).split('\r'))
                if (!l.isEmpty())
                    linhas.append(l);
        porModulo.append(linhas);
    }
    bool alguma = false;
    // Takes the first line of every module, then the second of every module, until none has more;
    // modules with shorter answers drop out early.
    for (int k = 0;; ++k) {
        bool nesta = false;
        for (const QList<QByteArray> &linhas : porModulo)
            if (k < linhas.size()) {
                texto += linhas[k] + '\r';
                nesta = alguma = true;
            }
        if (!nesta)
            break;
    }
    if (!alguma)
        texto += "NO DATA\r";
    return texto;
}

// Gives one module's messages as bytes, before quadros splits them into lines. An empty list means
// the module stays silent, while a refusal starting with 7F is an answer. The module is taken by
// reference because service 04 changes it.
QList<QByteArray> TSimuladorElm::mensagensServico(int indice, const QByteArray &pedido)
{
    TModuloSim &m = FCenario.modulos[indice];
    const int servico = uchar(pedido[0]);
    const int pid = pedido.size() > 1 ? uchar(pedido[1]) : -1;
    const auto lista = [&](const QStringList &codigos, int resposta) -> QList<QByteArray> {
        QByteArray todos;
        for (const QString &c : codigos)
            todos += bytesDoCodigo(c);
        // On CAN one message holds the count and then the codes: P0342 alone gives 43 01 03 42.
        if (can())
            return {char(resposta) + QByteArray(1, char(codigos.size())) + todos};
        // Three slots a message, "00 00" filling.
        QList<QByteArray> r;
        // Runs at least once, so a module without codes still answers, with six zero bytes. Four
        // codes make two messages, the second with one code and four zero bytes.
        do {
            QByteArray tres = todos.left(6);
            todos.remove(0, 6);
            tres.append(QByteArray(6 - tres.size(), '\0'));
            r.append(char(resposta) + tres);
        } while (!todos.isEmpty());
        return r;
    };
    switch (servico) {
    case 0x01:
        if (pid == 0x00)
            return {bytes({0x41, 0x00, 0xBE, 0x3F, 0xA8, 0x13})};
        if (pid == 0x01) {
            const int contagem = m.contagem.value_or(int(m.armazenados.size()));
            const bool luz = m.luz.value_or(!m.armazenados.isEmpty());
            const int b = 0x07 | (m.diesel ? 0x08 : 0x00);
            const int c = m.diesel ? 0xE9 : 0x65;
            // The lamp takes the top bit and the count the lower seven: one stored code with the
            // lamp lit gives 81.
            return {bytes({0x41, 0x01, (luz ? 0x80 : 0) | (contagem & 0x7F), b, c, 0x04})};
        }
        return {};
    case 0x03:
        return lista(m.armazenados, 0x43);
    case 0x07:
        return lista(m.pendentes, 0x47);
    case 0x0A:
        if (m.semPermanentes)
            return {bytes({0x7F, 0x0A, 0x11})};
        return lista(m.permanentes, 0x4A);
    case 0x02: {
        if (m.semQuadro)
            return {bytes({0x7F, 0x02, 0x12})};
        const QByteArray inicio = bytes({0x42, pid, 0x00});
        // Answered even without a freeze frame, as 00 00; the other items then get no answer.
        if (pid == 0x02)
            return {inicio + (m.quadroCodigo.isEmpty() ? bytes({0, 0}) : bytesDoCodigo(m.quadroCodigo))};
        if (m.quadroCodigo.isEmpty())
            return {};
        // The values are put in the units of the wire. By default 850 rpm times 4 is 3400, sent as
        // 0D 48; 90 degrees plus 40 is 82 in hex; a load of 25 becomes 25 * 255 / 100 = 63, or 3F.
        switch (pid) {
        case 0x00:
            return {inicio + bytes({0x78, 0x18, 0x00, 0x00})};
        case 0x03:
            return {inicio + bytes({m.combustivel, 0x00})};
        case 0x04:
            return {inicio + bytes({m.carga * 255 / 100})};
        case 0x05:
            return {inicio + bytes({m.temperatura + 40})};
        case 0x0C:
            return {inicio + bytes({(m.rpm * 4) >> 8, (m.rpm * 4) & 0xFF})};
        case 0x0D:
            return {inicio + bytes({m.velocidade})};
        default:
            return {};
        }
    }
    case 0x04:
        if (FCenario.limpezaRecusada)
            return {bytes({0x7F, 0x04, 0x22})};
        m.armazenados.clear();
        m.pendentes.clear();
        m.permanentes.clear();
        m.quadroCodigo.clear();
        // With no value of their own, the lamp and the count follow the stored codes again, now
        // none: 01 01 reports the lamp off and a count of 0.
        m.luz.reset();
        m.contagem.reset();
        return {bytes({0x44})};
    case 0x09:
        if (pid != 0x02 || m.vin.isEmpty())
            return {};
        if (can())
            return {bytes({0x49, 0x02, 0x01}) + m.vin};
        {
            // Five numbered messages of four bytes, the first filled in front.
            const QByteArray cheio = QByteArray(qMax<qsizetype>(0, 20 - m.vin.size()), '\0') + m.vin;
            QList<QByteArray> r;
            // A VIN of 17 characters gets three zero bytes in front, so message 1 carries those
            // and the first character, and messages 2 to 5 carry four characters each.
            for (int n = 0; n * 4 < cheio.size(); ++n)
                r.append(bytes({0x49, 0x02, n + 1}) + cheio.mid(n * 4, 4));
            return r;
        }
    default:
        return {};
    }
}

// An 11-bit identifier is not a whole number of bytes, so it comes as hex text and is put in
// front; other headers are already part of dados.
QByteArray TSimuladorElm::linhaDeBytes(const QByteArray &dados, const QByteArray &cabecalho11) const
{
    QByteArray r = dados.toHex(FEspacos ? ' ' : '\0').toUpper();
    if (!cabecalho11.isEmpty())
        r = cabecalho11 + (FEspacos ? " " : "") + r;
    return r;
}

QByteArray TSimuladorElm::quadros(int indice, const QByteArray &mensagem) const
{
    const int protocolo = FCenario.protocolo.toInt();
    if (protocolo < 6) {
        if (!FCabecalhos)
            return linhaDeBytes(mensagem) + '\r';
        const int origem = 0x10 + 8 * indice;
        QByteArray cab = protocolo == 1   ? bytes({0x41, 0x6B, origem})
                         : protocolo <= 3 ? bytes({0x48, 0x6B, origem})
                                          : bytes({0x80 | int(mensagem.size()), 0xF1, origem});
        QByteArray linha = cab + mensagem;
        int soma = 0;
        for (const char c : linha)
            soma += uchar(c);
        // The low eight bits of the sum of header and data. On protocol 3 the first module's 44
        // becomes 48 6B 10 44, which adds up to 107 in hex, so 07 ends the line.
        linha.append(char(soma & 0xFF));
        return linhaDeBytes(linha) + '\r';
    }
    const bool onze = protocolo == 6 || protocolo == 8;
    const QByteArray cab11 = onze ? QByteArray::number(0x7E8 + indice, 16).toUpper() : QByteArray();
    const QByteArray cab29 = onze ? QByteArray() : bytes({0x18, 0xDA, 0xF1, 0x10 + 8 * indice});
    const auto quadro = [&](QByteArray q) {
        // Callers pass at most eight bytes, the length or sequence bytes included: 43 01 03 42
        // goes out as 04 43 01 03 42 00 00 00.
        q.append(QByteArray(8 - q.size(), '\0')); // padding
        return linhaDeBytes(cab29 + q, cab11) + '\r';
    };
    const qsizetype n = mensagem.size();
    if (n <= 7) {
        if (!FCabecalhos)
            return linhaDeBytes(mensagem) + '\r';
        return quadro(char(n) + mensagem);
    }
    QByteArray texto;
    // Without headers the length comes first, in three hex digits, and then numbered lines. The 20
    // bytes of a VIN answer give "014", six bytes after "0:" and seven each after "1:" and "2:".
    if (!FCabecalhos) {
        texto += QByteArray::number(n, 16).toUpper().rightJustified(3, '0') + '\r';
        texto += "0: " + linhaDeBytes(mensagem.left(6)) + '\r';
        int seq = 1;
        for (qsizetype k = 6; k < n; k += 7, ++seq)
            texto +=
                QByteArray::number(seq & 0xF, 16).toUpper() + ": " + linhaDeBytes(mensagem.mid(k, 7)) + '\r';
        return texto;
    }
    // The length shares two bytes with the frame's type, so 20 bytes start with 10 14. The frames
    // after it start with 21, 22 and so on, and 20 follows 2F.
    texto += quadro(bytes({0x10 | int(n >> 8), int(n & 0xFF)}) + mensagem.left(6));
    int seq = 1;
    for (qsizetype k = 6; k < n; k += 7, ++seq)
        texto += quadro(char(0x20 | (seq & 0xF)) + mensagem.mid(k, 7));
    return texto;
}
