#pragma once

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <functional>

#include "player/MensagemPagina.h"
#include "player/MotorPlayer.h"

class QWebEngineProfile;

// A movie as the page takes it.
struct CargaPagina {
    int token = 0;
    QUrl url;
    VariaveisFilme variaveis;
    QJsonObject ajustes;
    QByteArray dados;     // the file's bytes, answered from memory when the engine asks for url
    QByteArray tipo;      // their content type
    bool pausado = false; // the player's window is hidden: read the movie, run it once shown
};

// One web page that runs the engine. It warms itself (loads the engine and runs an empty movie)
// before it says it is ready, so that a movie given to it later starts at once. A page that has
// run a movie is ready again only once it has answered the call that clears it: a movie still
// inside a script, or a stopped renderer, never answers, and such a page dies instead.
class TPaginaPlayer : public QWebEnginePage
{
    Q_OBJECT
public:
    enum class Estado { Carregando, Pronta, Limpando, Morta };

    // With mae, the page opens inside mae's renderer process, as a window mae opens: the way to a
    // page once the engine can start no process (its zygote is gone).
    TPaginaPlayer(QWebEngineProfile *perfil, QObject *parent, TPaginaPlayer *mae = nullptr);

    Estado estado() const { return FEstado; }
    bool viva() const { return FEstado != Estado::Morta && !FEncerrada; }
    bool renderizadorVivo() const { return !FRenderizadorTerminou; }
    // Dead without ever having had a renderer: the engine could not start one.
    bool semProcesso() const { return !viva() && !FTeveProcesso; }
    // Waiting for the page that opens it: nothing may touch it meanwhile (a view or a script
    // would start it in a process of its own).
    bool esperandoMae() const { return FEsperandoMae; }
    // The page is given up: it takes nothing more and goes; one still opening pages in its process
    // goes once they are open.
    void encerrar();
    bool abrindoFilhas() const { return !FFilhas.isEmpty(); }

    // Each movie carries a token that comes back with its messages, so a stale message of an
    // earlier movie is never taken for the current one's.
    void carregarFilme(const CargaPagina &carga);
    void limparFilme();
    void pausarFilme(bool pausado);
    // A player waits for this page's clearing: it gets at most ms more to answer.
    void apressarLimpeza(int ms);
    void aplicarZoom(double escala);
    // Focuses the movie inside the page; depois learns whether it holds the focus now.
    void focarFilme(std::function<void(bool)> depois);
    // Engine instances in the page at its last answer.
    int instancias() const { return FInstancias; }
    // A page keeps something of every movie it ran until it is closed (the engine's elements stay
    // registered with the document), so after this many it is replaced rather than given another.
    static constexpr int MaximoFilmes = 8;
    int filmes() const { return FFilmes; }
    bool gasta() const { return FFilmes >= MaximoFilmes; }
    // One movie left: time enough for its successor to warm before the player moves to it.
    bool acabando() const { return FFilmes >= MaximoFilmes - 1; }

signals:
    void pronta();
    void morta();
    // It has taken its last movie but one (see acabando).
    void acabandoFilmes();
    void mensagemFilme(int token, MensagemPagina::Tipo tipo, const QString &dado);
    // The page did not take the movie within the answer time: it is busy or hung.
    void semResposta(int token);
    // The page took the movie but drew no first frame within the load time.
    void cargaEsgotada(int token);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel nivel, const QString &mensagem, int linha,
                                  const QString &origem) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType tipo, bool principal) override;
    QWebEnginePage *createWindow(WebWindowType tipo) override;

private:
    enum class Espera { Nada, Aquecimento, Limpeza, Resposta, Quadro };
    void lerConsole(JavaScriptConsoleMessageLevel nivel, const QString &mensagem, int linha,
                    const QString &origem);
    void morrer();
    void vigiar(Espera espera, int ms);
    void prazoEsgotado();
    void esperarQuadro();
    void abrirFilha(TPaginaPlayer *filha);
    bool chamavel() const { return viva() && !FEsperandoMae; }

    Estado FEstado = Estado::Carregando;
    Espera FEspera = Espera::Nada;
    bool FPausado = false; // a paused movie draws nothing: its first frame is not waited for
    QTimer FVigia;
    int FTokenCarga = 0;
    int FInstancias = 0;
    int FFilmes = 0;
    bool FRenderizadorTerminou = false;
    bool FTeveProcesso = false;
    bool FEsperandoMae = false;
    bool FEncerrada = false;
    int FAberturas = 0;                     // windows being opened, allowed meanwhile
    QList<QPointer<TPaginaPlayer>> FFilhas; // pages this one is opening in its process
};
