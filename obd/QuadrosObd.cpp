/*
 * Turns the text lines of an adapter's answer into whole messages, each with its sender's address
 * and a mark saying whether it is complete. lerQuadros sorts each line by its shape with
 * lerLinhaHex; lines that stand alone become messages at once, while CAN frames and numbered
 * pieces go through a Montador, which holds one open assembly per address. Lines must come in the
 * order received, since pieces are placed by their sequence numbers. When the lines end,
 * assemblies still open are delivered as incomplete. A separate constant table answers the name
 * and CAN questions about protocol numbers.
 */
#include "obd/QuadrosObd.h"

#include <QMap>
#include <array>
#include <optional>

namespace
{
int valorHex(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// Empty text is refused too, so a line with nothing before its colon does not count as numbered.
bool soHex(QStringView texto)
{
    for (QChar c : texto)
        if (valorHex(c) < 0)
            return false;
    return !texto.isEmpty();
}

// Pairs of digits into bytes; false on an odd count or a digit that is none.
bool paresHex(QStringView texto, QByteArray &bytes)
{
    if (texto.size() % 2 != 0 || !soHex(texto))
        return false;
    // The check above comes first, so a refused text leaves bytes untouched. Appending lets
    // lerLinhaHex gather a spaced line pair by pair.
    for (qsizetype i = 0; i < texto.size(); i += 2)
        bytes.append(char(valorHex(texto[i]) * 16 + valorHex(texto[i + 1])));
    return true;
}

// The text must have passed soHex, as a wrong digit would count as -1. Callers give at most three
// digits, so the value stays within 4095.
int numeroHex(QStringView texto)
{
    int v = 0;
    for (QChar c : texto)
        v = v * 16 + valorHex(c);
    return v;
}

QString hexDe(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}
} // namespace

// The shapes are tried from the narrowest to the loosest: numbered piece, lone length, spaced
// bytes, unspaced bytes.
TLinhaHex lerLinhaHex(const QString &linha)
{
    TLinhaHex r;
    QString texto = linha.trimmed();
    // "1: 47 50 30": a numbered piece of a long answer shown without headers.
    const qsizetype doisPontos = texto.indexOf(':');
    if (doisPontos > 0) {
        const QString numero = texto.left(doisPontos).trimmed();
        if (numero.size() > 2 || !soHex(numero))
            return r;
        QString resto = texto.mid(doisPontos + 1);
        resto.remove(' ');
        if (!resto.isEmpty() && !paresHex(resto, r.bytes))
            return r;
        r.tipo = TLinhaHex::Tipo::Indice;
        r.valor = numeroHex(numero);
        return r;
    }
    const QStringList partes = texto.split(' ', Qt::SkipEmptyParts);
    // Three digits alone are a length, never an identifier without data: 014 announces 20 bytes.
    if (partes.size() == 1 && partes[0].size() == 3 && soHex(partes[0])) {
        r.tipo = TLinhaHex::Tipo::Comprimento;
        r.valor = numeroHex(partes[0]);
        return r;
    }
    if (partes.size() > 1) {
        qsizetype primeiro = 0;
        if (partes[0].size() == 3 && soHex(partes[0])) {
            r.cabecalho = partes[0].toUpper();
            primeiro = 1;
        }
        // A wrong token discards the whole line. A fresh value is returned because r may already
        // hold a header and earlier bytes.
        for (qsizetype k = primeiro; k < partes.size(); ++k)
            if (partes[k].size() != 2 || !paresHex(partes[k], r.bytes))
                return TLinhaHex{};
        r.tipo = TLinhaHex::Tipo::Bytes;
        return r;
    }
    if (partes.isEmpty())
        return r;
    // Spaces off: an odd count carries an 11-bit identifier in front.
    const QString &tudo = partes[0];
    QStringView dados = tudo;
    // 7E8064100 has nine digits and splits into 7E8 and 06 41 00. A 29-bit identifier has eight
    // digits, keeps the count even and stays among the bytes until lerQuadros separates it.
    if (tudo.size() % 2 == 1 && tudo.size() > 3) {
        if (!soHex(QStringView(tudo).left(3)))
            return TLinhaHex{};
        r.cabecalho = tudo.left(3).toUpper();
        dados = QStringView(tudo).mid(3);
    }
    if (!paresHex(dados, r.bytes))
        return TLinhaHex{};
    r.tipo = TLinhaHex::Tipo::Bytes;
    return r;
}

namespace
{
// A long ISO 15765-4 message being put together from its first and consecutive frames.
struct Montagem {
    TFamiliaQuadro familia = TFamiliaQuadro::SemCabecalho;
    int esperado = 0;
    // The sequence number awaited next. It starts at 1 because the first frame itself carries the
    // data before it; comprimento sets it to 0.
    int proximo = 1;
    QByteArray dados;
    // Once false it stays false, and later pieces are ignored.
    bool integra = true;
};

// Keeps at most one open assembly per address, with the empty address for lines without headers.
// The map sorts by address, so FOrdem keeps the order of opening; both must change together.
class Montador
{
public:
    explicit Montador(TQuadrosLidos &saida) : FSaida(saida) {}

