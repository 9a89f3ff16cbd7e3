// On a real X server a new window is drawn only once the server has exposed it: the status
// window must be on screen and painted before ExibeStatus returns to the caller's long work.
#include <QApplication>
#include <QLabel>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/Mensagem.h"
#include "tests/ContaPinturas.h"
#include "tests/TestSupport.h"

TEST(StatusX11, ExposedAndPaintedBeforeReturning)
{
    QWidget principal;
    principal.setWindowTitle(QStringLiteral("Selecionador"));
    principal.resize(640, 480);
    principal.show();

    ContaPinturas contador;
    qApp->installEventFilter(&contador);
    ASSERT_TRUE(
        ExibeStatus(QStringLiteral("Carregando lista de falhas. Aguarde!!!"), QStringLiteral("Falhas")));
    qApp->removeEventFilter(&contador);

    QWidget *status = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("dlgStatus"))
            status = w;
    ASSERT_NE(status, nullptr);
    ASSERT_NE(status->windowHandle(), nullptr);
    EXPECT_TRUE(status->windowHandle()->isExposed());
    EXPECT_GT(contador.pinturas, 0);
    EXPECT_TRUE(FechaStatus());
}
