/*
 * Checks the message dialog, the status window and the default error box, from the pure functions
 * that lay out, decode and prepare a message up to the windows a user sees. ExibeMensagem blocks
 * in its own event loop, so a dialog test first arms a timer with aoAbrirDialogo and only then
 * makes the call; the timer fires inside that loop, inspects the dialog and answers it. What the
 * action sees is copied into locals and compared after the call returns. The fixture fills the
 * shared ConfigMensagem before a test and puts it back afterwards. The error box tests run outside
 * the fixture and use caixaDe, which keeps its own timer.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

#include "support/Erros.h"
#include "support/Mensagem.h"
#include "support/TJanelaStatus.h"
#include "support/TratadorErros.h"
#include "support/Utilitarios.h"
#include "tests/ContaPinturas.h"
#include "tests/TestSupport.h"

namespace
{
// Matches by objectName among the visible top-level widgets, so a window that is hidden but not
// yet destroyed counts as gone. Returns nullptr when none matches, and the tests use that both to
// wait for a window and to prove that it closed. The caller does not own the result.
QWidget *janelaChamada(const char *nome)
{
    const QList<QWidget *> janelas = QApplication::topLevelWidgets();
    for (QWidget *w : janelas)
        if (w->objectName() == QLatin1String(nome) && w->isVisible())
            return w;
    return nullptr;
}

// Owner of the timers of the running test: they die with it, so none fires into the next one.
std::unique_ptr<QObject> gContexto;

// Waits for the modal dialog to appear, then acts on it. If it never appears the action gets
// nullptr; if the action leaves it open, its first button ends it so the test cannot hang.
void aoAbrirDialogo(std::function<void(QWidget *)> acao)
{
    // Must be armed before ExibeMensagem, which does not return until the dialog is answered. The
    // actions capture the caller's locals by reference, so they have to run while that call is
    // still on the stack. The timer belongs to gContexto, so it needs a test of the Mensagem
    // fixture, where SetUp creates that object.
    auto *timer = new QTimer(gContexto.get());
    // The count is held by a shared pointer because the lambda is not mutable and could not change
    // a plain int captured by value.
    auto tentativas = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tentativas, acao] {
        QWidget *dlg = janelaChamada("dlgMensagem");
        // One try each 10 ms and 300 tries give the dialog about 3 seconds. On the 300th miss the
        // condition fails and the action runs with nullptr, which is why the actions begin by
        // asserting that dlg is not null.
        if (!dlg && ++*tentativas < 300)
            return;
        // Stopped before the action runs, because an action may call processEvents and a timer
        // still ticking would start the same action again.
        timer->stop();
        timer->deleteLater();
        QPointer<QWidget> guarda = dlg;
        acao(dlg);
        // A failed ASSERT inside an action only leaves the lambda, so the dialog may still be open
        // and ExibeMensagem still blocked. The click waits 50 ms to let an answer already given
        // take effect, and the QPointer turns null if the dialog is destroyed in the meantime.
        if (guarda && guarda->isVisible())
            QTimer::singleShot(50, guarda, [guarda] {
                if (guarda && guarda->isVisible())
                    if (auto *b = guarda->findChild<QPushButton *>())
                        b->click();
            });
    });
    timer->start(10);
}

// Passes a null dialog on as a null button, so a lookup can be made before the dialog has been
// checked. The result still needs its own check before a click.
QPushButton *botao(QWidget *dlg, const char *nome)
{
    return dlg ? dlg->findChild<QPushButton *>(QLatin1String(nome)) : nullptr;
}

// Sends the key straight to the widget that holds the focus within the dialog, or to the dialog
// itself when none does, so the test does not depend on the window system delivering keystrokes.
// sendEvent returns only after the event is handled, which lets both events live on the stack. The
// dialog must not be null.
void tecla(QWidget *dlg, int codigo)
{
    QWidget *alvo = dlg->focusWidget() ? dlg->focusWidget() : dlg;
    QKeyEvent pressiona(QEvent::KeyPress, codigo, Qt::NoModifier);
    QApplication::sendEvent(alvo, &pressiona);
    QKeyEvent solta(QEvent::KeyRelease, codigo, Qt::NoModifier);
    QApplication::sendEvent(alvo, &solta);
}

// The dialog settings the main window gives.
class Mensagem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gContexto = std::make_unique<QObject>();
        TConfigMensagem &c = ConfigMensagem();
        // Starts from the defaults, so a field that is not set below cannot keep a value from an
        // earlier test.
        c = TConfigMensagem();
        QFont texto(QStringLiteral("Arial"), 14);
        texto.setBold(true);
        QFont botoes(QStringLiteral("Arial"), 12);
        botoes.setBold(true);
        c.FonteTexto = texto;
        c.FonteBotoes = botoes;
        c.CorTexto = Qt::black;
        c.LarguraBotao = 200;
        c.AlturaBotao = 40;
        c.TextoSim = QStringLiteral("&Sim");
        c.TextoNao = QStringLiteral("&Não");
        c.TextoCancela = QStringLiteral("&Cancela");
        CriarImagemMensagem();
        // The picture is 48x48 like the one in the geometry tests, so LayoutOfTheShownDialog can
        // expect the same rectangle at 26,26 and the text at 98.
        QImage figura(48, 48, QImage::Format_ARGB32);
        figura.fill(Qt::darkGreen);
        FFigura = FDir.filePath(QStringLiteral("confirma.png"));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its picture.
        ASSERT_TRUE(figura.save(FFigura));
    }
    void TearDown() override
    {
        // The timers go first, so none can fire while the settings are being put back. FechaStatus
        // then closes a status window left by a test that stopped half way; with none open it just
        // returns false.
        gContexto.reset();
        ConfigMensagem() = TConfigMensagem();
        FechaStatus();
    }
    QTemporaryDir FDir;
    QString FFigura;
};

TEST(GeometriaMensagem, PictureTextAndOneCentredButton)
{
    // 48x48 picture, text 100x20, one 200x40 button, gap 12
    GeometriaMensagem g = calcularGeometriaMensagem(QSize(48, 48), QSize(100, 20), 1, 200, 40, 12);
    // The picture spans 26 to 74, so its middle is at 50 and a text 20 high starts at 40. The
    // button comes one gap below the text, at 40 + 20 + 12 = 72, and the client area ends one gap
    // past the button, at 310 by 124.
    EXPECT_EQ(g.Imagem, QRect(26, 26, 48, 48));
    EXPECT_EQ(g.Rotulo, QPoint(98, 24 + 26 - 10)); // centred against the picture
    ASSERT_EQ(g.Botoes.size(), 1);
    EXPECT_EQ(g.Botoes[0], QRect(98, 40 + 20 + 12, 200, 40));
    EXPECT_EQ(g.Cliente, QSize(98 + 212, 72 + 40 + 12));

    // the button is centred only when W + G < R, with R the right edge of the text
    const struct {
        int larguraTexto;
        int esquerdaBotao;
    } casos[] = {{114, 98}, {115, (98 + 213 - 200) / 2}, {300, (98 + 398 - 200) / 2}};
    // With W + G = 212, a text 114 wide gives R = 212 and the button stays at 98, since 212 < 212
    // is false. One pixel more gives R = 213 and centres it at (98 + 213 - 200) / 2 = 55, left of
    // the text column. A text 300 wide puts it at 148.
    for (const auto &c : casos) {
        g = calcularGeometriaMensagem(QSize(48, 48), QSize(c.larguraTexto, 20), 1, 200, 40, 12);
        EXPECT_EQ(g.Botoes[0].left(), c.esquerdaBotao) << c.larguraTexto;
    }
}

TEST(GeometriaMensagem, TallTextSmallPictureAndNoPicture)
{
    // a text taller than the picture starts at the picture's top
    GeometriaMensagem g = calcularGeometriaMensagem(QSize(48, 48), QSize(100, 60), 1, 200, 40, 12);
    EXPECT_EQ(g.Rotulo, QPoint(98, 26));
    EXPECT_EQ(g.Botoes[0].top(), 26 + 60 + 12);

    // a 16-pixel picture moves 8 right and down, the text column 16 right
    g = calcularGeometriaMensagem(QSize(16, 16), QSize(10, 10), 1, 75, 25, 12);
    EXPECT_EQ(g.Imagem, QRect(18, 18, 16, 16));
    // The text column starts at 50 and the text, 10 high, is centred on the picture's middle at
    // 26, so its top is 21.
    EXPECT_EQ(g.Rotulo, QPoint(10 + 16 + 8 + 16, 16 / 2 + 18 - 5));

    // neither picture nor icon
    g = calcularGeometriaMensagem(QSize(), QSize(40, 10), 1, 75, 25, 12);
    EXPECT_TRUE(g.Imagem.isEmpty());
    // Without a picture the text column moves back to 18, while the height is still reckoned as
    // for a 16-pixel picture: 16 + 18 - 5 = 29.
    EXPECT_EQ(g.Rotulo, QPoint(18, 16 + 18 - 5));
}

TEST(GeometriaMensagem, RowsOfTwoAndThreeAndTheWidthOfTheWindow)
{
    // two buttons centred: 2W + 2G < R
    GeometriaMensagem g = calcularGeometriaMensagem(QSize(48, 48), QSize(400, 20), 2, 100, 30, 10);
    const int R = 98 + 400;
    ASSERT_EQ(g.Botoes.size(), 2);
    // Here R is 498, and 220 < 498 centres the row: (98 + 498 - 210) / 2 = 193, with the second
    // button 110 further on, at 303.
    EXPECT_EQ(g.Botoes[0].left(), (98 + R - 200 - 10) / 2);
    // The width the buttons ask for, 98 + 220 = 318, is below R + G = 508, so the text decides and
    // the window is 518 wide.
    EXPECT_EQ(g.Botoes[1].left(), g.Botoes[0].left() + 110);
    // X + n(W + G) falls short of R + G: the width becomes R + 2G
    EXPECT_EQ(g.Cliente.width(), R + 20);

    // three buttons not centred: X + 3W + 4G
    g = calcularGeometriaMensagem(QSize(48, 48), QSize(100, 20), 3, 200, 40, 12);
    ASSERT_EQ(g.Botoes.size(), 3);
    // The text ends at 198, far short of the row, so the buttons start at the text column and the
    // third is at 98 + 424 = 522. The window is then 98 + 600 + 48 = 746 wide.
    EXPECT_EQ(g.Botoes[2], QRect(98 + 2 * 212, 72, 200, 40));
    EXPECT_EQ(g.Cliente.width(), 98 + 600 + 48);
    // three centred
    g = calcularGeometriaMensagem(QSize(48, 48), QSize(800, 20), 3, 200, 40, 12);
    // A centred row of three takes off 3W + 3G, where the row of two above takes off 2W and a
    // single gap: (98 + 898 - 636) / 2 = 180.
    EXPECT_EQ(g.Botoes[0].left(), (98 + 898 - 600 - 36) / 2);
}

TEST(FlagsMensagem, DecodingOrder)
{
    // The button code is what remains once the other parts are taken out. 0x10341 gives up 0x10000
    // for the front flag, 0x300 for the fourth button's focus and 0x40 for the icon, which leaves
    // 1. In 0x50 the icon takes 0x40 and 0x10 stays in the button code, a value with no buttons.
    const struct {
        int flags;
        int botoes, icone, foco;
        bool frente;
    } casos[] = {
        {0, 0, 0, 1, false},        {4, 4, 0, 1, false},          {0x104, 4, 0, 2, false},
        {0x224, 4, 0x20, 3, false}, {0x10341, 1, 0x40, 4, true},  {0x33, 3, 0x30, 1, false},
        {9, 9, 0, 1, false},        {0x50, 0x10, 0x40, 1, false},
    };
    for (const auto &c : casos) {
        const TFlagsDecodificadas d = DecodificarFlags(c.flags);
        EXPECT_EQ(d.Botoes, c.botoes) << c.flags;
        EXPECT_EQ(d.Icone, c.icone) << c.flags;
        EXPECT_EQ(d.Foco, c.foco) << c.flags;
        EXPECT_EQ(d.Frente, c.frente) << c.flags;
    }
    // The list order is the left-to-right order of the buttons and also the order the focus number
    // counts in. A code outside 0 to 5 gives an empty list.
    EXPECT_EQ(BotoesDoCodigo(3), QList<TTipoBotao>({TTipoBotao::Sim, TTipoBotao::Nao, TTipoBotao::Cancela}));
    EXPECT_EQ(BotoesDoCodigo(2),
              QList<TTipoBotao>({TTipoBotao::Aborta, TTipoBotao::Repete, TTipoBotao::Ignora}));
    EXPECT_TRUE(BotoesDoCodigo(6).isEmpty());
    EXPECT_TRUE(BotoesDoCodigo(-1).isEmpty());
}

TEST(TextoMensagem, PiecesAreTrimmedAndJoinedWithCrLf)
{
    // The text is split at each ¤ and its pieces are trimmed. An empty piece is kept, so two marks
    // in a row give a blank line. A text without a mark comes back untouched, outer blanks
    // included.
    EXPECT_EQ(PrepararTextoMensagem(QStringLiteral("  Sair ¤  agora  ")), QStringLiteral("Sair\r\nagora"));
    EXPECT_EQ(PrepararTextoMensagem(QStringLiteral("a¤¤b")), QStringLiteral("a\r\n\r\nb"));
    EXPECT_EQ(PrepararTextoMensagem(QStringLiteral("  sem marca  ")), QStringLiteral("  sem marca  "));
}

TEST_F(Mensagem, YesNoAnswersAndEscape)
{
    // With only Yes and No there is no Cancel to fall back on, so Esc answers No.
    const struct {
        const char *acao;
        int esperado;
    } casos[] = {{"btnSim", IdSim}, {"btnNao", IdNao}, {"Esc", IdNao}};
    for (const auto &c : casos) {
        bool visto = false;
        aoAbrirDialogo([&](QWidget *dlg) {
            ASSERT_NE(dlg, nullptr);
            QPushButton *sim = botao(dlg, "btnSim");
            QPushButton *nao = botao(dlg, "btnNao");
            ASSERT_TRUE(sim && nao);
            visto = true;
            EXPECT_EQ(dlg->findChildren<QPushButton *>().size(), 2);
            EXPECT_LT(sim->x(), nao->x());
            EXPECT_EQ(sim->text(), QStringLiteral("&Sim"));
            EXPECT_EQ(nao->text(), QStringLiteral("&Não"));
            EXPECT_EQ(sim->size(), QSize(200, 40));
            EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Confirmação"));
            EXPECT_TRUE(dlg->windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_FALSE(dlg->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_EQ(dlg->windowModality(), Qt::ApplicationModal);
            if (qstrcmp(c.acao, "Esc") == 0)
                tecla(dlg, Qt::Key_Escape);
            else
                botao(dlg, c.acao)->click();
        });
        EXPECT_EQ(ExibeMensagem(QStringLiteral("Sair do aplicativo?"), QStringLiteral("Confirmação"),
                                MB_YESNO, FFigura),
                  c.esperado)
            << c.acao;
        // The checks in the action prove nothing if it never ran or left early at an assertion, so
        // the flag shows that it got as far as finding both buttons.
        EXPECT_TRUE(visto);
        EXPECT_EQ(janelaChamada("dlgMensagem"), nullptr); // destroyed before returning
    }
}

TEST_F(Mensagem, OkButtonHasItsGlyphAndNoTextAndIgnoresEscAndClose)
{
    bool ficouAberto = false;
    aoAbrirDialogo([&](QWidget *dlg) {
        ASSERT_NE(dlg, nullptr);
        QPushButton *ok = botao(dlg, "btnOk");
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->text().isEmpty());
        EXPECT_FALSE(ok->icon().isNull());
        EXPECT_EQ(ok->accessibleName(), "OK") << "a glyph alone still says what it answers";
        tecla(dlg, Qt::Key_Escape);
        dlg->close();
        // Lets any event that Esc or close() left in the queue arrive before the visibility is
        // read; otherwise a dialog about to close could still look open.
        QApplication::processEvents();
        ficouAberto = dlg->isVisible();
        ok->click();
    });
    EXPECT_EQ(ExibeMensagem(QStringLiteral("Campo de pesquisa em branco"), QStringLiteral("Informação"),
                            MB_OK, FFigura),
              IdOk);
    EXPECT_TRUE(ficouAberto);
}

TEST_F(Mensagem, EveryButtonSetGivesItsResults)
{
    // Esc answers Cancel wherever the set has that button. The last row adds an icon flag, which
    // must not change the button set or the result.
    const struct {
        int flags;
        const char *botao;
        int esperado;
    } casos[] = {
        {MB_OKCANCEL, "btnCancela", IdCancela},       {MB_ABORTRETRYIGNORE, "btnAborta", IdAborta},
        {MB_ABORTRETRYIGNORE, "btnRepete", IdRepete}, {MB_ABORTRETRYIGNORE, "btnIgnora", IdIgnora},
        {MB_YESNOCANCEL, "Esc", IdCancela},           {MB_RETRYCANCEL, "btnRepete", IdRepete},
        {MB_RETRYCANCEL, "Esc", IdCancela},           {MB_OKCANCEL | MB_ICONWARNING, "btnOk", IdOk},
    };
    for (const auto &c : casos) {
        aoAbrirDialogo([&](QWidget *dlg) {
            ASSERT_NE(dlg, nullptr);
            for (QPushButton *b : dlg->findChildren<QPushButton *>())
                EXPECT_FALSE(b->icon().isNull()) << qPrintable(b->objectName());
            if (qstrcmp(c.botao, "Esc") == 0)
                tecla(dlg, Qt::Key_Escape);
            else if (QPushButton *b = botao(dlg, c.botao))
                b->click();
        });
        EXPECT_EQ(ExibeMensagem(QStringLiteral("Texto"), QStringLiteral("T"), c.flags, QString()), c.esperado)
            << c.flags << " " << c.botao;
    }
}

TEST_F(Mensagem, InitialFocusFollowsTheFlags)
{
    // The last row asks for the third of two buttons, and the focus falls back to the first.
    const struct {
        int flags;
        const char *focado;
    } casos[] = {{MB_YESNO, "btnSim"},
                 {MB_YESNO | MB_DEFBUTTON2, "btnNao"},
                 {MB_YESNOCANCEL | MB_DEFBUTTON3, "btnCancela"},
                 {MB_YESNO | MB_DEFBUTTON3, "btnSim"}};
    for (const auto &c : casos) {
        QString focado;
        aoAbrirDialogo([&](QWidget *dlg) {
            ASSERT_NE(dlg, nullptr);
            QApplication::processEvents();
            if (dlg->focusWidget())
                focado = dlg->focusWidget()->objectName();
            // Enter presses the focused button
            tecla(dlg, Qt::Key_Return);
        });
        const int r = ExibeMensagem(QStringLiteral("Texto"), QString(), c.flags, FFigura);
        EXPECT_EQ(focado, QLatin1String(c.focado)) << c.flags;
        EXPECT_EQ(r, ResultadoDoBotao(c.focado == QLatin1String("btnSim")   ? TTipoBotao::Sim
                                      : c.focado == QLatin1String("btnNao") ? TTipoBotao::Nao
                                                                            : TTipoBotao::Cancela))
            << c.flags;
    }
}

TEST_F(Mensagem, LayoutOfTheShownDialog)
{
    QRect figura, texto, ok;
    QString linhas;
    aoAbrirDialogo([&](QWidget *dlg) {
        ASSERT_NE(dlg, nullptr);
        auto *img = dlg->findChild<QLabel *>(QStringLiteral("imgMensagem"));
        auto *lbl = dlg->findChild<QLabel *>(QStringLiteral("lblTexto"));
        ASSERT_TRUE(img && lbl);
        // Geometry and text are copied here because the dialog no longer exists once ExibeMensagem
        // returns.
        figura = img->geometry();
        texto = lbl->geometry();
        linhas = lbl->text();
        ok = botao(dlg, "btnOk")->geometry();
        EXPECT_EQ(lbl->font().family(), QStringLiteral("Arial"));
        EXPECT_GE(dlg->width(), texto.right());
        EXPECT_GE(dlg->height(), ok.bottom() + 12);
        botao(dlg, "btnOk")->click();
    });
    ExibeMensagem(QStringLiteral("  Primeira linha ¤   segunda  "), QStringLiteral("Informação"), MB_OK,
                  FFigura);
    EXPECT_EQ(figura, QRect(26, 26, 48, 48));
    EXPECT_EQ(texto.left(), 98);
    // PrepararTextoMensagem joins the pieces with CR LF, but the label holds a bare line feed.
    EXPECT_EQ(linhas, QStringLiteral("Primeira linha\nsegunda"));
    EXPECT_EQ(ok.size(), QSize(200, 40));
    EXPECT_GT(ok.top(), texto.bottom());
}

TEST_F(Mensagem, CodesAboveFiveShowNothing)
{
    bool apareceu = false;
    // If either call opened a dialog, its event loop would fire this timer and find it on screen.
    // When none opens, the processEvents below fires it instead, so the check runs in both cases.
    QTimer::singleShot(0, gContexto.get(), [&] { apareceu = janelaChamada("dlgMensagem") != nullptr; });
    EXPECT_EQ(ExibeMensagem(QStringLiteral("x"), QStringLiteral("y"), 9, FFigura), 0);
    EXPECT_EQ(ExibeMensagem(QStringLiteral("x"), QStringLiteral("y"), 0x50, QString()), 0);
    QApplication::processEvents();
    EXPECT_FALSE(apareceu);
}

// The picture only adorns the message: one that cannot be read, or is no regular file (a pipe
// would block the reading for good), leaves the message shown without it.
TEST_F(Mensagem, AMissingOrDamagedPictureLeavesTheMessageWithoutIt)
{
    const QString lixo = FDir.filePath(QStringLiteral("lixo.bmp"));
    QFile f(lixo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto nao e uma imagem");
    f.close();
    const QString cano = FDir.filePath(QStringLiteral("cano.bmp"));
    ASSERT_EQ(mkfifo(QFile::encodeName(cano).constData(), 0600), 0);
    const QString pasta = FDir.filePath(QStringLiteral("pasta.bmp"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    for (const QString &arquivo : {lixo, FDir.filePath(QStringLiteral("falta.bmp")), cano, pasta}) {
        // Starts as true, so an action that never looked at the dialog fails the test instead of
        // passing it.
        bool comFigura = true;
        QString texto;
        aoAbrirDialogo([&](QWidget *dlg) {
            ASSERT_NE(dlg, nullptr);
            comFigura = dlg->findChild<QLabel *>(QStringLiteral("imgMensagem")) != nullptr;
            if (auto *lbl = dlg->findChild<QLabel *>(QStringLiteral("lblTexto")))
                texto = lbl->text();
            botao(dlg, "btnOk")->click();
        });
        EXPECT_EQ(ExibeMensagem(QStringLiteral("Campo de pesquisa em branco"), QStringLiteral("Info"), MB_OK,
                                arquivo),
                  IdOk)
            << arquivo.toStdString();
        EXPECT_FALSE(comFigura) << arquivo.toStdString();
        EXPECT_EQ(texto, QStringLiteral("Campo de pesquisa em branco")) << arquivo.toStdString();
    }
}

// Messages quote stored values: markup in them is shown as it is and loads nothing.
TEST_F(Mensagem, MarkupInTheTextIsShownAsPlainText)
{
    // FFigura is a picture that exists, so a label that read the text as markup would have
    // something to load. The text holds no ¤ and must therefore arrive unchanged.
    const QString texto = QStringLiteral("Valor inválido: <img src=\"%1\"> <b>x</b>").arg(FFigura);
    Qt::TextFormat formato = Qt::RichText;
    QString visto;
    aoAbrirDialogo([&](QWidget *dlg) {
        ASSERT_NE(dlg, nullptr);
        auto *lbl = dlg->findChild<QLabel *>(QStringLiteral("lblTexto"));
        ASSERT_NE(lbl, nullptr);
        formato = lbl->textFormat();
        visto = lbl->text();
        botao(dlg, "btnOk")->click();
    });
    ExibeMensagem(texto, QStringLiteral("Erro"), MB_OK, QString());
    EXPECT_EQ(formato, Qt::PlainText);
    EXPECT_EQ(visto, texto);
}

TEST_F(Mensagem, StatusWindowShowsOnceAndCloses)
{
    ContaPinturas contador;
    qApp->installEventFilter(&contador);
    EXPECT_FALSE(FechaStatus());
    ASSERT_TRUE(
        ExibeStatus(QStringLiteral("Carregando lista de falhas. Aguarde!!!"), QStringLiteral("Falhas")));
    QWidget *status = janelaChamada("dlgStatus");
    ASSERT_NE(status, nullptr); // visible on return, before any event loop runs
    EXPECT_EQ(status->windowModality(), Qt::ApplicationModal); // the user's taps wait with the load
    // The caller's long work comes from the event loop, behind the drawn window.
    bool seguiu = false;
    int pinturasAoSeguir = 0;
    QObject dono;
    AposExibirStatus(&dono, [&] {
        seguiu = true;
        // The paint count is taken at the moment the deferred work starts, because later paints
        // would not show that the window was drawn before it.
        pinturasAoSeguir = contador.pinturas;
    });
    EXPECT_FALSE(seguiu);
    ASSERT_TRUE(esperar([&] { return seguiu; }, 5000));
    qApp->removeEventFilter(&contador);
    EXPECT_GT(pinturasAoSeguir, 0);
    auto *lbl = status->findChild<QLabel *>();
    ASSERT_NE(lbl, nullptr);
    EXPECT_EQ(lbl->pos(), QPoint(20, 20));
    EXPECT_EQ(status->size(), QSize(lbl->width() + 40, lbl->height() + 40));
    EXPECT_EQ(status->windowTitle(), QStringLiteral("Falhas"));

    // While a status window is open a second call returns false and changes neither its text nor
    // its title. Only after FechaStatus can a new one be shown.
    EXPECT_FALSE(ExibeStatus(QStringLiteral("outro"), QStringLiteral("outro")));
    EXPECT_EQ(janelaChamada("dlgStatus"), status);
    EXPECT_EQ(lbl->text(), QStringLiteral("Carregando lista de falhas. Aguarde!!!"));
    EXPECT_EQ(status->windowTitle(), QStringLiteral("Falhas"));

    EXPECT_TRUE(FechaStatus());
    EXPECT_EQ(janelaChamada("dlgStatus"), nullptr);
    EXPECT_FALSE(FechaStatus());
    EXPECT_TRUE(ExibeStatus(QStringLiteral("de novo"), QString()));
    EXPECT_TRUE(FechaStatus());
}
} // namespace

namespace
{
TEST_F(Mensagem, ActiveWindowGivesTitleOwnerAndStatusColour)
{
    QWidget principal;
    principal.setWindowTitle(QStringLiteral("Selecionador"));
    QPalette paleta = principal.palette();
    paleta.setColor(QPalette::Window, QColor(10, 20, 30));
    principal.setPalette(paleta);
    principal.setGeometry(100, 100, 600, 400);
    principal.show();
    QApplication::setActiveWindow(&principal);
    QApplication::processEvents();
    // The rest of the test needs principal to be the active window, since an empty title, the
    // owner and the status colour are all taken from it.
    ASSERT_EQ(QApplication::activeWindow(), &principal);

    QString titulo;
    QWidget *dono = nullptr;
    aoAbrirDialogo([&](QWidget *dlg) {
        ASSERT_NE(dlg, nullptr);
        titulo = dlg->windowTitle();
        dono = dlg->parentWidget();
        botao(dlg, "btnOk")->click();
    });
    EXPECT_EQ(ExibeMensagem(QStringLiteral("x"), QString(), MB_OK, FFigura), IdOk);
    EXPECT_EQ(titulo, QStringLiteral("Selecionador"));
    EXPECT_EQ(dono, &principal);

    // The message dialog was a window of its own and may have moved the activation, so principal
    // is made active again before the status window looks for it.
    QApplication::setActiveWindow(&principal);
    ASSERT_TRUE(ExibeStatus(QStringLiteral("Aguarde"), QString()));
    QWidget *status = janelaChamada("dlgStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->windowTitle(), QStringLiteral("Selecionador"));
    EXPECT_EQ(status->palette().color(QPalette::Window), QColor(10, 20, 30));
    // Centring works in whole pixels, so the two centres may differ by a pixel each way.
    EXPECT_LE((status->frameGeometry().center() - principal.frameGeometry().center()).manhattanLength(), 2);
    EXPECT_TRUE(FechaStatus());
}
// The error box an action opens, closed as soon as it shows; empty text when none opened.
struct CaixaVista {
    QString texto;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QFont fonte;
};
// Runs an action that may block in a modal error box while a local timer waits for that box,
// copies what it shows and closes it. If no box opens, the action simply returns, the timer dies
// with the function and the result keeps its empty text and NoIcon.
CaixaVista caixaDe(const std::function<void()> &acao)
{
    CaixaVista vista;
    QTimer tique;
    int tentativas = 0;
    QObject::connect(&tique, &QTimer::timeout, &tique, [&] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caixa && ++tentativas < 300)
            return;
        tique.stop();
        if (caixa) {
            vista = {caixa->text(), caixa->icon(), caixa->font()};
            caixa->done(QMessageBox::Ok);
        }
    });
    tique.start(10);
    acao();
    return vista;
}

// Linking the widgets part makes the toolkit's error box the default way to report.
TEST(CaixasPadrao, ErrorsAndTheZerosEsqReportShowAnErrorBox)
{
    const CaixaVista erro = caixaDe([] { TratadorErros::Mostrar(QStringLiteral("no such table: FALHAS")); });
    EXPECT_EQ(erro.texto, QStringLiteral("no such table: FALHAS"));
    EXPECT_EQ(erro.icone, QMessageBox::Critical);

    QString zeros;
    const CaixaVista aviso = caixaDe([&] { zeros = ZerosEsq(QStringLiteral("x1"), 3); });
    // A text that is not a whole number gives as many zeros as the width asked for, here 3,
    // besides the error box.
    EXPECT_EQ(zeros, QStringLiteral("000"));
    EXPECT_EQ(aviso.texto, QStringLiteral("O número enviado para a função ZerosEsq não é inteiro"));
    EXPECT_EQ(aviso.icone, QMessageBox::Critical);
    EXPECT_EQ(aviso.fonte.family(), QStringLiteral("Arial"));
    EXPECT_EQ(aviso.fonte.pointSize(), 12);
    EXPECT_TRUE(aviso.fonte.bold());
}
} // namespace
