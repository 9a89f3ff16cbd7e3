#include "player/motor/SessaoMotor.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QJsonObject>
#include <QKeyEvent>
#include <QTimer>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineView>
#include <utility>

#include "player/PlayerRecursos.h"
#include "player/motor/AcessibilidadeWeb.h"
#include "player/motor/PlayerMotor.h"
#include "player/motor/PlayerPagina.h"
#include "support/Protegido.h"

namespace
{
constexpr int MaximoTentativasFoco = 25;
constexpr int IntervaloFocoMs = 8;
constexpr int MaximoTrocasSemFilme = 2;
int gVivas = 0;

// The view of a player. Hidden with its window, it leaves its page visible to the engine: a page
// hidden and shown again hears of the show only once the window has been drawn (the program's
// thread is busy drawing it meanwhile), and takes no movie before that. The player pauses its
// movie instead.
class TVisaoMotor : public QWebEngineView
{
public:
    using QWebEngineView::QWebEngineView;

protected:
    void hideEvent(QHideEvent *e) override
    {
        Proteger([&] { QWidget::hideEvent(e); });
    }
};

QJsonObject ajustesDoFilme(const FilmeMotor &f)
{
    return {{"contextMenu", f.esquemaEletrico ? "off" : "on"}, {"allowFullscreen", f.esquemaEletrico}};
}

IOuvinteMotor::Evento eventoDaMensagem(MensagemPagina::Tipo tipo, bool &conhecido)
{
    conhecido = true;
    switch (tipo) {
    case MensagemPagina::Tipo::Quadro:
        return IOuvinteMotor::Evento::Quadro;
    case MensagemPagina::Tipo::Trace:
        return IOuvinteMotor::Evento::Trace;
    case MensagemPagina::Tipo::Falha:
        return IOuvinteMotor::Evento::Falha;
    default:
        conhecido = false;
        return IOuvinteMotor::Evento::Falha;
    }
}
} // namespace

TSessaoMotor::TSessaoMotor(QWidget *pai, IOuvinteMotor *ouvinte) : FOuvinte(ouvinte)
{
    ++gVivas;
    FVisao = new TVisaoMotor(pai);
    // The engine installs its accessibility factory with its first view; ours must come after.
    ProtegerAcessibilidadeWeb();
    FVisao->setContextMenuPolicy(Qt::NoContextMenu);
    ligarPagina(TMotorPlayer::instancia().tomarPagina());
}

void TSessaoMotor::ligarPagina(TPaginaPlayer *p)
{
    FPagina = p;
    // A page still waiting for the page that opens it goes to the view once it is up.
    if (!p->esperandoMae())
        FVisao->setPage(p);
    connect(p, &TPaginaPlayer::pronta, this, Protegido([this] {
                if (FLiberada)
                    return;
                // (page() would make a default page for a view without one.)
                if (FVisao && QWebEngineView::forPage(FPagina) != FVisao)
                    FVisao->setPage(FPagina);
                if (FReenviar)
                    enviarAPagina();
                else
                    FOuvinte->eventoMotor(0, IOuvinteMotor::Evento::Pronta, {});
            }));
    connect(p, &TPaginaPlayer::morta, this, Protegido([this] {
                if (FLiberada)
                    return;
                const bool reiniciavel = TMotorPlayer::instancia().reiniciavel();
                // A page that dies before it holds a movie is only replaced, a few times at most.
                if (!FComFilme && FTrocasSemFilme < MaximoTrocasSemFilme && reiniciavel) {
                    ++FTrocasSemFilme;
                    trocarPagina(FReenviar);
                    return;
                }
                FOuvinte->eventoMotor(
                    FToken, reiniciavel ? IOuvinteMotor::Evento::Perdida : IOuvinteMotor::Evento::Esgotado,
                    {});
            }));
    connect(p, &TPaginaPlayer::mensagemFilme, this,
            Protegido([this](int token, MensagemPagina::Tipo tipo, const QString &dado) {
                bool conhecido = false;
                const IOuvinteMotor::Evento e = eventoDaMensagem(tipo, conhecido);
                if (!conhecido || FLiberada || token != FToken)
                    return;
                // An engine that gave up on a movie cannot be trusted with the next: one that
                // exhausted its memory leaves every later movie of its page failing.
                if (e == IOuvinteMotor::Evento::Falha)
                    trocarPagina(false);
                FOuvinte->eventoMotor(token, e, dado);
            }));
    // Still inside an earlier movie's script, or its renderer stopped: the movie goes to a fresh
    // page rather than wait behind it.
    connect(p, &TPaginaPlayer::semResposta, this, Protegido([this](int token) {
                if (!FLiberada && token == FToken)
                    trocarPagina(true);
            }));
    connect(p, &TPaginaPlayer::cargaEsgotada, this, Protegido([this](int token) {
                if (FLiberada || token != FToken)
                    return;
                trocarPagina(false);
                FOuvinte->eventoMotor(token, IOuvinteMotor::Evento::Falha, IOuvinteMotor::FalhaPorTempo);
            }));
    connect(p, &QWebEnginePage::fullScreenRequested, this,
            Protegido([this](QWebEngineFullScreenRequest pedido) {
                if (FEsquema)
                    pedido.accept();
                else
                    pedido.reject();
            }));
}

