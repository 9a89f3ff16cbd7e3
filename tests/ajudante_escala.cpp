// A second process for the scale tests, where the test's own application object is in the way:
// chooses the factor as the program does before its application object, then prints what the
// real one would find in the environment, one a line: QT_SCALE_FACTOR, DESKTOP_STARTUP_ID and
// XDG_ACTIVATION_TOKEN ("-" for a variable not set).
#include <cstdio>

#include "app/EscalaTela.h"

int main(int argc, char **argv)
{
    EscalaTela::Aplicar(argc, argv);
    for (const char *nome : {"QT_SCALE_FACTOR", "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"})
        std::printf("%s\n", qEnvironmentVariableIsSet(nome) ? qgetenv(nome).constData() : "-");
    return 0;
}
