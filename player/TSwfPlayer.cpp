#include "player/TSwfPlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineView>

#include "player/PlayerAmbiente.h"
#include "player/PlayerMotor.h"
#include "player/PlayerRecursos.h"

namespace
{
int gUltimoToken = 0;
bool gMotorDesligado = false;
constexpr double EscalaMinima = 1.0 / 64;
constexpr double EscalaMaxima = 64;
constexpr int MaximoTentativasFoco = 25;
constexpr int IntervaloFocoMs = 8;

QJsonObject ajustesDaVariante(TSwfPlayer::Variante v)
{
    const bool esquema = v == TSwfPlayer::Variante::EsquemaEletrico;
    return {{"contextMenu", esquema ? "off" : "on"}, {"allowFullscreen", esquema}};
}

bool arquivoSwfCompleto(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) && swfCompleto(f.readAll());
}
} // namespace

bool teclaDoCodigoVirtual(int vk, TeclaPlayer &t)
{
    const Qt::KeyboardModifiers teclado = Qt::KeypadModifier;
    if (vk >= 0x60 && vk <= 0x69) {
        t = {Qt::Key_0 + (vk - 0x60), teclado, QString(QChar('0' + (vk - 0x60)))};
        return true;
    }
    switch (vk) {
    case 0x6A:
        t = {Qt::Key_Asterisk, teclado, "*"};
        return true;
    case 0x6B:
        t = {Qt::Key_Plus, teclado, "+"};
        return true;
    case 0x6D:
        t = {Qt::Key_Minus, teclado, "-"};
        return true;
    case 0x6E:
        t = {Qt::Key_Period, teclado, "."};
        return true;
    case 0x6F:
        t = {Qt::Key_Slash, teclado, "/"};
        return true;
    case 0x0D:
        t = {Qt::Key_Return, {}, "\r"};
        return true;
    case 0x1B:
        t = {Qt::Key_Escape, {}, {}};
        return true;
    case 0x20:
        t = {Qt::Key_Space, {}, " "};
        return true;
    case 0x25:
        t = {Qt::Key_Left, {}, {}};
        return true;
    case 0x26:
        t = {Qt::Key_Up, {}, {}};
        return true;
    case 0x27:
        t = {Qt::Key_Right, {}, {}};
        return true;
    case 0x28:
        t = {Qt::Key_Down, {}, {}};
        return true;
    default:
        break;
    }
    if ((vk >= 0x30 && vk <= 0x39) || (vk >= 0x41 && vk <= 0x5A)) {
        t = {vk, {}, QString(QChar(vk)).toLower()};
        return true;
    }
    return false;
}

TSwfPlayer::TSwfPlayer(QWidget *parent, Variante v) : QWidget(parent), FVariante(v)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

TSwfPlayer::~TSwfPlayer()
{
    soltarVisao();
    delete FVisao; // unbinds the page, which stays for the next player
    FVisao = nullptr;
    if (FPagina) {
        disconnect(FPagina, nullptr, this, nullptr);
        TMotorPlayer::instancia().devolverPagina(FPagina);
    }
}

void TSwfPlayer::aquecerMotor()
{
    if (!gMotorDesligado)
        TMotorPlayer::instancia().aquecer(1);
}

void TSwfPlayer::desligarMotor(bool desligado)
{
    gMotorDesligado = desligado;
}

qint64 TSwfPlayer::pidRenderizador() const
{
    return FPagina ? FPagina->renderProcessPid() : 0;
}

QImage TSwfPlayer::capturarImagem()
{
    return grab().toImage();
}

void TSwfPlayer::setMovie(const QString &caminhoCompleto)
{
    FMovie = caminhoCompleto;
    FVariaveis.clear();
    FTeclas.clear();
    FTeclasPostadas.clear();
    FEscala = 1.0;
    FToken = ++gUltimoToken;
    FEnviado = false;
    FEstado = Estado::Carregando;
    if (!FAgendado) {
        FAgendado = true;
        QMetaObject::invokeMethod(this, &TSwfPlayer::iniciarCarregamento, Qt::QueuedConnection);
    }
}

void TSwfPlayer::SetVariable(const QString &nome, const QString &valor)
{
    if (FEstado != Estado::Carregando || FEnviado) {
        qCDebug(lcPlayer) << "variable set outside a load ignored:" << nome;
        return;
    }
    for (auto &par : FVariaveis)
        if (par.first == nome) {
            par.second = valor;
            return;
        }
    FVariaveis.append({nome, valor});
}

void TSwfPlayer::Zoom(int fator)
{
    if (fator < 0)
        return;
    // As with the original control, 0 goes back to the whole movie.
    FEscala = fator == 0 ? 1.0 : qBound(EscalaMinima, FEscala * 100.0 / fator, EscalaMaxima);
    if (FPagina && FEnviado)
        FPagina->aplicarZoom(FEscala);
}

void TSwfPlayer::PostarTecla(int codigoVirtual)
{
    TeclaPlayer t;
    if (!teclaDoCodigoVirtual(codigoVirtual, t))
        return;
    FTeclas.append(codigoVirtual);
    FTeclasPostadas.append(codigoVirtual);
    despacharTeclas();
}