void TSessaoMotor::trocarPagina(bool reenviar)
{
    TPaginaPlayer *velha = FPagina;
    if (velha)
        disconnect(velha, nullptr, this, nullptr);
    soltarFoco();
    FFocando = false;
    TPaginaPlayer *nova = TMotorPlayer::instancia().tomarPagina();
    ligarPagina(nova); // unbinds the old page from the view
    TMotorPlayer::instancia().descartarPagina(velha);
    FComFilme = false;
    FReenviar = reenviar;
    if (reenviar && nova->estado() == TPaginaPlayer::Estado::Pronta)
        enviarAPagina();
}

int TSessaoMotor::vivas()
{
    return gVivas;
}

TSessaoMotor::~TSessaoMotor()
{
    --gVivas;
}

QWidget *TSessaoMotor::visao()
{
    return FVisao;
}

bool TSessaoMotor::pronta() const
{
    return FPagina && FPagina->estado() == TPaginaPlayer::Estado::Pronta;
}

void TSessaoMotor::carregar(const FilmeMotor &filme)
{
    FFilme = filme;
    FToken = filme.token;
    FEsquema = filme.esquemaEletrico;
    FTeclas.clear();
    // A player that lives on from movie to movie (a window hidden and shown again) moves to a
    // fresh page once its own has run its share and the fresh one is warm: a few movies more on
    // the old page are quicker than waiting for a page to warm.
    constexpr int MaximoAlemDaCota = 4;
    if (FPagina && FPagina->gasta() &&
        (TMotorPlayer::instancia().paginasProntas() > 0 ||
         FPagina->filmes() >= TPaginaPlayer::MaximoFilmes + MaximoAlemDaCota)) {
        trocarPagina(true);
        return;
    }
    enviarAPagina();
}

void TSessaoMotor::enviarAPagina()
{
    FReenviar = false;
    if (!FPagina || !FPagina->viva())
        return;
    FComFilme = true;
    FTrocasSemFilme = 0;
    CargaPagina carga;
    carga.token = FFilme.token;
    carga.url = urlArquivoPlayer(FFilme.arquivo);
    carga.variaveis = FFilme.variaveis;
    carga.ajustes = ajustesDoFilme(FFilme);
    // The bytes go once: a movie sent again (to a fresh page) is read from its file.
    carga.dados = std::exchange(FFilme.dados, {});
    carga.tipo = tipoConteudoPlayer(FFilme.arquivo);
    carga.pausado = FFilme.pausado;
    FPagina->carregarFilme(carga);
    if (FFilme.escala != 1.0)
        FPagina->aplicarZoom(FFilme.escala);
}

void TSessaoMotor::limpar()
{
    FToken = 0;
    FReenviar = false;
    FComFilme = false;
    FTeclas.clear();
    if (FPagina)
        FPagina->limparFilme();
}

