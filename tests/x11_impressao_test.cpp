#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/TrabalhosFundo.h"
#include "tests/TestSupport.h"
#include "viewers/TfrmRpt.h"

// A kiosk X session has no window manager to maximise the preview: it must cover the screen all
// the same.
TEST(PreviaImpressao, CoversTheScreenWithoutAWindowManager)
{
    TTrabalhosFundo trabalhos;
    TfrmRpt rpt(trabalhos);
    QImage captura(1024, 768, QImage::Format_RGB32);
    captura.fill(Qt::darkBlue);
    rpt.setImg(captura);
    rpt.Prepare();
    rpt.Preview();
    ASSERT_TRUE(esperar([&] { return rpt.previa() != nullptr; }, 15000));
    TfrmPrevia *previa = rpt.previa();
    ASSERT_TRUE(esperar([previa] { return previa->windowHandle()->isExposed(); }, 10000));
    const QRect tela = previa->screen()->availableGeometry();
    EXPECT_GE(previa->frameGeometry().width(), tela.width());
    EXPECT_GE(previa->frameGeometry().height(), tela.height());
    previa->close();
}
