#include <QApplication>
#include <cstring>
#include <gtest/gtest.h>

// KIRO_TESTE_NIVEL says what the test program links: 0 nothing of the player, 1 the player,
// 2 the whole application with its top-level error handler.
#if KIRO_TESTE_NIVEL >= 2
#include "app/KiroApplication.h"
using AplicacaoTeste = KiroApplication;
#else
using AplicacaoTeste = QApplication;
#endif
#if KIRO_TESTE_NIVEL >= 1
#include "player/PlayerAmbiente.h"
#endif

#ifdef KIRO_SANITIZADO
// An exception that leaves an event handler unwinds through Qt's frames, which drop the guard a
// button keeps on itself while it emits clicked(); the top-level handler is built that way.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}
#endif

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#if KIRO_TESTE_NIVEL >= 1
    prepararAmbientePlayer();
#endif
    AplicacaoTeste app(argc, argv);
    AplicacaoTeste::setQuitOnLastWindowClosed(false); // tests close main windows on purpose
    return RUN_ALL_TESTS();
}