void TSwfPlayer::iniciarCarregamento()
{
    FAgendado = false;
    if (FEstado != Estado::Carregando || FEnviado)
        return;
    FArquivo = resolverArquivoPermitido(FMovie, pastasPermitidasPlayer());
    if (FArquivo.isEmpty() || !arquivoSwfCompleto(FArquivo)) {
        qCDebug(lcPlayer) << "no movie to show for" << FMovie;
        esvaziar();
        emit falhaCarregamento(FMovie);
        return;
    }
    if (gMotorDesligado)
        return;
    garantirPagina();
    if (FPagina->estado() == TPaginaPlayer::Estado::Pronta)
        enviarFilme();
    // else the page's pronta() sends it
}

void TSwfPlayer::garantirPagina()
{
    if (FPagina && FPagina->viva())
        return;
    perderPagina();
    FPagina = TMotorPlayer::instancia().tomarPagina();
    FVisao = new QWebEngineView(this);
    FVisao->setContextMenuPolicy(Qt::NoContextMenu);
    FVisao->setPage(FPagina);
    layout()->addWidget(FVisao);

    TPaginaPlayer *p = FPagina;
    connect(p, &TPaginaPlayer::pronta, this, [this] {
        if (FEstado == Estado::Carregando && !FEnviado && !FAgendado)
            enviarFilme();
    });
    connect(p, &TPaginaPlayer::morta, this, [this] {
        const bool tinhaFilme = FEstado != Estado::Vazio;
        perderPagina();
        FEstado = Estado::Vazio;
        if (tinhaFilme)
            emit falhaCarregamento(FMovie);
    });
    connect(p, &TPaginaPlayer::mensagemFilme, this, &TSwfPlayer::tratarMensagem);
    connect(p, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest pedido) {
        if (FVariante == Variante::EsquemaEletrico)
            pedido.accept();
        else
            pedido.reject();
    });
}

void TSwfPlayer::enviarFilme()
{
    FEnviado = true;
    FPagina->carregarFilme(FToken, urlArquivoPlayer(FArquivo), FVariaveis, ajustesDaVariante(FVariante));
    if (FEscala != 1.0)
        FPagina->aplicarZoom(FEscala);
}

void TSwfPlayer::esvaziar()
{
    FEstado = Estado::Vazio;
    FTeclas.clear();
    if (FPagina)
        FPagina->limparFilme();
}

// The page's renderer is gone (crashed or killed): drop the page; the next movie gets a new one.
// A page that goes to another view must not believe it still has the focus of this one, or it
// ignores the focus the next view gives it.
void TSwfPlayer::soltarVisao()
{
    if (QWidget *proxy = FVisao ? FVisao->focusProxy() : nullptr) {
        QFocusEvent saida(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(proxy, &saida);
    }
}

void TSwfPlayer::perderPagina()
{
    soltarVisao();
    if (FVisao) {
        FVisao->hide();
        FVisao->deleteLater();
        FVisao = nullptr;
    }
    if (FPagina) {
        disconnect(FPagina, nullptr, this, nullptr);
        if (!FPagina->viva())
            FPagina->deleteLater();
        else
            TMotorPlayer::instancia().devolverPagina(FPagina);
        FPagina = nullptr;
    }
    FEnviado = false;
    FFocando = false;
}

void TSwfPlayer::tratarMensagem(int token, MensagemPagina::Tipo tipo, const QString &dado)
{
    if (token != FToken)
        return;
    switch (tipo) {
    case MensagemPagina::Tipo::Quadro:
        if (FEstado != Estado::Carregando)
            return;
        FEstado = Estado::Rodando;
        emit primeiroQuadro();
        despacharTeclas();
        return;
    case MensagemPagina::Tipo::Trace:
        qCDebug(lcPlayerTrace).noquote() << dado;
        emit traceRecebido(dado);
        return;
    case MensagemPagina::Tipo::Falha:
        if (FEstado == Estado::Vazio)
            return;
        qCDebug(lcPlayer) << "movie failed:" << FMovie << dado;
        FEstado = Estado::Vazio;
        FTeclas.clear();
        emit falhaCarregamento(FMovie);
        return;
    default:
        return;
    }
}

void TSwfPlayer::despacharTeclas()
{
    if (FTeclas.isEmpty() || FFocando || FEstado != Estado::Rodando || !FPagina || !FVisao)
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
void TSwfPlayer::focarEEnviarTeclas(int tentativa)
{
    const int token = FToken;
    QPointer<TSwfPlayer> eu(this);
    FPagina->focarFilme([eu, token, tentativa](bool focado) {
        if (!eu)
            return;
        if (token != eu->FToken || !eu->FVisao || !eu->FPagina) {
            eu->FFocando = false;
            return;
        }
        if (!focado && tentativa < MaximoTentativasFoco) {
            QTimer::singleShot(IntervaloFocoMs, eu, [eu, tentativa] {
                if (eu && eu->FPagina)
                    eu->focarEEnviarTeclas(tentativa + 1);
                else if (eu)
                    eu->FFocando = false;
            });
            return;
        }
        eu->FFocando = false;
        QWidget *alvo = eu->FVisao->focusProxy() ? eu->FVisao->focusProxy() : eu->FVisao;
        for (int vk : std::as_const(eu->FTeclas)) {
            TeclaPlayer t;
            teclaDoCodigoVirtual(vk, t);
            QCoreApplication::postEvent(alvo,
                                        new QKeyEvent(QEvent::KeyPress, t.tecla, t.modificadores, t.texto));
            QCoreApplication::postEvent(alvo,
                                        new QKeyEvent(QEvent::KeyRelease, t.tecla, t.modificadores, t.texto));
        }
        eu->FTeclas.clear();
    });
}
