#include "tools/demo/Midia.h"

#include <QtEndian>

namespace midia
{
namespace
{
// Placeholder movies until the content builders exist: one coloured frame per kind.
class Bits
{
public:
    void escrever(int n, quint32 valor)
    {
        for (int i = n - 1; i >= 0; --i) {
            FByte = quint8((FByte << 1) | ((valor >> i) & 1));
            if (++FUsados == 8)
                descarregar();
        }
    }
    QByteArray bytes()
    {
        if (FUsados) {
            FByte = quint8(FByte << (8 - FUsados));
            descarregar();
        }
        return FBytes;
    }

private:
    void descarregar()
    {
        FBytes.append(char(FByte));
        FByte = 0;
        FUsados = 0;
    }
    QByteArray FBytes;
    quint8 FByte = 0;
    int FUsados = 0;
};

QByteArray tag(int codigo, const QByteArray &corpo)
{
    QByteArray t(2, '\0');
    qToLittleEndian<quint16>(quint16((codigo << 6) | corpo.size()), t.data());
    return t + corpo;
}

QByteArray swfDeUmQuadro(int largura, int altura, quint32 cor)
{
    Bits retangulo;
    const int nbits = 16; // enough for 0..1600 px in twips, plus the sign bit
    retangulo.escrever(5, nbits);
    for (int v : {0, largura * 20, 0, altura * 20})
        retangulo.escrever(nbits, quint32(v));
    QByteArray corpo = retangulo.bytes();
    corpo.append(char(0)).append(char(12)); // 12 frames per second, 8.8 fixed point
    corpo.append(char(1)).append(char(0));  // one frame
    QByteArray fundo;
    fundo.append(char(cor >> 16)).append(char(cor >> 8)).append(char(cor));
    corpo += tag(9, fundo) + tag(1, {}) + tag(0, {});
    QByteArray arquivo("FWS\x08", 4);
    QByteArray tamanho(4, '\0');
    qToLittleEndian<quint32>(quint32(8 + corpo.size()), tamanho.data());
    return arquivo + tamanho + corpo;
}
} // namespace

QByteArray conteudo(const Pedido &pedido)
{
    switch (pedido.tipo) {
    case Tipo::DiagramaFalha:
    case Tipo::DiagramaVerificacao:
        return swfDeUmQuadro(550, 400, 0xF4F7FB);
    case Tipo::EsquemaEletrico:
        return swfDeUmQuadro(800, 600, 0xFFFFFF);
    case Tipo::Video:
        return swfDeUmQuadro(320, 240, 0x202830);
    case Tipo::Sinal:
        return swfDeUmQuadro(400, 300, 0x0A1A0A);
    case Tipo::FotoComponente:
    case Tipo::VerifComponente:
        return swfDeUmQuadro(400, 300, 0xEEEEEE);
    case Tipo::Danificado:
        return QByteArray("FWS\x08\xff\xff\x00\x00", 8) + QByteArray("not a movie: the rest was lost");
    }
    return {};
}

} // namespace midia
