#include "app/KiroApplication.h"

int main(int argc, char **argv)
{
    KiroApplication::prepararAmbiente();
    KiroApplication app(argc, argv);
    return 0;
}
