// Touch gestures on a diagram in the real engine: the touches land on the engine's own view inside
// the player, and the diagram sees the keys of the zoom buttons.
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include "player/TSwfPlayer.h"
#include "tests/PalcoPlayer.h"
#include "viewers/GestosDiagrama.h"

namespace
{
// Registered while statics are initialised, before the tests run; the framework owns the object
// and deletes it.
const auto *gAmbiente = ::testing::AddGlobalTestEnvironment(new AmbientePlayer);
} // namespace

TEST(GestosNoMotor, TwoFingersOnTheEnginesViewZoomTheDiagramAndATapSendsNoKey)
{
    Palco palco;
    LigarGestos(&palco.player, GestosDiagrama::AcoesDasTeclas(&palco.player));
    palco.carregar(diagrama("GestosDiagrama"));
    ASSERT_TRUE(palco.esperarQuadro());
    QWidget *janela = palco.player.window();
    // Touches are sent to the window, so the player's centre is converted to window coordinates.
    const QPoint c = palco.player.mapTo(janela, palco.player.rect().center());
    QWidget *sob = janela->childAt(c);
    ASSERT_NE(sob, nullptr);
    // Were the player itself the deepest widget here, the touches would not pass through the
    // engine's view.
    ASSERT_NE(sob, &palco.player) << "the engine's view lies under the fingers";
    QPointingDevice *tela = QTest::createTouchDevice();

    QTest::touchEvent(janela, tela).press(0, c);
    QTest::touchEvent(janela, tela).release(0, c);
    // Leaves time for a late key to arrive before its absence is checked.
    QTest::qWait(300);
    EXPECT_TRUE(palco.traces.filter(QRegularExpression("^key ")).isEmpty());

    // Half the distance between the fingers: 80 puts each one 40 pixels from the centre.
    const auto lado = [](int d) { return QPoint(d / 2, 0); };
    QTest::touchEvent(janela, tela).press(0, c - lado(80)).press(1, c + lado(80));
    // Eight steps widen the gap from 80 to 120 pixels, 1.5 times the start, and this must give
    // exactly one key.
    for (int k = 1; k <= 8; ++k)
        QTest::touchEvent(janela, tela).move(0, c - lado(80 + 5 * k)).move(1, c + lado(80 + 5 * k));
    QTest::touchEvent(janela, tela).release(0, c - lado(120)).release(1, c + lado(120));
    ASSERT_TRUE(esperar([&] { return palco.traces.contains("key 107"); }))
        << palco.traces.join('|').toStdString();
    EXPECT_EQ(palco.traces.filter(QRegularExpression("^key ")), QStringList({"key 107"}));
}
