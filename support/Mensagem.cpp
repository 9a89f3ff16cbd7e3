/*
 * Shows a modal message box driven by Windows-style flags and returns the answer as a button code.
 * ExibeMensagem settles the title and picture, decodes the flags into buttons, icon and focus, and
 * hands them to mostrarDialogo, which builds the widgets, measures them and places them by
 * calcularGeometriaMensagem. Fonts, colours, captions and button sizes come from the shared
 * ConfigMensagem, read while a dialog is built. The picture travels through gImagem, which each
 * call to ExibeMensagem resets.
 */
#include "support/Mensagem.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <memory>

#include "support/Erros.h"
#include "support/Estilo.h"
#include "support/ImagemArquivo.h"
#include "support/Utilitarios.h"

namespace
{
// Held by pointer because a QPixmap needs the application object, which does not exist yet when
// globals are built; CriarImagemMensagem fills it on first use.
std::unique_ptr<QPixmap> gImagem;

// Text as the labels show it: the CR LF of the prepared text and the lone CR of translated
// texts both break the line.
QString textoExibido(const QString &texto)
{
    QString t = PrepararTextoMensagem(texto);
    // The pair goes first: replacing lone CRs before it would turn each CR LF into two line
    // breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

// Builds the text label, owned by janela. Plain text keeps a '<' in a message from being read as
// markup. Without word wrap the label breaks only where the text does, so its sizeHint is the full
// text size that mostrarDialogo lays out around. A font or colour that is not configured leaves
// the widget's own.
QLabel *CriarRotuloMensagem(QWidget *janela, const QString &texto, Qt::Alignment alinhamento)
{
    auto *rotulo = new QLabel(janela);
    rotulo->setObjectName(QStringLiteral("lblTexto"));
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setWordWrap(false);
    rotulo->setAlignment(alinhamento | Qt::AlignTop);
    const TConfigMensagem &cfg = ConfigMensagem();
    if (cfg.FonteTexto)
        rotulo->setFont(*cfg.FonteTexto);
    if (cfg.CorTexto.isValid()) {
        QPalette paleta = rotulo->palette();
        paleta.setColor(QPalette::WindowText, cfg.CorTexto);
        rotulo->setPalette(paleta);
    }
    rotulo->setText(textoExibido(texto));
    return rotulo;
}

namespace
{
// A dialog that ends only through one of its buttons. FResultado stays 0 until a button is
// clicked, and that 0 is how closeEvent knows there is no answer yet. The button pointers are
// QPointers, so they turn null if a button is destroyed.
class TDialogoMensagem : public QDialog
{
public:
    explicit TDialogoMensagem(QWidget *dono) : QDialog(dono, Qt::Dialog | Estilo::JanelaSemFechar) {}

    void adicionarBotao(QPushButton *botao, int resultado)
    {
        connect(botao, &QPushButton::clicked, this, [this, resultado] {
            // Stored before done(), so that a close event arriving while the dialog ends finds an
            // answer and is let through.
            FResultado = resultado;
            done(resultado);
        });
    }
    void definirBotaoEsc(QPushButton *botao) { FBotaoEsc = botao; }
    void definirFoco(QPushButton *botao) { FFoco = botao; }
    int resultado() const { return FResultado; }

    // Esc and every other way of rejecting: only a Cancel or No button answers it.
    void reject() override
    {
        // Goes through the button's click, so Esc gives the same result as pressing it. Without
        // such a button nothing happens and the dialog stays open.
        if (FBotaoEsc)
            FBotaoEsc->click();
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        QDialog::showEvent(e);
        if (FFoco)
            FFoco->setFocus(Qt::TabFocusReason);
    }
    void closeEvent(QCloseEvent *e) override
    {
        // An unanswered dialog refuses to close, even when it has a Cancel button: only Esc is
        // turned into a click.
        if (FResultado == 0)
            e->ignore();
        else
            QDialog::closeEvent(e);
    }
    void paintEvent(QPaintEvent *) override { Estilo::DesenharMoldura(this); }

private:
    QPointer<QPushButton> FBotaoEsc;
    QPointer<QPushButton> FFoco;
    int FResultado = 0;
};

QStyle::StandardPixmap glifoDoBotao(TTipoBotao tipo)
{
    switch (tipo) {
    case TTipoBotao::Ok:
        return QStyle::SP_DialogOkButton;
    case TTipoBotao::Cancela:
        return QStyle::SP_DialogCancelButton;
    case TTipoBotao::Aborta:
        return QStyle::SP_DialogAbortButton;
    case TTipoBotao::Repete:
        return QStyle::SP_DialogRetryButton;
    case TTipoBotao::Ignora:
        return QStyle::SP_DialogIgnoreButton;
    case TTipoBotao::Sim:
        return QStyle::SP_DialogYesButton;
    case TTipoBotao::Nao:
        return QStyle::SP_DialogNoButton;
    }
    return QStyle::SP_DialogOkButton;
}

// Styles without a glyph for Abort, Retry or Ignore get the nearest one they have.
QIcon glifo(QWidget *janela, TTipoBotao tipo)
{
    // The style is asked for its icon first; a null icon means it has none for this button, and
    // the substitute is then looked up in the same style.
    QIcon icone = janela->style()->standardIcon(glifoDoBotao(tipo), nullptr, janela);
    if (!icone.isNull())
        return icone;
    QStyle::StandardPixmap substituto = QStyle::SP_DialogOkButton;
    if (tipo == TTipoBotao::Aborta)
        substituto = QStyle::SP_BrowserStop;
    else if (tipo == TTipoBotao::Repete)
        substituto = QStyle::SP_BrowserReload;
    else if (tipo == TTipoBotao::Ignora)
        substituto = QStyle::SP_ArrowForward;
    return janela->style()->standardIcon(substituto, nullptr, janela);
}

QString legendaDoBotao(TTipoBotao tipo)
{
    const TConfigMensagem &cfg = ConfigMensagem();
    switch (tipo) {
    case TTipoBotao::Ok:
        return cfg.TextoOk;
    case TTipoBotao::Cancela:
        return cfg.TextoCancela;
    case TTipoBotao::Aborta:
        return cfg.TextoAborta;
    case TTipoBotao::Repete:
        return cfg.TextoRepete;
    case TTipoBotao::Ignora:
        return cfg.TextoIgnora;
    case TTipoBotao::Sim:
        return cfg.TextoSim;
    case TTipoBotao::Nao:
        return cfg.TextoNao;
    }
    return {};
}

// mostrarDialogo calls this only for a non-zero icon, so the default case serves
// MB_ICONINFORMATION.
QStyle::StandardPixmap iconeDasFlags(int icone)
{
    switch (icone) {
    case MB_ICONERROR:
        return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION:
        return QStyle::SP_MessageBoxQuestion;
    case MB_ICONWARNING:
        return QStyle::SP_MessageBoxWarning;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

// The application's top window: restored when minimised, then made the foreground window.
void trazerAplicacaoAFrente()
{
    QWidget *topo = QApplication::activeWindow();
    if (!topo) {
        // No window is active while another application is in front; the first visible or
        // minimised top-level window is used then.
        const QList<QWidget *> janelas = QApplication::topLevelWidgets();
        for (QWidget *w : janelas)
            if (w->isVisible() || w->isMinimized()) {
                topo = w;
                break;
            }
    }
    if (!topo)
        return;
    // Clears the minimised bit alone, so a window that was maximised comes back maximised.
    if (topo->isMinimized())
        topo->setWindowState(topo->windowState() & ~Qt::WindowMinimized);
    if (!topo->isActiveWindow()) {
        topo->raise();
        topo->activateWindow();
    }
}

// Builds the dialog, runs it and returns the clicked button's code. tipos must not be empty, since
// the focus index is taken modulo its size; ExibeMensagem makes sure of that. The widgets are
// created first, then measured, then placed in one go, because the window's size depends on the
// text and on the largest button.
int mostrarDialogo(const QString &texto, const QString &titulo, const TFlagsDecodificadas &flags,
                   const QList<TTipoBotao> &tipos)
{
    QWidget *dono = QApplication::activeWindow();
    QPointer<TDialogoMensagem> dlg = new TDialogoMensagem(dono);
    // Destroyed on every way out, unless its owner took it along while it ran.
    struct Destruir {
        QPointer<TDialogoMensagem> &janela;
        ~Destruir() { delete janela.data(); }
    } destruir{dlg};
    dlg->setObjectName(QStringLiteral("dlgMensagem"));
    dlg->setWindowTitle(titulo);
    Estilo::PintarFundo(dlg, dlg->palette().color(QPalette::Button));

    QLabel *figura = nullptr;
    QSize tamanhoFigura;
    // A loaded picture takes the place of the icon asked for in the flags. With neither,
    // tamanhoFigura stays empty and the geometry uses its fixed margins.
    if (gImagem && !gImagem->isNull()) {
        figura = new QLabel(dlg);
        figura->setPixmap(*gImagem);
        // Layout works in device-independent units: a pixmap 128 pixels wide with a ratio of 2
        // takes 64.
        tamanhoFigura = gImagem->deviceIndependentSize().toSize();
    } else if (flags.Icone != 0) {
        const int lado = dlg->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, dlg);
        const QIcon icone = dlg->style()->standardIcon(iconeDasFlags(flags.Icone), nullptr, dlg);
        if (!icone.isNull()) {
            figura = new QLabel(dlg);
            figura->setPixmap(icone.pixmap(lado, lado));
            tamanhoFigura = QSize(lado, lado);
        }
    }
    if (figura)
        figura->setObjectName(QStringLiteral("imgMensagem"));

    QLabel *rotulo = CriarRotuloMensagem(dlg, texto, Qt::AlignLeft);
    const QSize tamanhoTexto = rotulo->sizeHint();

    const TConfigMensagem &cfg = ConfigMensagem();
    QList<QPushButton *> botoes;
    // G is the gap around and between buttons, W and H the size shared by all of them.
    int G = 0, W = 0, H = 0;
    for (TTipoBotao tipo : tipos) {
        auto *botao = new QPushButton(glifo(dlg, tipo), legendaDoBotao(tipo), dlg);
        botao->setObjectName(NomeDoBotao(tipo));
        // A face with its glyph alone still says what it answers.
        QString nome = legendaDoBotao(tipo);
        // The '&' only marks the shortcut letter and would otherwise end up in the spoken name.
        nome.remove(QLatin1Char('&'));
        botao->setAccessibleName(nome.isEmpty() ? NomeAcessivelDoBotao(tipo) : nome);
        botao->setAutoDefault(true);
        // The gap is half the first button's height, taken before the configured font is set, so
        // that font changes the buttons but not the spacing.
        if (botoes.isEmpty())
            G = botao->sizeHint().height() / 2;
        if (cfg.FonteBotoes)
            botao->setFont(*cfg.FonteBotoes);
        // The largest width and height win, so all buttons come out the same size.
        W = qMax(W, botao->sizeHint().width());
        H = qMax(H, botao->sizeHint().height());
        dlg->adicionarBotao(botao, ResultadoDoBotao(tipo));
        // Esc answers Cancel, or No where there is no Cancel. With OK alone, or with Abort, Retry
        // and Ignore, it answers nothing.
        if (tipo == TTipoBotao::Cancela || (tipo == TTipoBotao::Nao && !tipos.contains(TTipoBotao::Cancela)))
            dlg->definirBotaoEsc(botao);
        botoes << botao;
    }
    // A configured size other than 0 replaces the measured one, even when it is smaller than a
    // caption needs.
    if (cfg.LarguraBotao != 0)
        W = cfg.LarguraBotao;
    if (cfg.AlturaBotao != 0)
        H = cfg.AlturaBotao;

    const GeometriaMensagem g =
        calcularGeometriaMensagem(tamanhoFigura, tamanhoTexto, int(botoes.size()), W, H, G);
    if (figura)
        figura->setGeometry(g.Imagem);
    rotulo->setGeometry(QRect(g.Rotulo, tamanhoTexto));
    for (qsizetype i = 0; i < botoes.size(); ++i)
        botoes[i]->setGeometry(g.Botoes[i]);
    dlg->setFixedSize(g.Cliente);
    dlg->move(Estilo::CentroDaTela(dono) - QPoint(g.Cliente.width() / 2, g.Cliente.height() / 2));
    // Foco counts from 1 and wraps around: 4 with three buttons gives index 3 % 3 = 0, the first
    // button, and 3 with two buttons also gives the first.
    dlg->definirFoco(botoes[(flags.Foco - 1) % botoes.size()]);

    // Done before exec(), which does not return until the dialog has ended.
    if (flags.Frente)
        trazerAplicacaoAFrente();

    dlg->setWindowModality(Qt::ApplicationModal);
    dlg->exec();
    // If the owner was destroyed while the dialog ran, it took the dialog along and dlg is null: 0
    // then means no answer.
    return dlg ? dlg->resultado() : 0;
}
} // namespace

// One object for the whole program, built on first use; a change reaches the dialogs built after
// it.
TConfigMensagem &ConfigMensagem()
{
    static TConfigMensagem config;
    return config;
}

void CriarImagemMensagem()
{
    if (!gImagem)
        gImagem = std::make_unique<QPixmap>();
}

// Peels the groups off from the highest value down, subtracting each one found, and what is left
// is the button code. With the Windows values, 0x10124 gives Frente, then 0x124 gives focus 2,
// 0x24 gives the question icon, and 4 remains: Yes and No. A bit that no step removes stays in
// Botoes, where BotoesDoCodigo does not know it and no dialog is shown.
TFlagsDecodificadas DecodificarFlags(int flags)
{
    TFlagsDecodificadas d;
    if (flags >= MB_SETFOREGROUND) {
        flags -= MB_SETFOREGROUND;
        d.Frente = true;
    }
    if (flags >= MB_DEFBUTTON4)
        d.Foco = 4;
    else if (flags >= MB_DEFBUTTON3)
        d.Foco = 3;
    else if (flags >= MB_DEFBUTTON2)
        d.Foco = 2;
    flags -= (d.Foco - 1) * 0x100;
    // The order matters: the test is "at least", so the largest value must come first. Smallest
    // first, every icon would be taken for MB_ICONERROR.
    for (int icone : {MB_ICONINFORMATION, MB_ICONWARNING, MB_ICONQUESTION, MB_ICONERROR})
        if (flags >= icone) {
            d.Icone = icone;
            flags -= icone;
            break;
        }
    d.Botoes = flags;
    return d;
}

// The list order is the order on screen, left to right, and the one Foco counts in. An unknown
// code gives an empty list.
QList<TTipoBotao> BotoesDoCodigo(int codigo)
{
    using B = TTipoBotao;
    switch (codigo) {
    case MB_OK:
        return {B::Ok};
    case MB_OKCANCEL:
        return {B::Ok, B::Cancela};
    case MB_ABORTRETRYIGNORE:
        return {B::Aborta, B::Repete, B::Ignora};
    case MB_YESNOCANCEL:
        return {B::Sim, B::Nao, B::Cancela};
    case MB_YESNO:
        return {B::Sim, B::Nao};
    case MB_RETRYCANCEL:
        return {B::Repete, B::Cancela};
    }
    return {};
}

int ResultadoDoBotao(TTipoBotao tipo)
{
    switch (tipo) {
    case TTipoBotao::Ok:
        return IdOk;
    case TTipoBotao::Cancela:
        return IdCancela;
    case TTipoBotao::Aborta:
        return IdAborta;
    case TTipoBotao::Repete:
        return IdRepete;
    case TTipoBotao::Ignora:
        return IdIgnora;
    case TTipoBotao::Sim:
        return IdSim;
    case TTipoBotao::Nao:
        return IdNao;
    }
    return 0;
}

// Object names stay the same whatever caption is configured.
QString NomeDoBotao(TTipoBotao tipo)
{
    switch (tipo) {
    case TTipoBotao::Ok:
        return QStringLiteral("btnOk");
    case TTipoBotao::Cancela:
        return QStringLiteral("btnCancela");
    case TTipoBotao::Aborta:
        return QStringLiteral("btnAborta");
    case TTipoBotao::Repete:
        return QStringLiteral("btnRepete");
    case TTipoBotao::Ignora:
        return QStringLiteral("btnIgnora");
    case TTipoBotao::Sim:
        return QStringLiteral("btnSim");
    case TTipoBotao::Nao:
        return QStringLiteral("btnNao");
    }
    return {};
}

// Used when the configured caption is empty, once its '&' is removed.
QString NomeAcessivelDoBotao(TTipoBotao tipo)
{
    switch (tipo) {
    case TTipoBotao::Ok:
        return QStringLiteral("OK");
    case TTipoBotao::Cancela:
        return QStringLiteral("Cancela");
    case TTipoBotao::Aborta:
        return QStringLiteral("Aborta");
    case TTipoBotao::Repete:
        return QStringLiteral("Repete");
    case TTipoBotao::Ignora:
        return QStringLiteral("Ignora");
    case TTipoBotao::Sim:
        return QStringLiteral("Sim");
    case TTipoBotao::Nao:
        return QStringLiteral("Não");
    }
    return {};
}

// The sign U+00A4 marks a line break: "Erro ¤ Repita" becomes two lines, "Erro" and "Repita", with
// the blanks around the mark trimmed. Two marks in a row leave an empty line. A text without the
// mark is returned untouched, outer blanks included.
QString PrepararTextoMensagem(const QString &texto)
{
    const QChar marca(0x00A4);
    if (!texto.contains(marca))
        return texto;
    QStringList partes = texto.split(marca);
    for (QString &parte : partes)
        parte = parte.trimmed();
    return partes.join(QLatin1String("\r\n"));
}

// Places picture, text and a row of buttons, and derives the window size. X and Y are a moving
// position: first the text's corner, then the first button's. For example, no picture, text 200 x
// 16, one button with W = 80, H = 24, G = 12: the text goes to (18, 26), the button to (78, 54),
// and the window is 242 x 90.
GeometriaMensagem calcularGeometriaMensagem(QSize imagem, QSize texto, int nBotoes, int W, int H, int G)
{
    GeometriaMensagem g;
    int X = 18, Y = 18, alturaRef = 32;
    if (!imagem.isEmpty()) {
        const int w = imagem.width(), h = imagem.height();
        // Margins grow with the picture: 32 x 32 sits at (18, 18) with its text at X = 66. One of
        // 16 x 16 would sit at (10, 10), so the corrections for small pictures move it to (18, 18)
        // too, with the text at X = 50.
        int topo = h / 2 + 2, esquerda = w / 2 + 2;
        X = esquerda + w + w / 2;
        Y = topo;
        alturaRef = h;
        if (w <= 16) {
            X += 16;
            esquerda += 8;
        }
        if (h <= 16) {
            topo += 8;
            Y += 8;
        }
        g.Imagem = QRect(esquerda, topo, w, h);
    }

    // Text lower than the picture is centred on its height; taller text starts at Y and runs down
    // past it.
    const int topoTexto = texto.height() < alturaRef ? alturaRef / 2 + Y - texto.height() / 2 : Y;
    g.Rotulo = QPoint(X, topoTexto);
    Y = topoTexto + texto.height();
    const int R = X + texto.width();

    Y += G;
    // Buttons that fit within the text's right edge R are moved towards its middle; otherwise X
    // stays at the text's left edge and the window widens below. One button of 80 under text from
    // 18 to 218 starts at (18 + 218 - 80) / 2 = 78.
    switch (nBotoes) {
    case 1:
        if (W + G < R)
            X = (X + R - W) / 2;
        break;
    case 2:
        if (2 * W + 2 * G < R)
            X = (X + R - 2 * W - G) / 2;
        break;
    case 3:
        if (3 * W + 3 * G < R)
            X = (X + R - 3 * W - 3 * G) / 2;
        break;
    }
    for (int k = 0; k < nBotoes; ++k)
        g.Botoes << QRect(X + k * (W + G), Y, W, H);

    // X is now the first button's left edge, so this is the width the button row needs. If the
    // text reaches further, the width follows the text with two gaps after it: 78 + 92 = 170 is
    // less than 218 + 12, so it becomes 218 + 24 = 242.
    int largura = nBotoes >= 3 ? X + 3 * W + 4 * G : X + nBotoes * (W + G);
    if (largura < R + G)
        largura = R + 2 * G;
    g.Cliente = QSize(largura, Y + H + G);
    return g;
}

// Returns the code of the button clicked, or 0 when the flags name no known set of buttons or the
// dialog vanished with its owner. An empty title is replaced by that of the active window, if
// there is one.
int ExibeMensagem(const QString &Texto, const QString &Titulo, int Flags, const QString &ArquivoImagem)
{
    QString titulo = Titulo;
    if (titulo.isEmpty())
        if (QWidget *ativa = QApplication::activeWindow())
            titulo = ativa->windowTitle();

    // Emptied on every call, so the picture of an earlier message does not show up in this one.
    CriarImagemMensagem();
    *gImagem = QPixmap();
    if (!ArquivoImagem.isEmpty()) {
        // The picture only adorns the message: without it the message is still shown.
        QString erro;
        const QImage imagem = LerImagemArquivo(ArquivoImagem, &erro);
        if (imagem.isNull())
            qWarning("%s", qUtf8Printable(erro));
        else
            *gImagem = QPixmap::fromImage(imagem);
    }

    const TFlagsDecodificadas flags = DecodificarFlags(Flags);
    // Checked before any window is built, which also gives mostrarDialogo the non-empty list it
    // relies on.
    const QList<TTipoBotao> tipos = BotoesDoCodigo(flags.Botoes);
    if (tipos.isEmpty())
        return 0;
    // A dialog that fails gives no answer: its error goes on to the caller's boundary, so a
    // question is never read as answered.
    return mostrarDialogo(Texto, titulo, flags, tipos);
}
