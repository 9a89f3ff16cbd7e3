/*
 * Reads the reassembled messages of one request into codes, status, freeze frame values and VIN.
 * respostasPorModulo comes first: it groups the messages by module and strips the service byte, so
 * in the other functions a part starts at the byte after it, the PID or the code count. The
 * functions keep no state; damage is reported through completa and the incompleta arguments, while
 * whatever arrived whole is still returned.
 */
#include "obd/ServicosObd.h"

#include <QMap>

#include "obd/DecodificacaoObd.h"

QList<TRespostaModulo> respostasPorModulo(const TQuadrosLidos &quadros, uchar servico)
{
    QMap<QString, TRespostaModulo> porEndereco;
    for (const TMensagemModulo &m : quadros.mensagens) {
        // A message that lost its beginning has no data, yet its module must appear as incomplete,
        // or the caller would not know to ask again.
        if (m.dados.isEmpty()) {
            if (!m.completa) {
                TRespostaModulo &r = porEndereco[m.endereco];
                r.endereco = m.endereco;
                r.familia = m.familia;
                r.completa = false;
            }
            continue;
        }
        const uchar primeiro = uchar(m.dados[0]);
        // For service 03 a positive answer starts with 43 and a refusal with 7F 03.
        const bool recusa = primeiro == 0x7F && m.dados.size() >= 2 && uchar(m.dados[1]) == servico;
        if (primeiro != servico + 0x40 && !recusa)
            continue;
        // Skipped before the entry is made, so a module that sent just this is not listed.
        if (recusa && m.dados.size() >= 3 && uchar(m.dados[2]) == 0x78)
            continue;
        TRespostaModulo &r = porEndereco[m.endereco];
        r.endereco = m.endereco;
        r.familia = m.familia;
        // One broken message marks the module as incomplete, whatever its other messages are.
        r.completa = r.completa && m.completa;
        if (recusa)
            r.recusa = m.dados.size() >= 3 ? uchar(m.dados[2]) : uchar(0);
        else
            r.partes.append(m.dados.mid(1));
    }
    return porEndereco.values();
}

bool algumaIncompleta(const TQuadrosLidos &quadros)
{
    for (const TMensagemModulo &m : quadros.mensagens)
        if (!m.completa)
            return true;
    return false;
}

namespace
{
bool ehCan(const TRespostaModulo &r, bool semCabecalhoCan)
{
    // Without headers the frame does not tell its family, so the caller decides from the protocol.
    return r.familia == TFamiliaQuadro::Can11 || r.familia == TFamiliaQuadro::Can29 ||
           (r.familia == TFamiliaQuadro::SemCabecalho && semCabecalhoCan);
}

void codigosDosPares(const QByteArray &bytes, QStringList &codigos)
{
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const QString c = codigoFalha(uchar(bytes[i]), uchar(bytes[i + 1]));
        if (!c.isEmpty())
            codigos.append(c);
    }
}
} // namespace

QStringList codigosDaResposta(const TRespostaModulo &r, bool semCabecalhoCan, bool &incompleta)
{
    incompleta = !r.completa;
    QStringList codigos;
    if (ehCan(r, semCabecalhoCan)) {
        for (const QByteArray &p : r.partes) {
            if (p.isEmpty()) {
                incompleta = true;
                continue;
            }
            // In "02 01 33 04 20" the count 2 matches the two pairs. With the last byte missing,
            // one pair is fewer than announced: incompleta is set and the first code is kept.
            const int anunciados = uchar(p[0]);
            const QByteArray pares = p.mid(1);
            if (pares.size() / 2 < anunciados || pares.size() % 2)
                incompleta = true;
            // Bytes after the announced pairs are padding, not codes.
            codigosDosPares(pares.left(anunciados * 2), codigos);
        }
    } else {
        for (const QByteArray &p : r.partes) {
            // No count is sent here, so an odd length is the one sign of loss within a part.
            if (p.size() % 2)
                incompleta = true;
            codigosDosPares(p, codigos);
        }
    }
    return codigos;
}

std::optional<TStatusObd> statusDaResposta(const TRespostaModulo &r)
{
    for (const QByteArray &p : r.partes)
        if (p.size() >= 5 && uchar(p[0]) == 0x01)
            return statusDeBytes(uchar(p[1]), uchar(p[2]), uchar(p[3]), uchar(p[4]));
    return std::nullopt;
}

QByteArray mapaDaResposta(const TRespostaModulo &r, bool quadro)
{
    // The map follows the PID, and in service 02 the frame number too.
    const int inicio = quadro ? 2 : 1;
    for (const QByteArray &p : r.partes)
        if (p.size() >= inicio + 4 && uchar(p[0]) == 0x00 && (!quadro || uchar(p[1]) == 0x00))
            return p.mid(inicio, 4);
    return {};
}

QByteArray valorDoQuadro(const TRespostaModulo &r, uchar pid)
{
    for (const QByteArray &p : r.partes)
        if (p.size() > 2 && uchar(p[0]) == pid && uchar(p[1]) == 0x00)
            return p.mid(2);
    return {};
}

void aplicarAoQuadro(TQuadroCongelado &quadro, uchar pid, const QByteArray &valor)
{
    // Does not check the length, so each case must do so first.
    const auto byte = [&](int k) { return int(uchar(valor[k])); };
    switch (pid) {
    case 0x02:
        if (valor.size() >= 2)
            quadro.codigo = codigoFalha(uchar(valor[0]), uchar(valor[1]));
        break;
    case 0x03:
        if (valor.size() >= 1)
            quadro.combustivel = textoCombustivel(uchar(valor[0]));
        break;
    case 0x04:
        if (valor.size() >= 1)
            quadro.carga = byte(0) * 100.0 / 255.0;
        break;
    case 0x05:
        // The byte carries an offset of 40: 0x7B is 123, so 83 °C.
        if (valor.size() >= 1)
            quadro.temperatura = byte(0) - 40;
        break;
    case 0x0C:
        // Quarter turns: 1A F8 is 6904, so 1726 rpm.
        if (valor.size() >= 2)
            quadro.rotacao = (byte(0) * 256 + byte(1)) / 4.0;
        break;
    case 0x0D:
        if (valor.size() >= 1)
            quadro.velocidade = byte(0);
        break;
    default:
        break;
    }
}

TVinObd vinDaResposta(const TRespostaModulo &r, bool &incompleta)
{
    incompleta = !r.completa;
    QMap<int, QByteArray> pecas;
    QByteArray can;
    for (const QByteArray &p : r.partes) {
        if (p.size() < 2 || uchar(p[0]) != 0x02)
            continue;
        // PID, piece number and four bytes; a whole CAN part has 19.
        if (p.size() == 6) {
            // An older protocol's numbered piece of four bytes.
            const int numero = uchar(p[1]);
            // A repeated number keeps the first piece.
            if (pecas.contains(numero) || numero < 1 || numero > 5)
                incompleta = true;
            else
                pecas.insert(numero, p.mid(2));
        } else {
            can = p.mid(2);
        }
    }
    if (!pecas.isEmpty()) {
        QByteArray bytes;
        // Joined by number, not by arrival. A missing piece adds no bytes and sets incompleta.
        for (int n = 1; n <= 5; ++n) {
            if (!pecas.contains(n))
                incompleta = true;
            bytes += pecas.value(n);
        }
        return vinDeBytes(bytes);
    }
    return vinDeBytes(can);
}
