#include "tools/demo/Midia.h"

#include "tools/swf/ConteudoSwf.h"

namespace midia
{
namespace
{
// A seed from the file's own path, so two movies of the same kind differ and a path always
// gives the same movie.
quint32 semente(const Pedido &pedido)
{
    quint32 h = 2166136261u;
    for (const char c : pedido.caminho.toUtf8()) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    return h ^ quint32(pedido.variante);
}
} // namespace

QByteArray conteudo(const Pedido &pedido)
{
    const quint32 s = semente(pedido);
    switch (pedido.tipo) {
    case Tipo::DiagramaFalha:
    case Tipo::DiagramaVerificacao:
        return conteudo::swfDiagrama(pedido.titulo, s);
    case Tipo::EsquemaEletrico:
        return conteudo::swfEsquemaEletrico(pedido.titulo, s);
    case Tipo::Video:
        return conteudo::swfVideo(pedido.titulo, s);
    case Tipo::Sinal:
        return conteudo::swfSinal(pedido.titulo, s);
    case Tipo::FotoComponente:
    case Tipo::VerifComponente:
        return conteudo::swfComponente(pedido.titulo, s);
    case Tipo::Danificado:
        return conteudo::swfDanificado(pedido.titulo, s);
    }
    return {};
}

} // namespace midia
