#include <cstring>
#include <gtest/gtest.h>

// A program runs on the application class of the most that it links: widgets, Gui or Core only.
#if __has_include(<QApplication>)
#include <QApplication>
using AplicacaoBase = QApplication;
#define KIRO_TESTE_JANELAS 1
#elif __has_include(<QGuiApplication>)
#include <QGuiApplication>
using AplicacaoBase = QGuiApplication;
#define KIRO_TESTE_JANELAS 1
#else
#include <QCoreApplication>
using AplicacaoBase = QCoreApplication;
#define KIRO_TESTE_JANELAS 0
#endif

// KIRO_TESTE_NIVEL says what the test program links: 0 nothing of the player, 1 the player,
// 2 the whole application with its top-level error handler.
#if KIRO_TESTE_NIVEL >= 2
#include "app/KiroApplication.h"
using AplicacaoTeste = KiroApplication;
#else
using AplicacaoTeste = AplicacaoBase;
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
#if KIRO_TESTE_JANELAS
    AplicacaoTeste::setQuitOnLastWindowClosed(false); // tests close main windows on purpose
#endif
    return RUN_ALL_TESTS();
}
