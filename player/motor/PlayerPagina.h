#pragma once

#include <QJsonObject>
#include <QWebEnginePage>
#include <functional>

#include "player/MensagemPagina.h"
#include "player/MotorPlayer.h"

class QWebEngineProfile;

// The HTML of the player page: the fetch shim, the engine and the functions called from C++.
QByteArray htmlPaginaPlayer();

// One web page that runs the engine. It warms itself (loads the engine and runs an empty movie)
// before it says it is ready, so that a movie given to it later starts at once.
class TPaginaPlayer : public QWebEnginePage
{
    Q_OBJECT
public:
    enum class Estado { Carregando, Pronta, Morta };

    TPaginaPlayer(QWebEngineProfile *perfil, QObject *parent);

    Estado estado() const { return FEstado; }
    bool viva() const { return FEstado != Estado::Morta; }

    // Each movie carries a token that comes back with its messages, so a stale message of an
    // earlier movie is never taken for the current one's.
    void carregarFilme(int token, const QUrl &url, const VariaveisFilme &variaveis,
                       const QJsonObject &ajustes);
    void limparFilme();
    void aplicarZoom(double escala);
    // Focuses the movie inside the page; depois learns whether it holds the focus now.
    void focarFilme(std::function<void(bool)> depois);

signals:
    void pronta();
    void morta();
    void mensagemFilme(int token, MensagemPagina::Tipo tipo, const QString &dado);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel nivel, const QString &mensagem, int linha,
                                  const QString &origem) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType tipo, bool principal) override;

private:
    void morrer();

    Estado FEstado = Estado::Carregando;
};
