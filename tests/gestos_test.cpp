// Touch gestures on the diagrams: the recognition without a screen, then real touch sequences on
// the wiring viewer and the detail viewer against what their buttons do.
#include <QApplication>
#include <QLayout>
#include <QTest>
#include <gtest/gtest.h>

#include "player/TSwfPlayer.h"
#include "support/Globais.h"
#include "support/TBotaoImagem.h"
#include "tests/PrincipalFalso.h"
#include "tests/TestSupport.h"
#include "viewers/GestosDiagrama.h"
#include "viewers/TfrmEsquemaDesc.h"
#include "viewers/TfrmEsquemaEletrico.h"

using namespace GestosDiagrama;

namespace
{
// A finger path: the fingers down at each moment (x positions on one line), a step apart in time.
struct Trilha {
    // The outer list holds moments, the inner one a position for each finger. A finger's index
    // serves as its id, so it must keep its place from moment to moment.
    std::vector<std::vector<double>> passos;
    qint64 msPorPasso;
};

// Plays one path from first touch to lifting and returns the gestures in the order given. The
// clock is the caller's and moves on, so that several paths on the same recogniser have real
// pauses between them, as double taps need. The fingers lift one step after the last position.
std::vector<Gesto> reconhecer(Reconhecedor &r, const Trilha &t, qint64 &ms)
{
    std::vector<Gesto> todos;
    for (const auto &dedos : t.passos) {
        std::vector<Ponto> ativos;
        for (int i = 0; i < int(dedos.size()); ++i)
            ativos.push_back({i, QPointF(dedos[i], 300)});
        for (Gesto g : r.atualizar(ativos, ms))
            todos.push_back(g);
        ms += t.msPorPasso;
    }
    for (Gesto g : r.terminar(ms))
        todos.push_back(g);
    return todos;
}

// Eleven moments around a fixed middle of 500: from 100 to 200 apart, the fingers go from 450 and
// 550 to 400 and 600.
Trilha pinca(double de, double ate)
{
    Trilha t{{}, 20};
    for (int k = 0; k <= 10; ++k) {
        const double d = de + (ate - de) * k / 10;
        t.passos.push_back({500 - d / 2, 500 + d / 2});
    }
    return t;
}

// Six moments, five gaps: 200 ms gives steps of 40 and the finger lifts at 240.
Trilha arrasto(double de, double ate, qint64 msTotal)
{
    Trilha t{{}, msTotal / 5};
    for (int k = 0; k <= 5; ++k)
        t.passos.push_back({de + (ate - de) * k / 5});
    return t;
}

// The finger slips 2 pixels and lifts after 80 ms, so a tap has to tolerate a little movement.
const Trilha Toque{{{400}, {402}}, 40};
} // namespace

