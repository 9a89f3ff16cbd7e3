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
