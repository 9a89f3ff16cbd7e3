// On a real X server a new window is drawn only once the server has exposed it: the long work that
// follows the status window starts only once the window is on screen and painted, and nothing
// waits for that meanwhile.
#include <QApplication>
#include <QLabel>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/Mensagem.h"
#include "support/TJanelaStatus.h"
#include "tests/ContaPinturas.h"
#include "tests/TestSupport.h"

TEST(StatusX11, TheWorkAfterItStartsOnceItIsExposedAndPainted)
{
    QWidget principal;
    principal.setWindowTitle(QStringLiteral("Selecionador"));
    principal.resize(640, 480);
    principal.show();

    ContaPinturas contador;
    qApp->installEventFilter(&contador);
    ASSERT_TRUE(
        ExibeStatus(QStringLiteral("Carregando lista de falhas. Aguarde!!!"), QStringLiteral("Falhas")));
    QWidget *status = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("dlgStatus"))
            status = w;
    ASSERT_NE(status, nullptr);
    ASSERT_NE(status->windowHandle(), nullptr);

    bool seguiu = false, exposta = false;
    int pinturas = 0;
    AposExibirStatus(&principal, [&] {
        seguiu = true;
        exposta = status->windowHandle()->isExposed();
        pinturas = contador.pinturas;
    });
    EXPECT_FALSE(seguiu); // ExibeStatus returned at once; the work comes from the event loop
    ASSERT_TRUE(esperar([&] { return seguiu; }, 5000));
    qApp->removeEventFilter(&contador);
    EXPECT_TRUE(exposta);
    EXPECT_GT(pinturas, 0);
    EXPECT_TRUE(FechaStatus());
}
