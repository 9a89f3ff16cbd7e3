#include "player/TSwfPlayer.h"

#include <QFile>
#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <utility>

#include "player/ModuloPlayer.h"
#include "player/PlayerAmbiente.h"
#include "player/PlayerRecursos.h"
#include "support/Estilo.h"
#include "support/FaltaConteudo.h"
#include "support/Protegido.h"

namespace
{
// Shared by all players, so two loads do not carry the same token. The first load gets 1, which
// leaves 0 to a player that was given no movie.
int gUltimoToken = 0;
int gVivos = 0;
#ifdef KIRO_SANITIZADO
bool gMotorDesligado = true;
#else
bool gMotorDesligado = false;
#endif
// Zoom factors multiply up from call to call; these bounds stop the scale at 1/64 and at 64.
constexpr double EscalaMinima = 1.0 / 64;
constexpr double EscalaMaxima = 64;

// Movies up to this size go to the engine with their bytes; larger ones it reads itself.
constexpr qsizetype MaximoDadosJuntos = 4 << 20;

// A movie whose engine process was lost is opened again this many times; a movie that takes its
// process down each time is not opened for ever.
constexpr int MaximoRecargas = 1;

const QString TextoMotorReiniciando =
    QStringLiteral("O reprodutor de animações parou e está sendo reiniciado...");
QString textoMotorParado(const QString &nome)
{
    return QStringLiteral("O reprodutor de animações parou ao exibir %1.").arg(nome);
}
const QString TextoMotorEsgotado =
    QStringLiteral("O reprodutor de animações parou e não pode ser reiniciado. "
                   "Feche o programa e abra-o de novo para ver as figuras.");

// The file's bytes, kept when they are few enough to hand over with the movie.
bool lerSwfCompleto(const QString &arquivo, QByteArray &dados)
{
    dados.clear();
    QFile f(arquivo);
    // Not even a plain movie of the longest length is longer than this.
    if (!f.open(QIODevice::ReadOnly) || f.size() > qint64(TamanhoMaximoSwf) + 1024)
        return false;
    QByteArray lidos = f.readAll();
    if (!swfCompleto(lidos))
        return false;
    if (lidos.size() <= MaximoDadosJuntos)
        dados = std::move(lidos);
    return true;
}

// The player's face over the engine's view. Blank, it paints itself white rather than being filled
// as an opaque widget: Qt would then stop drawing the view below it, and the engine waits for its
// frames to be drawn before it draws the next.
class TFaceFilme : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        Proteger([&] {
            if (!autoFillBackground())
                QPainter(this).fillRect(rect(), Qt::white);
            QLabel::paintEvent(e);
        });
    }
};

// A player given no movie, or only its group folder (a record that names none), meets no fault.
bool nomeiaFilme(const QString &filme)
{
    return !filme.isEmpty() && !QFileInfo(filme).isDir();
}
} // namespace