TEST(Reconhecedor, PinchSwipeAndTapsGiveTheirGestures)
{
    using G = Gesto;
    // A step is a ratio of 1.25. Doubling the distance passes 1.25 cubed, about 1.95, but not the
    // fourth power, 2.44, hence three steps; 200 to 220 is only 1.1 and gives none. The third of
    // three taps must not pair with the second, which is already used up, nor may a lifted pinch
    // count as a first tap.
    const struct {
        const char *caso;
        std::vector<Trilha> trilhas; // one after the other, a short pause between
        std::vector<Gesto> esperado;
    } casos[] = {
        {"fingers twice as far apart: three steps of a quarter",
         {pinca(100, 200)},
         {G::ZoomMais, G::ZoomMais, G::ZoomMais}},
        {"fingers halfway together: three steps back",
         {pinca(200, 100)},
         {G::ZoomMenos, G::ZoomMenos, G::ZoomMenos}},
        {"fingers barely moving", {pinca(200, 220)}, {}},
        {"a quick swipe to the left shows the next", {arrasto(700, 400, 200)}, {G::Proximo}},
        {"to the right the previous", {arrasto(300, 600, 200)}, {G::Anterior}},
        {"a slow drag is no swipe", {arrasto(700, 400, 2000)}, {}},
        {"a short drag is no swipe", {arrasto(500, 450, 100)}, {}},
        {"a single tap is left to the content", {Toque}, {}},
        {"a double tap centres", {Toque, Toque}, {G::Centralizar}},
        {"three taps centre once", {Toque, Toque, Toque}, {G::Centralizar}},
        {"a tap after a pinch is a single tap",
         {pinca(100, 200), Toque},
         {G::ZoomMais, G::ZoomMais, G::ZoomMais}},
    };
    for (const auto &c : casos) {
        // A new recogniser for each case, because it remembers earlier taps. Within a case it is
        // kept, with 100 ms added between paths.
        Reconhecedor r;
        qint64 ms = 1000;
        std::vector<Gesto> obtido;
        for (const Trilha &t : c.trilhas) {
            for (Gesto g : reconhecer(r, t, ms))
                obtido.push_back(g);
            ms += 100;
        }
        EXPECT_EQ(obtido, c.esperado) << c.caso;
    }

    // Taps far apart in place or in time are two single taps.
    Reconhecedor r;
    qint64 ms = 0;
    reconhecer(r, Toque, ms);
    // One millisecond past the interval, so the next tap is too late to pair and becomes a first
    // tap itself.
    ms += IntervaloDuploToqueMs + 1;
    EXPECT_TRUE(reconhecer(r, Toque, ms).empty());
    ms += 100;
    // Soon enough after the previous tap but twice the radius away, so only the distance can keep
    // the two from pairing.
    const Trilha longe{{{400 + 2 * RaioDuploToque}}, 40};
    EXPECT_TRUE(reconhecer(r, longe, ms).empty());
    // A cancelled touch recognises nothing.
    r.atualizar({{0, QPointF(100, 100)}}, ms);
    EXPECT_TRUE(r.terminar(ms + 10, true).empty());
}

namespace
{
// Stands in for the engine's view: takes the touches it is given, as the web view does.
class ConteudoFalso : public QWidget
{
public:
    // Without this attribute Qt does not deliver touch events to the widget.
    ConteudoFalso() { setAttribute(Qt::WA_AcceptTouchEvents); }
    int inicios = 0, fins = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::TouchBegin)
            ++inicios;
        if (e->type() == QEvent::TouchEnd)
            ++fins;
        if (e->type() == QEvent::TouchBegin || e->type() == QEvent::TouchUpdate ||
            e->type() == QEvent::TouchEnd) {
            // The widget that accepts the beginning also gets the updates and the end. As this one
            // takes them, the gestures have to be recognised without relying on events it leaves
            // over.
            e->accept();
            return true;
        }
        return QWidget::event(e);
    }
};

class Gestos : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        TSwfPlayer::desligarMotor(true);
        tela = QTest::createTouchDevice();
    }
    // Two equal forms: tocado receives the gestures and clicado the matching button clicks, so
    // their results can be compared without fixing numbers here. Only tocado is shown, since
    // click() also works on a hidden button.
    void SetUp() override
    {
        for (auto *f : {&tocado, &clicado}) {
            *f = new TfrmEsquemaEletrico(principal, nullptr);
            (*f)->resize(800, 600);
            (*f)->CarregaEsquemas(
                {"swf/00003/00023/a.swf", "swf/00003/00023/b.swf", "swf/00003/00023/c.swf"});
            (*f)->LerSwf(0);
        }
        tocado->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tocado));
    }
    void TearDown() override
    {
        delete tocado;
        delete clicado;
    }
    static TSwfPlayer *player(QWidget *w) { return w->findChild<TSwfPlayer *>(); }
    TrocaPastaInstalacao instalacao{"/inst/"};
    static void pincar(QWidget *w, int de, int ate)
    {
        const QPoint c = w->rect().center();
        auto lado = [](int d) { return QPoint(d / 2, 0); };
        // A touch sequence is sent when its temporary is destroyed, at the end of the statement.
        // Both fingers must therefore stay in one statement, or they would arrive as separate
        // one-finger events.
        QTest::touchEvent(w, tela).press(0, c - lado(de)).press(1, c + lado(de));
        for (int k = 1; k <= 10; ++k) {
            const int d = de + (ate - de) * k / 10;
            QTest::touchEvent(w, tela).move(0, c - lado(d)).move(1, c + lado(d));
        }
        QTest::touchEvent(w, tela).release(0, c - lado(ate)).release(1, c + lado(ate));
    }
    // The path is centred on the widget: 300 runs from 150 left of the centre to 150 right of it
    // in moves of 60, and a negative value runs the other way.
    static void deslizar(QWidget *w, int dx)
    {
        const QPoint c = w->rect().center();
        QTest::touchEvent(w, tela).press(0, c - QPoint(dx / 2, 0));
        for (int k = 1; k <= 5; ++k)
            QTest::touchEvent(w, tela).move(0, c - QPoint(dx / 2, 0) + QPoint(dx * k / 5, 0));
        QTest::touchEvent(w, tela).release(0, c + QPoint(dx / 2, 0));
    }
    static void tocar(QWidget *w)
    {
        const QPoint c = w->rect().center();
        QTest::touchEvent(w, tela).press(0, c);
        QTest::touchEvent(w, tela).release(0, c);
    }
    void clicar(const char *botao, int vezes)
    {
        for (int i = 0; i < vezes; ++i)
            clicado->findChild<TBotaoImagem *>(botao)->click();
    }

    static inline QPointingDevice *tela = nullptr;
    PrincipalFalso principal;
    QPointer<TfrmEsquemaEletrico> tocado, clicado;
};
} // namespace

