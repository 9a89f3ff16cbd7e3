#pragma once

#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>

// Serves the player page, the engine's files and the movie files allowed, nothing else.
class TManipuladorEsquemaPlayer : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob *pedido) override;

private:
    void atender(QWebEngineUrlRequestJob *pedido);
};

// Keeps every request of the player's pages on our scheme: no content reaches the network.
class TBloqueioRedePlayer : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};
