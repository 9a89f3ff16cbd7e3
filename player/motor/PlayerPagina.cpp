/*
 * Drives one web page through warming, running movies and clearing, and tells its owner by signals
 * how each step ended. Commands go to the page as script calls, and results come back two ways: as
 * the number a call returns and as console messages that lerConsole parses. One single-shot timer
 * guards whichever answer is awaited, with FEspera naming it, so starting a new wait replaces the
 * old one. A page that fails to warm or clear dies, while a late movie is only reported. The same
 * class also opens further pages inside its own renderer process.
 */
#include "player/motor/PlayerPagina.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <utility>

#include "player/PlayerRecursos.h"
#include "player/motor/PluginMotor.h"
#include "support/Protegido.h"

namespace
{
// The arguments travel as one JSON array that the script spreads, so JSON does the quoting:
// "kiroZoom" with 1.5 gives kiroZoom(...[1.5]). Both places are filled in a single pass, which
// leaves a %20 inside a URL argument untouched.
QString chamadaJs(const char *funcao, const QJsonArray &argumentos)
{
    const QByteArray json = QJsonDocument(argumentos).toJson(QJsonDocument::Compact);
    return QStringLiteral("%1(...%2)").arg(QLatin1String(funcao), QString::fromUtf8(json));
}

// A page warms in well under a second; a loaded machine starting several at once took 8 s.
constexpr int PrazoAquecimentoMs = 60000;
} // namespace

// The warm-up clock starts before either way of loading, so a page whose opener never opens it
// also dies when the time is up. With mae nothing is loaded here: the window that mae opens brings
// the address.
TPaginaPlayer::TPaginaPlayer(QWebEngineProfile *perfil, QObject *parent, TPaginaPlayer *mae)
    : QWebEnginePage(perfil, parent)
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

    // Stays true once a process id was seen, even after the process ends; semProcesso() relies on
    // this to tell a page that lost its renderer from one that never got any.
    connect(this, &QWebEnginePage::renderProcessPidChanged, this,
            Protegido([this](qint64 pid) { FTeveProcesso = FTeveProcesso || pid > 0; }));
    // The flag is set before morrer() so that receivers of morta already see renderizadorVivo() as
    // false.
    connect(this, &QWebEnginePage::renderProcessTerminated, this, Protegido([this] {
                FRenderizadorTerminou = true;
                morrer();
            }));
    // A successful load proves only that the document arrived; readiness waits for the page's own
    // message. Failures after warming are ignored here.
    connect(this, &QWebEnginePage::loadFinished, this, Protegido([this](bool ok) {
                if (!ok && FEstado == Estado::Carregando)
                    morrer();
            }));
    FVigia.setSingleShot(true);
    connect(&FVigia, &QTimer::timeout, this, Protegido([this] { prazoEsgotado(); }));
    vigiar(Espera::Aquecimento, PrazoAquecimentoMs);
    if (mae)
        mae->abrirFilha(this);
    else
        load(urlPaginaPlayer());
}

// The page opens the player page as a window of its own, which the engine keeps in this page's
// process; createWindow hands it the page waiting for it. Windows are allowed only meanwhile
// (the setting reaches the page before the call that follows a round trip).
void TPaginaPlayer::abrirFilha(TPaginaPlayer *filha)
{
    // Set before the first round trip, so that chamavel() refuses script calls to the new page
    // until createWindow has handed it over.
    filha->FEsperandoMae = true;
    FFilhas.append(filha);
    // Openings can overlap. With two under way the count is 2, the first answer lowers it to 1 and
    // windows stay allowed, and the second reaches 0 and forbids them again.
    ++FAberturas;
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    QPointer<TPaginaPlayer> eu(this);
    runJavaScript(QStringLiteral("0"), Protegido([eu](const QVariant &) {
                      if (!eu || eu->FEstado == Estado::Morta)
                          return;
                      const QString abrir =
                          QStringLiteral("window.open('%1'), 0").arg(urlPaginaPlayer().toString());
                      // The trailing ", 0" makes the script's result a plain number instead of the
                      // window object.
                      eu->runJavaScript(abrir, Protegido([eu](const QVariant &) {
                                            if (eu && --eu->FAberturas == 0)
                                                eu->settings()->setAttribute(
                                                    QWebEngineSettings::JavascriptCanOpenWindows, false);
                                        }));
                  }));
}