bool teclaDoCodigoVirtual(int vk, TeclaPlayer &t)
{
    const Qt::KeyboardModifiers teclado = Qt::KeypadModifier;
    if (vk >= TeclaVirtual::Numerico0 && vk <= TeclaVirtual::Numerico0 + 9) {
        // Code 0x67 gives 0x67 - 0x60 = 7, hence Qt::Key_7 with the keypad modifier and the text
        // "7".
        const int digito = vk - TeclaVirtual::Numerico0;
        t = {Qt::Key_0 + digito, teclado, QString(QChar('0' + digito))};
        return true;
    }
    switch (vk) {
    case 0x6A:
        t = {Qt::Key_Asterisk, teclado, "*"};
        return true;
    case TeclaVirtual::NumericoMais:
        t = {Qt::Key_Plus, teclado, "+"};
        return true;
    case TeclaVirtual::NumericoMenos:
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
    // Qt::Key has the same values as these codes for digits and capital letters, so the code
    // passes through: 0x41 is Qt::Key_A. Its text is "a", since no Shift goes with it.
    if ((vk >= 0x30 && vk <= 0x39) || (vk >= 0x41 && vk <= 0x5A)) {
        t = {vk, {}, QString(QChar(vk)).toLower()};
        return true;
    }
    return false;
}

TSwfPlayer::TSwfPlayer(QWidget *parent, Variante v) : QWidget(parent), FVariante(v)
{
    ++gVivos;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    FFace = new TFaceFilme(this);
    FFace->setObjectName("faceFilme");
    cobrir();
}

TSwfPlayer::~TSwfPlayer()
{
    --gVivos;
    // The session was handed this object, so it is released before the widget is gone.
    perderSessao();
}

int TSwfPlayer::vivos()
{
    return gVivos;
}

void TSwfPlayer::aquecerMotor()
{
    if (gMotorDesligado)
        return;
    if (IMotorPlayer *motor = motorPlayer())
        motor->aquecer(1);
}

void TSwfPlayer::desligarMotor(bool desligado)
{
    gMotorDesligado = desligado;
}

qint64 TSwfPlayer::pidRenderizador() const
{
    return FSessao ? FSessao->pidRenderizador() : 0;
}

QImage TSwfPlayer::capturarImagem()
{
    return grab().toImage();
}

void TSwfPlayer::setMovie(const QString &caminhoCompleto)
{
    FMovie = caminhoCompleto;
    FVariaveis.clear();
    FTeclasPostadas.clear();
    FEscala = 1.0;
    FRecargas = 0;
    // What showed before goes at once, whatever the engine still shows.
    cobrir();
    recarregar();
}

// The movie set is read and handed over again from the start, on the next turn.
void TSwfPlayer::recarregar()
{
    FTeclas.clear();
    FToken = ++gUltimoToken;
    FEnviado = false;
    FEstado = Estado::Carregando;
    if (!FAgendado) {
        FAgendado = true;
        QMetaObject::invokeMethod(this, Protegido(this, &TSwfPlayer::iniciarCarregamento),
                                  Qt::QueuedConnection);
    }
}

void TSwfPlayer::SetVariable(const QString &nome, const QString &valor)
{
    if (FEstado != Estado::Carregando || FEnviado) {
        qCDebug(lcPlayer) << "variable set outside a load ignored:" << nome;
        return;
    }
    // A repeated name takes the new value in its old place, so the list holds each name once.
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
    if (FSessao && FEnviado)
        FSessao->aplicarZoom(FEscala);
}

void TSwfPlayer::PostarTecla(int codigoVirtual)
{
    TeclaPlayer t;
    if (!teclaDoCodigoVirtual(codigoVirtual, t))
        return;
    // FTeclas is the queue, emptied on dispatch; FTeclasPostadas is the record, which lasts until
    // the next setMovie.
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
    if (FArquivo.isEmpty() || !lerSwfCompleto(FArquivo, FDados)) {
        qCDebug(lcPlayer) << "no movie to show for" << FMovie;
        esvaziar();
        if (nomeiaFilme(FMovie)) {
            const bool ausente = FArquivo.isEmpty();
            RegistrarFaltaConteudo(FMovie, ausente ? QStringLiteral("filme não encontrado")
                                                   : QStringLiteral("filme danificado ou incompleto"));
            cobrir(ausente ? TextoFilmeNaoEncontrado(nomeFilme()) : TextoFilmeDanificado(nomeFilme()));
        }
        emit falhaCarregamento(FMovie);
        return;
    }
    if (gMotorDesligado)
        return;
    if (!garantirSessao()) {
        esvaziar();
        cobrir(QStringLiteral("O reprodutor de animações não pôde ser iniciado."));
        avisarFalhaModuloPlayer();
        emit falhaCarregamento(FMovie);
        return;
    }
    if (FSessao->pronta())
        enviarFilme();
    // else the session's Pronta sends it
}

bool TSwfPlayer::garantirSessao()
{
    if (FSessao)
        return true;
    IMotorPlayer *motor = motorPlayer();
    FSessao = motor ? motor->novaSessao(this, this) : nullptr;
    if (!FSessao)
        return false;
    if (QWidget *v = FSessao->visao())
        layout()->addWidget(v);
    FFace->raise();
    return true;
}

void TSwfPlayer::enviarFilme()
{
    FEnviado = true;
    FilmeMotor f;
    f.token = FToken;
    f.arquivo = FArquivo;
    f.dados = std::exchange(FDados, {});
    f.variaveis = FVariaveis;
    f.esquemaEletrico = FVariante == Variante::EsquemaEletrico;
    f.pausado = !isVisible();
    f.escala = FEscala;
    FSessao->carregar(f);
}

// A hidden player's movie waits; shown again, it goes on unless a new movie was set meanwhile
// (the window composing itself on show sets its next movie right after).
void TSwfPlayer::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    Proteger([this] {
        if (FSessao)
            FSessao->pausar(true);
    });
}

