#include <QApplication>
#include <cstring>
#include <gtest/gtest.h>

#include "app/KiroApplication.h"

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KiroApplication::prepararAmbiente();
    KiroApplication app(argc, argv);
    KiroApplication::setQuitOnLastWindowClosed(false); // tests close main windows on purpose
    return RUN_ALL_TESTS();
}