void TSessaoMotor::pausar(bool pausado)
{
    FFilme.pausado = pausado;
    if (FPagina && FPagina->viva())
        FPagina->pausarFilme(pausado);
}

void TSessaoMotor::aplicarZoom(double escala)
{
    FFilme.escala = escala;
    if (FPagina && FPagina->viva())
        FPagina->aplicarZoom(escala);
}

qint64 TSessaoMotor::pidRenderizador() const
{
    return FPagina ? FPagina->renderProcessPid() : 0;
}

// A page that goes to another view must not believe it still has the focus of this one, or it
// ignores the focus the next view gives it.
void TSessaoMotor::soltarFoco()
{
    if (QWidget *proxy = FVisao ? FVisao->focusProxy() : nullptr) {
        QFocusEvent saida(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(proxy, &saida);
    }
}

void TSessaoMotor::liberar()
{
    if (FLiberada)
        return;
    FLiberada = true;
    FTeclas.clear();
    soltarFoco();
    TPaginaPlayer *p = FPagina;
    if (p)
        disconnect(p, nullptr, this, nullptr);
    if (p && p->viva()) {
        delete FVisao.data(); // unbinds the page, which stays for the next player
        TMotorPlayer::instancia().devolverPagina(p);
    } else {
        // The renderer is gone: the page may be inside its own signal still.
        if (FVisao) {
            FVisao->hide();
            FVisao->deleteLater();
        }
        if (p)
            p->deleteLater();
    }
    FPagina = nullptr;
    deleteLater();
}

void TSessaoMotor::enviarTeclas(const QList<TeclaPlayer> &teclas)
{
    if (FLiberada || !FPagina || !FVisao)
        return;
    FTeclas += teclas;
    if (FFocando || FTeclas.isEmpty())
        return;
    // Only real key events reach the movie, and only while the engine believes its view has the
    // focus. It is told so directly, out then in so that it takes it afresh: a posted key moves
    // no keyboard focus, and the window need not be the active one.
    FFocando = true;
    if (QWidget *proxy = FVisao->focusProxy(); proxy && !proxy->hasFocus()) {
        QFocusEvent saida(QEvent::FocusOut, Qt::OtherFocusReason);
        QFocusEvent entrada(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(proxy, &saida);
        QCoreApplication::sendEvent(proxy, &entrada);
    }
    focarEEnviarTeclas(0);
}

// The engine passes the focus on to the page in its own time; ask until the movie holds it.
void TSessaoMotor::focarEEnviarTeclas(int tentativa)
{
    const int token = FToken;
    QPointer<TSessaoMotor> eu(this);
    FPagina->focarFilme([eu, token, tentativa](bool focado) {
        if (!eu)
            return;
        if (token != eu->FToken || eu->FLiberada || !eu->FVisao || !eu->FPagina) {
            eu->FFocando = false;
            if (!eu->FLiberada && !eu->FTeclas.isEmpty())
                eu->enviarTeclas({}); // keys of the movie that came meanwhile
            return;
        }
        if (!focado && tentativa < MaximoTentativasFoco) {
            QTimer::singleShot(IntervaloFocoMs, eu, Protegido([eu, tentativa] {
                                   if (eu && eu->FPagina && !eu->FLiberada)
                                       eu->focarEEnviarTeclas(tentativa + 1);
                                   else if (eu)
                                       eu->FFocando = false;
                               }));
            return;
        }
        eu->FFocando = false;
        QWidget *alvo = eu->FVisao->focusProxy() ? eu->FVisao->focusProxy() : eu->FVisao.data();
        for (const TeclaPlayer &t : std::as_const(eu->FTeclas)) {
            QCoreApplication::postEvent(alvo,
                                        new QKeyEvent(QEvent::KeyPress, t.tecla, t.modificadores, t.texto));
            QCoreApplication::postEvent(alvo,
                                        new QKeyEvent(QEvent::KeyRelease, t.tecla, t.modificadores, t.texto));
        }
        eu->FTeclas.clear();
    });
}
