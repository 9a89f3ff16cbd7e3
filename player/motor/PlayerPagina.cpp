#include "player/motor/PlayerPagina.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include "player/PlayerRecursos.h"

namespace
{
QString chamadaJs(const char *funcao, const QJsonArray &argumentos)
{
    const QByteArray json = QJsonDocument(argumentos).toJson(QJsonDocument::Compact);
    return QStringLiteral("%1(...%2)").arg(QLatin1String(funcao), QString::fromUtf8(json));
}
} // namespace

TPaginaPlayer::TPaginaPlayer(QWebEngineProfile *perfil, QObject *parent) : QWebEnginePage(perfil, parent)
{
    QWebEngineSettings *s = settings();
    // With the gesture rule on, every load waits for an audio start that never comes.
    s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    s->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    setBackgroundColor(Qt::white);

    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { morrer(); });
    connect(this, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok && FEstado == Estado::Carregando)
            morrer();
    });
    load(urlPaginaPlayer());
}

void TPaginaPlayer::morrer()
{
    if (FEstado == Estado::Morta)
        return;
    FEstado = Estado::Morta;
    emit morta();
}

void TPaginaPlayer::carregarFilme(int token, const QUrl &url, const VariaveisFilme &variaveis,
                                  const QJsonObject &ajustes)
{
    QJsonArray pares;
    for (const auto &[nome, valor] : variaveis)
        pares.append(QJsonArray{nome, valor});
    runJavaScript(chamadaJs("kiroCarregar", {token, url.toString(QUrl::FullyEncoded), pares, ajustes}));
}

void TPaginaPlayer::limparFilme()
{
    if (viva())
        runJavaScript(QStringLiteral("kiroLimpar()"));
}

void TPaginaPlayer::aplicarZoom(double escala)
{
    runJavaScript(chamadaJs("kiroZoom", {escala}));
}

void TPaginaPlayer::focarFilme(std::function<void(bool)> depois)
{
    runJavaScript(QStringLiteral("kiroFocar()"), [depois](const QVariant &v) { depois(v.toBool()); });
}

void TPaginaPlayer::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel nivel, const QString &mensagem,
                                             int linha, const QString &origem)
{
    const MensagemPagina m = interpretarMensagemPagina(mensagem);
    switch (m.tipo) {
    case MensagemPagina::Tipo::Nenhuma:
        qCDebug(lcPlayer).noquote() << "page:" << int(nivel) << mensagem << origem << linha;
        return;
    case MensagemPagina::Tipo::Pronta:
        if (FEstado == Estado::Carregando) {
            FEstado = Estado::Pronta;
            emit pronta();
        }
        return;
    default:
        emit mensagemFilme(m.token, m.tipo, m.dado);
    }
}

bool TPaginaPlayer::acceptNavigationRequest(const QUrl &url, NavigationType, bool principal)
{
    // The page never goes anywhere: content cannot navigate it away from the player.
    return principal && url == urlPaginaPlayer() && FEstado == Estado::Carregando;
}