void TSwfPlayer::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Proteger([this] { FFace->setGeometry(rect()); });
}

void TSwfPlayer::cobrir(const QString &texto)
{
    FAviso = texto;
    if (texto.isEmpty()) {
        FFace->clear();
        FFace->setFrameStyle(QFrame::NoFrame);
        FFace->setAutoFillBackground(false);
    } else {
        Estilo::MarcarImagemFaltando(FFace, texto);
    }
    FFace->setGeometry(rect());
    FFace->raise();
    FFace->show();
    if (!texto.isEmpty())
        emit avisoMostrado(texto);
}

void TSwfPlayer::descobrir()
{
    FAviso.clear();
    FFace->hide();
}

QString TSwfPlayer::nomeFilme() const
{
    return QFileInfo(FMovie).fileName();
}

void TSwfPlayer::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    const int token = FToken;
    QMetaObject::invokeMethod(
        this,
        [this, token] {
            Proteger([this, token] {
                if (FSessao && token == FToken)
                    FSessao->pausar(false);
            });
        },
        Qt::QueuedConnection);
}

void TSwfPlayer::esvaziar()
{
    FEstado = Estado::Vazio;
    FTeclas.clear();
    cobrir();
    if (FSessao)
        FSessao->limpar();
}

void TSwfPlayer::perderSessao()
{
    if (FSessao)
        FSessao->liberar();
    FSessao = nullptr;
    FEnviado = false;
}

void TSwfPlayer::eventoMotor(int token, Evento evento, const QString &dado)
{
    switch (evento) {
    case Evento::Pronta:
        if (FEstado == Estado::Carregando && !FEnviado && !FAgendado)
            enviarFilme();
        return;
    case Evento::Perdida:
    case Evento::Esgotado: {
        // The renderer crashed or was killed: the movie is opened again on a fresh one, once.
        const bool tinhaFilme = FEstado != Estado::Vazio;
        perderSessao();
        FTeclas.clear();
        if (evento == Evento::Esgotado) {
            static bool avisado = false;
            if (!std::exchange(avisado, true))
                qCWarning(lcPlayer)
                    << "the engine can start no process: no movie shows until the program starts again";
            FEstado = Estado::Vazio;
            cobrir(TextoMotorEsgotado);
            if (tinhaFilme)
                emit falhaCarregamento(FMovie);
            return;
        }
        if (!tinhaFilme) {
            FEstado = Estado::Vazio;
            return;
        }
        qCWarning(lcPlayer).noquote() << "the engine process showing" << FMovie << "was lost";
        if (FRecargas < MaximoRecargas) {
            ++FRecargas;
            cobrir(TextoMotorReiniciando);
            recarregar();
            return;
        }
        FEstado = Estado::Vazio;
        cobrir(textoMotorParado(nomeFilme()));
        emit falhaCarregamento(FMovie);
        return;
    }
    default:
        break;
    }
    if (token != FToken)
        return;
    switch (evento) {
    case Evento::Quadro:
        if (FEstado != Estado::Carregando)
            return;
        FEstado = Estado::Rodando;
        descobrir();
        emit primeiroQuadro();
        despacharTeclas();
        return;
    case Evento::Trace:
        qCDebug(lcPlayerTrace).noquote() << dado;
        emit traceRecebido(dado);
        return;
    case Evento::Falha:
        if (FEstado == Estado::Vazio)
            return;
        qCDebug(lcPlayer) << "movie failed:" << FMovie << dado;
        RegistrarFaltaConteudo(FMovie, QStringLiteral("o motor não mostrou o filme (%1)").arg(dado));
        FEstado = Estado::Vazio;
        FTeclas.clear();
        // A movie still busy when its time ran out is not said to be damaged.
        cobrir(dado == FalhaPorTempo ? TextoFilmeSemResposta(nomeFilme())
                                     : TextoFilmeDanificado(nomeFilme()));
        emit falhaCarregamento(FMovie);
        return;
    default:
        return;
    }
}

void TSwfPlayer::despacharTeclas()
{
    if (FTeclas.isEmpty() || FEstado != Estado::Rodando || !FSessao)
        return;
    QList<TeclaPlayer> teclas;
    for (int vk : std::as_const(FTeclas)) {
        TeclaPlayer t;
        // The result needs no check: PostarTecla queues just the codes that translate.
        teclaDoCodigoVirtual(vk, t);
        teclas.append(t);
    }
    FTeclas.clear();
    FSessao->enviarTeclas(teclas);
}
