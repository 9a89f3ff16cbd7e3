/*
 * The player's start-up hook has an empty body and changes nothing.
 */
#include "viewers/PlayerAmbiente.h"

void prepararAmbientePlayer() {}