QWebEnginePage *TPaginaPlayer::createWindow(WebWindowType)
{
    return Proteger<QWebEnginePage *>(nullptr, [this]() -> QWebEnginePage * {
        TPaginaPlayer *aberta = nullptr;
        // Children are served in the order they asked. Entries already deleted or dead are dropped
        // on the way, so a queue of deleted, dead, live yields the third.
        while (!FFilhas.isEmpty() && !aberta)
            if (TPaginaPlayer *filha = FFilhas.takeFirst(); filha && filha->viva())
                aberta = filha;
        if (aberta)
            aberta->FEsperandoMae = false;
        // The last child has been handed over, so a page already given up can go. Deletion is
        // deferred because the engine is still inside this call.
        if (FEncerrada && FFilhas.isEmpty())
            deleteLater();
        return aberta; // none for content: it opens no window
    });
}

// Makes viva() false without changing FEstado or emitting morta, so the owner that gives the page
// up hears nothing back from it.
void TPaginaPlayer::encerrar()
{
    FEncerrada = true;
    FVigia.stop();
    FEspera = Espera::Nada;
    if (FFilhas.isEmpty()) {
        deleteLater();
        return;
    }
    // Pages that never open in time are given up with it.
    constexpr int PrazoFilhasMs = 10000;
    QTimer::singleShot(PrazoFilhasMs, this, Protegido([this] {
                           // The list is emptied before the loop, because morrer() emits a signal
                           // whose receivers may come back to this page.
                           for (const QPointer<TPaginaPlayer> &filha : std::exchange(FFilhas, {}))
                               if (filha)
                                   filha->morrer();
                           deleteLater();
                       }));
}

// Runs its body once, so morta is emitted at most once per page. State, timer and children are
// settled first, since receivers may act on the page at once. The object itself is not deleted
// here.
void TPaginaPlayer::morrer()
{
    if (FEstado == Estado::Morta)
        return;
    FEstado = Estado::Morta;
    FVigia.stop();
    FEspera = Espera::Nada;
    // Pages it was opening never open now.
    for (const QPointer<TPaginaPlayer> &filha : std::exchange(FFilhas, {}))
        if (filha)
            filha->morrer();
    emit morta();
}

void TPaginaPlayer::vigiar(Espera espera, int ms)
{
    FEspera = espera;
    FVigia.start(ms);
}

// The wait is cleared before any signal goes out, so a receiver that starts a new one does not
// have it wiped afterwards. Warming and clearing end the page; the two movie waits leave it alive
// and let the receiver decide.
void TPaginaPlayer::prazoEsgotado()
{
    const Espera espera = FEspera;
    FEspera = Espera::Nada;
    switch (espera) {
    case Espera::Aquecimento:
    case Espera::Limpeza:
        qCInfo(lcPlayer) << "a player page did not answer; it is replaced";
        morrer();
        return;
    case Espera::Resposta:
        emit semResposta(FTokenCarga);
        return;
    case Espera::Quadro:
        emit cargaEsgotada(FTokenCarga);
        return;
    case Espera::Nada:
        return;
    }
}

// The page's answers are numbers; a call still pending when the page goes is answered empty.
void TPaginaPlayer::carregarFilme(const CargaPagina &carga)
{
    const int token = carga.token;
    // An array of pairs keeps the variables' order and any repeated name; a JSON object would sort
    // and merge them.
    QJsonArray pares;
    for (const auto &[nome, valor] : carga.variaveis)
        pares.append(QJsonArray{nome, valor});
    const QJsonObject entrega{{"dados", QString::fromLatin1(carga.dados.toBase64())},
                              {"tipo", QString::fromLatin1(carga.tipo)},
                              {"pausado", carga.pausado}};
    ++FFilmes;
    // Must precede the call: the answer is accepted only if this token is still current, so a late
    // answer for movie 7 is dropped once movie 8 was sent.
    FTokenCarga = token;
    FPausado = carga.pausado;
    vigiar(Espera::Resposta, prazosMotor().respostaMs);
    QPointer<TPaginaPlayer> eu(this);
    runJavaScript(chamadaJs("kiroCarregar",
                            {token, carga.url.toString(QUrl::FullyEncoded), pares, carga.ajustes, entrega}),
                  Protegido([eu, token](const QVariant &v) {
                      if (!v.isValid() || !eu || eu->FTokenCarga != token || !eu->viva())
                          return;
                      eu->FInstancias = v.toInt();
                      // The first frame or a failure may be reported before this answer arrives.
                      // The wait is then already over, and starting the frame clock would time out
                      // a settled movie.
                      if (eu->FEspera == Espera::Resposta)
                          eu->esperarQuadro();
                  }));
    // Equality rather than a minimum makes this fire once: with a limit of 8, on the seventh
    // movie.
    if (FFilmes == MaximoFilmes - 1)
        emit acabandoFilmes();
}