    void quadroCan(const QString &endereco, TFamiliaQuadro familia, const QByteArray &q, const QString &linha)
    {
        if (q.isEmpty()) {
            FSaida.ilegiveis.append(linha);
            return;
        }
        // The high nibble of the first byte is the frame type, the low one a length or a sequence
        // number.
        const int pci = (uchar(q[0]) >> 4) & 0xF;
        const int baixo = uchar(q[0]) & 0xF;
        switch (pci) {
        case 0: { // single frame: the length, then the data; what follows is padding
            if (baixo == 0) {
                FSaida.ilegiveis.append(linha);
                return;
            }
            // A new message from the same address ends the one still open, which goes out as
            // incomplete before it.
            encerrar(endereco);
            const QByteArray dados = q.mid(1, baixo);
            // A frame shorter than its length is kept but marked incomplete: 05 41 00 holds two of
            // five bytes.
            FSaida.mensagens.append({endereco, familia, dados, dados.size() == baixo});
            return;
        }
        case 1: { // first frame: a 12-bit length, six data bytes
            if (q.size() < 2) {
                FSaida.ilegiveis.append(linha);
                return;
            }
            encerrar(endereco);
            Montagem m;
            m.familia = familia;
            // 10 14 gives 0 * 256 + 20 bytes: six come here and the other 14 in two consecutive
            // frames.
            m.esperado = baixo * 256 + uchar(q[1]);
            m.dados = q.mid(2, m.esperado);
            FMontagens.insert(endereco, m);
            FOrdem.append(endereco);
            concluirSeCompleta(endereco);
            return;
        }
        case 2: { // consecutive frame: a sequence number 1..F, 0.. and seven data bytes
            auto it = FMontagens.find(endereco);
            if (it == FMontagens.end()) {
                // Its first frame is missing: the module's answer is incomplete.
                FSaida.mensagens.append({endereco, familia, {}, false});
                return;
            }
            acrescentar(*it, baixo, q.mid(1));
            concluirSeCompleta(endereco);
            return;
        }
        case 3: // flow control, the adapter's own
            return;
        default:
            FSaida.ilegiveis.append(linha);
        }
    }

    void comprimento(int valor)
    {
        encerrar(QString());
        Montagem m;
        m.familia = TFamiliaQuadro::SemCabecalho;
        m.esperado = valor;
        // Without headers even the first piece is numbered, from 0.
        m.proximo = 0;
        FMontagens.insert(QString(), m);
        FOrdem.append(QString());
        concluirSeCompleta(QString());
    }

    // A numbered line without headers: its number counts 0..F, 0..
    bool indice(int numero, const QByteArray &bytes)
    {
        auto it = FMontagens.find(QString());
        if (it == FMontagens.end())
            return false;
        acrescentar(*it, numero, bytes);
        concluirSeCompleta(QString());
        return true;
    }

    void encerrarTodas()
    {
        // A copy, because encerrar removes entries from FOrdem during the loop.
        const QStringList ordem = FOrdem;
        for (const QString &e : ordem)
            encerrar(e);
    }

private:
    void acrescentar(Montagem &m, int numero, const QByteArray &bytes)
    {
        if (!m.integra)
            return;
        // A missing or repeated frame: what follows cannot be placed.
        if (numero != m.proximo) {
            m.integra = false;
            return;
        }
        m.proximo = (m.proximo + 1) & 0xF;
        // The cut drops the padding of the last frame. The difference cannot be negative, since
        // dados is held to esperado from the first frame on.
        m.dados.append(bytes.left(m.esperado - m.dados.size()));
    }

    // A broken assembly is not closed here. It stays open to absorb its remaining frames, each of
    // which would otherwise add another empty incomplete message.
    void concluirSeCompleta(const QString &endereco)
    {
        auto it = FMontagens.find(endereco);
        if (it != FMontagens.end() && it->integra && it->dados.size() >= it->esperado)
            encerrar(endereco);
    }

