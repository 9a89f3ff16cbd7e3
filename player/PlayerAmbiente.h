#pragma once

#include <QString>
#include <QStringList>

#include "player/PlayerRecursos.h"

// Settles, before the application object exists, what the SWF player's engine needs from it
// (shared GL contexts, the engine's command line). It loads nothing of the engine.
void prepararAmbientePlayer();

// The installation folder the player serves from, with a trailing '/' (see
// definirPastaInstalacao). The engine's files sit in ruffle/, its plugin in plugins/.
QString pastaInstalacaoPlayer();
QString pastaMotorPlayer();

// The folders whose files movies may be loaded from (by default the installation's swf folder).
QStringList pastasPermitidasPlayer();
void definirPastasPermitidas(const QStringList &pastas);
