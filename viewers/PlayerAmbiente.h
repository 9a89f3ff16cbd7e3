#pragma once

// Settles, before the application object exists, what the SWF player's engine needs.
void prepararAmbientePlayer();