    void encerrar(const QString &endereco)
    {
        auto it = FMontagens.find(endereco);
        if (it == FMontagens.end())
            return;
        const bool completa = it->integra && it->dados.size() >= it->esperado;
        // Must come before the erase, which invalidates the iterator.
        FSaida.mensagens.append({endereco, it->familia, it->dados, completa});
        FMontagens.erase(it);
        FOrdem.removeAll(endereco);
    }

    TQuadrosLidos &FSaida;
    QMap<QString, Montagem> FMontagens;
    QStringList FOrdem;
};
} // namespace

TQuadrosLidos lerQuadros(const QStringList &linhasDados)
{
    TQuadrosLidos r;
    Montador montador(r);
    for (const QString &linha : linhasDados) {
        const TLinhaHex h = lerLinhaHex(linha);
        switch (h.tipo) {
        case TLinhaHex::Tipo::Ilegivel:
            r.ilegiveis.append(linha);
            break;
        case TLinhaHex::Tipo::Comprimento:
            montador.comprimento(h.valor);
            break;
        case TLinhaHex::Tipo::Indice:
            if (!montador.indice(h.valor, h.bytes))
                r.mensagens.append({QString(), TFamiliaQuadro::SemCabecalho, {}, false});
            break;
        case TLinhaHex::Tipo::Bytes: {
            // The order of the tests matters, from the surest mark to none. In 48 6B 10 41 05 7B
            // CC the second byte marks an older protocol, 10 is the sender, 41 05 7B the data, and
            // the last byte is dropped.
            const QByteArray &b = h.bytes;
            if (!h.cabecalho.isEmpty()) {
                montador.quadroCan(h.cabecalho, TFamiliaQuadro::Can11, b, linha);
            } else if (b.size() >= 5 && uchar(b[0]) == 0x18 && (uchar(b[1]) == 0xDA || uchar(b[1]) == 0xDB)) {
                // The four identifier bytes become the address, such as 18DAF110, and the frame
                // starts after them.
                montador.quadroCan(hexDe(b.left(4)), TFamiliaQuadro::Can29, b.mid(4), linha);
            } else if (b.size() >= 5 && (uchar(b[1]) == 0x6B || uchar(b[1]) == 0xF1)) {
                // Priority or format, receiver (the tester), sender; the check byte last.
                r.mensagens.append(
                    {hexDe(b.mid(2, 1)), TFamiliaQuadro::Antigo, b.mid(3, b.size() - 4), true});
            } else {
                r.mensagens.append({QString(), TFamiliaQuadro::SemCabecalho, b, true});
            }
            break;
        }
        }
    }
    montador.encerrarTodas();
    return r;
}

namespace
{
struct Protocolo {
    char numero;
    const char *nome;
    bool can;
};
const std::array<Protocolo, 12> protocolos = {{
    {'1', "SAE J1850 PWM (41,6 kbaud)", false},
    {'2', "SAE J1850 VPW (10,4 kbaud)", false},
    {'3', "ISO 9141-2 (5 baud init)", false},
    {'4', "ISO 14230-4 KWP (5 baud init)", false},
    {'5', "ISO 14230-4 KWP (fast init)", false},
    {'6', "ISO 15765-4 CAN (11 bit, 500 kbaud)", true},
    {'7', "ISO 15765-4 CAN (29 bit, 500 kbaud)", true},
    {'8', "ISO 15765-4 CAN (11 bit, 250 kbaud)", true},
    {'9', "ISO 15765-4 CAN (29 bit, 250 kbaud)", true},
    {'A', "SAE J1939 CAN (29 bit, 250 kbaud)", true},
    {'B', "USER1 CAN", true},
    {'C', "USER2 CAN", true},
}};

// Exactly one character, in either case: "a" finds A, while "A6" finds nothing.
std::optional<Protocolo> protocolo(const QString &numero)
{
    if (numero.size() != 1)
        return std::nullopt;
    for (const Protocolo &p : protocolos)
        if (numero[0].toUpper() == QLatin1Char(p.numero))
            return p;
    return std::nullopt;
}
} // namespace

// An empty name means an unknown number, which ProtocoloLembrado relies on to reject what it reads
// or is asked to keep.
QString nomeProtocolo(const QString &numero)
{
    const auto p = protocolo(numero);
    return p ? QString::fromUtf8(p->nome) : QString();
}

// An unknown number gives false, just as an older protocol does.
bool protocoloCan(const QString &numero)
{
    const auto p = protocolo(numero);
    return p && p->can;
}
