/*
 * Answers the web engine's requests on the player's own URL scheme from local files and blocks
 * requests on other schemes. interpretarUrlPlayer sorts a request, resolverArquivoPermitido turns
 * its path into a real file inside an allowed folder, and the reply reads from that file.
 */
#include "player/PlayerEsquema.h"

#include <QBuffer>
#include <QFile>
#include <QWebEngineUrlRequestJob>

#include "player/PlayerAmbiente.h"
#include "player/PlayerPagina.h"
#include "player/PlayerRecursos.h"

void TManipuladorEsquemaPlayer::requestStarted(QWebEngineUrlRequestJob *pedido)
{
    if (pedido->requestMethod() != "GET") {
        pedido->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const PedidoPlayer p = interpretarUrlPlayer(pedido->requestUrl());
    if (p.tipo == PedidoPlayer::Tipo::Pagina) {
        // The request owns the buffer, so it stays readable after this method returns and goes
        // away with the request.
        auto *buffer = new QBuffer(pedido);
        buffer->setData(htmlPaginaPlayer());
        buffer->open(QIODevice::ReadOnly);
        pedido->reply("text/html", buffer);
        return;
    }
    // Stays empty for an unrecognised URL as well as for a refused path, so both end in the same
    // denial.
    QString arquivo;
    if (p.tipo == PedidoPlayer::Tipo::Motor)
        arquivo = resolverArquivoPermitido(pastaMotorPlayer() + '/' + p.caminho, {pastaMotorPlayer()});
    else if (p.tipo == PedidoPlayer::Tipo::Arquivo)
        arquivo = resolverArquivoPermitido(p.caminho, pastasPermitidasPlayer());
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
