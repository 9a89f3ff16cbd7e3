/*
 * Parses a whole SWF held in memory. lerSwf() checks the signature, inflates the body if needed,
 * compares its length with the header, then reads the stage rectangle, frame rate and frame count
 * before lerTags() splits the rest into tags. Damage found on the way is reported by throwing, so
 * the caller gets either a complete SwfLido or none.
 */
#include "tools/swf/SwfLeitor.h"

#include "support/Erros.h"

namespace swf
{

namespace
{

// Low byte first. Does no bounds check of its own, so callers test the length beforehand.
unsigned u16(const QByteArray &b, qsizetype i)
{
    return uint8_t(b[i]) | (uint8_t(b[i + 1]) << 8);
}

quint32 u32(const QByteArray &b, qsizetype i)
{
    return u16(b, i) | (quint32(u16(b, i + 2)) << 16);
}

// Reads an SB field from MSB-first bits.
int64_t lerBits(const QByteArray &b, qsizetype &bit, int n, bool comSinal)
{
    uint64_t v = 0;
    for (int i = 0; i < n; ++i, ++bit) {
        if (bit / 8 >= b.size())
            throw ErroArquivo("SWF: header cut short");
        v = (v << 1) | ((uint8_t(b[bit / 8]) >> (7 - bit % 8)) & 1);
    }
    // A set top bit means negative: the three bits 101 read as 5, then 5 - 8 = -3.
    if (comSinal && n > 0 && (v >> (n - 1)) & 1)
        return int64_t(v) - (int64_t(1) << n);
    return int64_t(v);
}

} // namespace

std::vector<TagLido> lerTags(const QByteArray &fluxo, qsizetype inicio)
{
    std::vector<TagLido> tags;
    qsizetype i = inicio;
    for (;;) {
        if (i + 2 > fluxo.size())
            throw ErroArquivo("SWF: the tags end without an End tag");
        const unsigned cabecalho = u16(fluxo, i);
        i += 2;
        TagLido t;
        t.codigo = int(cabecalho >> 6);
        qsizetype tamanho = cabecalho & 0x3F;
        // 63 in the six length bits means that a 32-bit length follows.
        if (tamanho == 0x3F) {
            if (i + 4 > fluxo.size())
                throw ErroArquivo("SWF: tag header cut short");
            tamanho = u32(fluxo, i);
            i += 4;
            t.cabecalhoLongo = true;
        }
        // Compared with what is left rather than by adding to i, so a huge declared length cannot
        // overflow the sum.
        if (tamanho > fluxo.size() - i)
            throw ErroArquivo("SWF: a tag runs past the end of the file");
        t.corpo = fluxo.mid(i, tamanho);
        i += tamanho;
        if (t.codigo == tag::End)
            return tags;
        tags.push_back(std::move(t));
    }
}

SwfLido lerSwf(const QByteArray &arquivo)
{
    if (arquivo.size() < 8)
        throw ErroArquivo("SWF: file too short");
    SwfLido swf;
    swf.assinatura = arquivo.left(3);
    if (swf.assinatura != "FWS" && swf.assinatura != "CWS")
        throw ErroArquivo("SWF: not an SWF file");
    swf.versao = uint8_t(arquivo[3]);
    swf.tamanhoDeclarado = u32(arquivo, 4);
    QByteArray corpo;
    if (swf.assinatura == "CWS") {
        bool ok = false;
        corpo = zlibInflate(arquivo.mid(8), &ok);
        if (!ok)
            throw ErroArquivo("SWF: the compressed data is damaged");
    } else {
        corpo = arquivo.mid(8);
    }
    if (quint64(corpo.size()) + 8 != swf.tamanhoDeclarado)
        throw ErroArquivo("SWF: the file length differs from its header");

    qsizetype bit = 0;
    // Five bits give the width shared by the four signed coordinates that follow.
    const int n = int(lerBits(corpo, bit, 5, false));
    swf.palco.xMin = int(lerBits(corpo, bit, n, true));
    swf.palco.xMax = int(lerBits(corpo, bit, n, true));
    swf.palco.yMin = int(lerBits(corpo, bit, n, true));
    swf.palco.yMax = int(lerBits(corpo, bit, n, true));
    // The rectangle is padded to a whole byte: with n = 15 it takes 5 + 4 * 15 = 65 bits, so
    // reading resumes at byte 9.
    qsizetype i = (bit + 7) / 8;
    if (i + 4 > corpo.size())
        throw ErroArquivo("SWF: header cut short");
    swf.quadrosPorSegundo = u16(corpo, i) / 256.0;
    swf.quadros = int(u16(corpo, i + 2));
    swf.tags = lerTags(corpo, i + 4);
    return swf;
}

} // namespace swf