TEST_F(Gestos, PinchOutAndInZoomTheWiringDiagramAsItsButtonsDo)
{
    pincar(player(tocado), 100, 200);
    clicar("smbZoomMais", 3);
    EXPECT_DOUBLE_EQ(player(tocado)->escalaZoom(), player(clicado)->escalaZoom());
    EXPECT_EQ(player(tocado)->teclasPostadas(), player(clicado)->teclasPostadas());
    // Three steps give 1.25 cubed, about 1.95. This also rules out that the forms agree merely
    // because neither zoomed.
    EXPECT_GT(player(tocado)->escalaZoom(), 1.9);

    pincar(player(tocado), 200, 100);
    clicar("smbZoomMenos", 3);
    EXPECT_DOUBLE_EQ(player(tocado)->escalaZoom(), player(clicado)->escalaZoom());
    EXPECT_EQ(player(tocado)->teclasPostadas(), player(clicado)->teclasPostadas());
    // Three keys in and three out; two empty lists would be equal as well.
    EXPECT_EQ(player(tocado)->teclasPostadas().size(), 6);
}

TEST_F(Gestos, ASwipePagesWhereThePagingButtonsAllow)
{
    deslizar(player(tocado), 300); // to the right: there is nothing before the first
    EXPECT_EQ(tocado->indiceAtual(), 0);
    deslizar(player(tocado), -300);
    EXPECT_EQ(tocado->indiceAtual(), 1);
    EXPECT_EQ(player(tocado)->Movie(), "/inst/swf/00003/00023/b.swf");
    deslizar(player(tocado), -300);
    // The index has to stay at 2 instead of wrapping round to the first page.
    deslizar(player(tocado), -300); // already on the last
    EXPECT_EQ(tocado->indiceAtual(), 2);
    deslizar(player(tocado), 300);
    EXPECT_EQ(tocado->indiceAtual(), 1);
}

namespace
{
// A touch panel without a touch driver: the finger arrives as the left mouse button.
void moverMouse(QWidget *w, QPoint p)
{
    // A move has no button of its own but must carry the left one as held, or it would be hovering
    // instead of a drag.
    QMouseEvent m(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&m);
    QApplication::sendEvent(w, &m);
}
// The mouse counterpart of deslizar, with the same start, five moves and end.
void deslizarMouse(QWidget *w, int dx)
{
    const QPoint c = w->rect().center(), de = c - QPoint(dx / 2, 0);
    QTest::mousePress(w, Qt::LeftButton, {}, de);
    for (int k = 1; k <= 5; ++k)
        moverMouse(w, de + QPoint(dx * k / 5, 0));
    QTest::mouseRelease(w, Qt::LeftButton, {}, c + QPoint(dx / 2, 0));
}
// As the window system gives a double click: a click, then a press, the double click, a release.
void duploClique(QWidget *w, QPoint p, Qt::MouseButton botao)
{
    QTest::mouseClick(w, botao, {}, p);
    QTest::mousePress(w, botao, {}, p);
    QMouseEvent duplo(QEvent::MouseButtonDblClick, p, w->mapToGlobal(p), botao, botao, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&duplo);
    QApplication::sendEvent(w, &duplo);
    QTest::mouseRelease(w, botao, {}, p);
}
} // namespace

