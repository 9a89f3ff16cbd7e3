#include "player/motor/PlayerEsquema.h"

#include <QBuffer>
#include <QFile>
#include <QWebEngineUrlRequestJob>

#include "player/PlayerRecursos.h"
#include "player/motor/PaginaArquivos.h"
#include "player/motor/PluginMotor.h"

void TManipuladorEsquemaPlayer::requestStarted(QWebEngineUrlRequestJob *pedido)
{
    if (pedido->requestMethod() != "GET") {
        pedido->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const PedidoPlayer p = interpretarUrlPlayer(pedido->requestUrl());
    if (p.tipo == PedidoPlayer::Tipo::Pagina) {
        const QByteArray conteudo = arquivoPaginaPlayer(p.caminho, webglDisponivel());
        if (conteudo.isEmpty()) {
            pedido->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *buffer = new QBuffer(pedido);
        buffer->setData(conteudo);
        buffer->open(QIODevice::ReadOnly);
        pedido->reply(tipoConteudoPlayer(p.caminho), buffer);
        return;
    }
    QString arquivo;
    if (p.tipo == PedidoPlayer::Tipo::Motor) {
        const QString motor = ambienteMotor().pastaMotor();
        arquivo = resolverArquivoPermitido(motor + '/' + p.caminho, {motor});
    } else if (p.tipo == PedidoPlayer::Tipo::Arquivo) {
        arquivo = resolverArquivoPermitido(p.caminho, ambienteMotor().pastasPermitidas());
    }
    if (arquivo.isEmpty()) {
        qCDebug(lcPlayer) << "refused:" << pedido->requestUrl();
        pedido->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    auto *f = new QFile(arquivo, pedido);
    if (!f->open(QIODevice::ReadOnly)) {
        pedido->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    pedido->reply(tipoConteudoPlayer(arquivo), f);
}

void TBloqueioRedePlayer::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (info.requestUrl().scheme() != QLatin1String(EsquemaPlayer)) {
        qCDebug(lcPlayer) << "blocked:" << info.requestUrl();
        info.block(true);
    }
}
