/*
 * Answers what the player's pages request from the web engine. Each request on the player's scheme
 * is sorted by interpretarUrlPlayer, then answered from memory for the page or from a path-checked
 * file on disk for engine and movie files. A separate interceptor blocks requests on other
 * schemes.
 */
#include "player/motor/PlayerEsquema.h"

#include <QBuffer>
#include <QFile>
#include <QWebEngineUrlRequestJob>

#include "player/PlayerRecursos.h"
#include "player/motor/PaginaArquivos.h"
#include "player/motor/PluginMotor.h"
#include "support/Protegido.h"

void TManipuladorEsquemaPlayer::requestStarted(QWebEngineUrlRequestJob *pedido)
{
    // A request that meets an error is refused: the page never gets what it was not given.
    if (!Proteger([&] { atender(pedido); }))
        pedido->fail(QWebEngineUrlRequestJob::RequestFailed);
}

void TManipuladorEsquemaPlayer::atender(QWebEngineUrlRequestJob *pedido)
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
        // The job is the buffer's parent: the reply is read after this method returns, so the
        // buffer must live as long as the job.
        auto *buffer = new QBuffer(pedido);
        buffer->setData(conteudo);
        buffer->open(QIODevice::ReadOnly);
        pedido->reply(tipoConteudoPlayer(p.caminho), buffer);
        return;
    }
    QString arquivo;
    if (p.tipo == PedidoPlayer::Tipo::Motor) {
        const QString motor = ambienteMotor().pastaMotor();
        // With the engine's folder as sole root, a name with ".." or a link leading outside
        // resolves to empty.
        arquivo = resolverArquivoPermitido(motor + '/' + p.caminho, {motor});
    } else if (p.tipo == PedidoPlayer::Tipo::Arquivo) {
        arquivo = resolverArquivoPermitido(p.caminho, ambienteMotor().pastasPermitidas());
    }
    // Recusado requests also end here, since neither branch above sets arquivo; a missing file is
    // likewise denied, not reported as not found.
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
    // Blocked unless it is known to be ours, whatever happens on the way.
    const bool nosso =
        Proteger(false, [&] { return info.requestUrl().scheme() == QLatin1String(EsquemaPlayer); });
    // Only the scheme is compared here; atender decides which paths are served.
    if (!nosso) {
        qCDebug(lcPlayer) << "blocked:" << info.requestUrl();
        info.block(true);
    }
}
