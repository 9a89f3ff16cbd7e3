/*
 * Reads one input as a movie, compares the outcome with the completeness check, then writes the
 * movie again and reads the copy. ErroArquivo on the first read ends the run quietly, since bad
 * bytes may be refused; on the copy it counts as a failure.
 */
#include <QtEndian>
#include <cmath>

#include "player/PlayerRecursos.h"
#include "support/Erros.h"
#include "tests/fuzz/AlvosFuzz.h"
#include "tools/swf/SwfLeitor.h"

namespace
{
void exigir(bool condicao, const char *propriedade)
{
    if (!condicao)
        throw FalhaAlvo(propriedade);
}

QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

// The movie written again, uncompressed, from what was read.
QByteArray reescrever(const swf::SwfLido &lido)
{
    QByteArray corpo = swf::encodeRect(lido.palco);
    // The rate is stored as 8.8 fixed point: 12.5 frames a second becomes 3200, the bytes 80 0C.
    corpo += le16(int(std::lround(lido.quadrosPorSegundo * 256)));
    corpo += le16(lido.quadros);
    for (const swf::TagLido &t : lido.tags)
        corpo += swf::encodeTag(t.codigo, t.corpo, t.cabecalhoLongo);
    // The reader leaves End out of its tag list, so it is added back here.
    corpo += swf::encodeTag(swf::tag::End, {});
    QByteArray arquivo = "FWS";
    arquivo += char(lido.versao);
    QByteArray tamanho(4, '\0');
    // The stored length counts the whole file: 3 bytes of signature, 1 of version and 4 of length
    // before the body.
    qToLittleEndian<quint32>(quint32(corpo.size() + 8), tamanho.data());
    return arquivo + tamanho + corpo;
}

bool mesmoFilme(const swf::SwfLido &a, const swf::SwfLido &b)
{
    // The signature is not compared, because a CWS input is written again as FWS.
    if (a.versao != b.versao || a.palco.xMin != b.palco.xMin || a.palco.xMax != b.palco.xMax ||
        a.palco.yMin != b.palco.yMin || a.palco.yMax != b.palco.yMax ||
        a.quadrosPorSegundo != b.quadrosPorSegundo || a.quadros != b.quadros ||
        a.tags.size() != b.tags.size())
        return false;
    for (size_t i = 0; i < a.tags.size(); ++i)
        if (a.tags[i].codigo != b.tags[i].codigo || a.tags[i].corpo != b.tags[i].corpo)
            return false;
    return true;
}
} // namespace

void exercitarSwf(const QByteArray &entrada)
{
    const bool completo = swfCompleto(entrada);
    exigir(!completo || pareceSwf(entrada), "a whole movie looks like one");
    swf::SwfLido lido;
    try {
        lido = swf::lerSwf(entrada);
    } catch (const ErroArquivo &) {
        return;
    }
    exigir(completo, "a movie the reader takes whole is not called damaged");
    exigir(lido.assinatura == "FWS" || lido.assinatura == "CWS", "the signature is one of the two");
    for (const swf::TagLido &t : lido.tags) {
        exigir(t.codigo != swf::tag::End, "End closes the tags and is not one of them");
        // A sprite's body opens with a 16-bit id and a 16-bit frame count, so its own tags start
        // at byte 4. Refusing them is allowed; only other faults count.
        if (t.codigo == swf::tag::DefineSprite && t.corpo.size() >= 4) {
            try {
                swf::lerTags(t.corpo, 4);
            } catch (const ErroArquivo &) {
            }
        }
    }
    const QByteArray copia = reescrever(lido);
    swf::SwfLido relido;
    try {
        relido = swf::lerSwf(copia);
    } catch (const ErroArquivo &) {
        throw FalhaAlvo("a movie written again from what was read reads back");
    }
    exigir(mesmoFilme(lido, relido), "a movie written again reads back the same");
}