TEST_F(Gestos, ASwipeAndADoubleTapWorkFromTheMouseToo)
{
    deslizarMouse(player(tocado), -300);
    EXPECT_EQ(tocado->indiceAtual(), 1);
    deslizarMouse(player(tocado), 300);
    EXPECT_EQ(tocado->indiceAtual(), 0);
    deslizarMouse(player(tocado), 300); // nothing before the first
    EXPECT_EQ(tocado->indiceAtual(), 0);
    // Paging must not post keys to the diagram.
    EXPECT_TRUE(player(tocado)->teclasPostadas().isEmpty());

    const QPoint c = player(tocado)->rect().center();
    QTest::mouseClick(player(tocado), Qt::LeftButton, {}, c);
    EXPECT_TRUE(player(tocado)->teclasPostadas().isEmpty()) << "a single click is the content's";
    // Waits out the double-tap interval, so the single click above cannot pair with the first
    // click of the sequence below.
    QTest::qWait(IntervaloDuploToqueMs + 50);
    duploClique(player(tocado), c, Qt::LeftButton);
    EXPECT_EQ(player(tocado)->teclasPostadas(), QList<int>({0x62, 0x61})) << "a double click centres";
    // Other buttons are not a finger.
    QTest::qWait(IntervaloDuploToqueMs + 50);
    duploClique(player(tocado), c, Qt::RightButton);
    // Still the two keys from before: the right button added nothing.
    EXPECT_EQ(player(tocado)->teclasPostadas().size(), 2);
    EXPECT_EQ(tocado->indiceAtual(), 0);
}

TEST_F(Gestos, TouchesReachTheContentAndASingleTapIsItsOwn)
{
    // The engine's view comes into the player after the gestures were given to it.
    auto *conteudo = new ConteudoFalso;
    // The layout makes the player the content's parent, so it is destroyed with the form in
    // TearDown.
    player(tocado)->layout()->addWidget(conteudo);
    conteudo->show();
    tocar(conteudo);
    EXPECT_EQ(conteudo->inicios, 1);
    EXPECT_EQ(conteudo->fins, 1);
    EXPECT_TRUE(player(tocado)->teclasPostadas().isEmpty());
    EXPECT_EQ(tocado->indiceAtual(), 0);
    EXPECT_DOUBLE_EQ(player(tocado)->escalaZoom(), 1.0);

    QTest::qWait(IntervaloDuploToqueMs + 50);
    tocar(conteudo);
    tocar(conteudo);
    // One touch from before and two now: recognising a double tap does not withhold either tap
    // from the content.
    EXPECT_EQ(conteudo->inicios, 3);
    EXPECT_EQ(player(tocado)->teclasPostadas(), QList<int>({0x62, 0x61})) << "a double tap centres";

    // 160 / 100 = 1.6 passes 1.25 squared, 1.5625, but not the cube, so two zoom keys are added.
    pincar(conteudo, 100, 160);
    EXPECT_EQ(player(tocado)->teclasPostadas(), QList<int>({0x62, 0x61, 0x6B, 0x6B}));
}

TEST_F(Gestos, TheDetailDiagramZoomsAndCentresByTheKeysOfItsButtons)
{
    TfrmEsquemaDesc desc(principal, nullptr);
    TFalha f;
    f.CodPC = "P0300";
    f.Texto = "Texto";
    f.Imagem = "A.SWF";
    f.Pasta = "swf/00004/00024/";
    // Mostrar has to come before the wait, because the form is not shown anywhere else here.
    desc.Mostrar(f, {});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&desc));
    // 130 / 100 = 1.3 passes one step of 1.25, and the way back, about 0.77, passes one step of
    // 0.8. Each pinch thus posts a single key, and the two taps then add the centring pair.
    pincar(desc.swfImagem, 100, 130);
    pincar(desc.swfImagem, 130, 100);
    tocar(desc.swfImagem);
    tocar(desc.swfImagem);
    EXPECT_EQ(desc.swfImagem->teclasPostadas(), QList<int>({0x6B, 0x6D, 0x62, 0x61}));
}