void TPaginaPlayer::limparFilme()
{
    if (!chamavel())
        return;
    // No message of the old movie can match the current token from here on.
    FTokenCarga = 0;
    // A page still warming keeps its state and its warm-up clock; the answer below is then ignored
    // unless the page is being cleared.
    if (FEstado == Estado::Pronta) {
        FEstado = Estado::Limpando;
        vigiar(Espera::Limpeza, prazosMotor().respostaMs);
    }
    QPointer<TPaginaPlayer> eu(this);
    runJavaScript(QStringLiteral("kiroLimpar()"), Protegido([eu](const QVariant &v) {
                      if (!v.isValid() || !eu || eu->FEstado != Estado::Limpando)
                          return;
                      eu->FInstancias = v.toInt();
                      eu->FVigia.stop();
                      eu->FEspera = Espera::Nada;
                      eu->FEstado = Estado::Pronta;
                      emit eu->pronta();
                  }));
}

void TPaginaPlayer::pausarFilme(bool pausado)
{
    if (!chamavel())
        return;
    FPausado = pausado;
    runJavaScript(chamadaJs("kiroPausar", {pausado}));
    // Only the frame wait depends on pausing. While the page has yet to take the movie its clock
    // runs on, and the answer then reads the latest FPausado.
    if (FEspera == Espera::Quadro)
        esperarQuadro();
}

// The time for the first frame runs only while the movie may play, all of it from the show on.
void TPaginaPlayer::esperarQuadro()
{
    // The wait stays recorded while paused with the timer stopped, which is how a later resume
    // knows to start the full load time again.
    FEspera = Espera::Quadro;
    if (FPausado)
        FVigia.stop();
    else
        FVigia.start(prazosMotor().cargaMs);
}

// Only ever shortens the wait: with ms at 500, 3000 ms left becomes 500, and 200 ms left stays
// 200.
void TPaginaPlayer::apressarLimpeza(int ms)
{
    if (FEstado == Estado::Limpando && FEspera == Espera::Limpeza && FVigia.remainingTime() > ms)
        FVigia.start(ms);
}

void TPaginaPlayer::aplicarZoom(double escala)
{
    if (chamavel())
        runJavaScript(chamadaJs("kiroZoom", {escala}));
}

// When the page cannot be called, depois runs at once, before this returns; otherwise it runs
// later. An empty answer from a page that went away counts as false.
void TPaginaPlayer::focarFilme(std::function<void(bool)> depois)
{
    if (!chamavel()) {
        depois(false);
        return;
    }
    runJavaScript(QStringLiteral("kiroFocar()"),
                  Protegido([depois](const QVariant &v) { depois(v.toBool()); }));
}

void TPaginaPlayer::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel nivel, const QString &mensagem,
                                             int linha, const QString &origem)
{
    Proteger([&] { lerConsole(nivel, mensagem, linha, origem); });
}

void TPaginaPlayer::lerConsole(JavaScriptConsoleMessageLevel nivel, const QString &mensagem, int linha,
                               const QString &origem)
{
    const MensagemPagina m = interpretarMensagemPagina(mensagem);
    switch (m.tipo) {
    case MensagemPagina::Tipo::Nenhuma:
        qCDebug(lcPlayer).noquote() << "page:" << int(nivel) << mensagem << origem << linha;
        return;
    case MensagemPagina::Tipo::Pronta:
        // Accepted only while warming, so a repeated ready message cannot pull a page out of
        // clearing or back from the dead.
        if (FEstado == Estado::Carregando) {
            FVigia.stop();
            FEspera = Espera::Nada;
            FEstado = Estado::Pronta;
            emit pronta();
        }
        return;
    case MensagemPagina::Tipo::Quadro:
    case MensagemPagina::Tipo::Falha:
        // A failure ends the wait just as a frame does, so no timeout follows it. A stale token
        // leaves the current movie's clock running.
        if (m.token == FTokenCarga && (FEspera == Espera::Quadro || FEspera == Espera::Resposta)) {
            FVigia.stop();
            FEspera = Espera::Nada;
        }
        // Forwarded even when the token is stale; the receiver has to compare it with its own.
        emit mensagemFilme(m.token, m.tipo, m.dado);
        return;
    default:
        emit mensagemFilme(m.token, m.tipo, m.dado);
    }
}

// The state test lets the first load through, including one started by an opener's window, and
// refuses even the same address once the page is warm. Subframes are refused throughout.
bool TPaginaPlayer::acceptNavigationRequest(const QUrl &url, NavigationType, bool principal)
{
    // The page never goes anywhere: content cannot navigate it away from the player.
    return Proteger(false,
                    [&] { return principal && url == urlPaginaPlayer() && FEstado == Estado::Carregando; });
}
