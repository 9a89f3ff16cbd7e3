#pragma once

#include <QString>
#include <QStringList>

#include "player/PlayerRecursos.h"

// Settles, before the application object exists, what the SWF player's engine needs from it
// (shared GL contexts, the engine's command line). It loads nothing of the engine.
void prepararAmbientePlayer();

// The engine's command line: the environment's own (QTWEBENGINE_CHROMIUM_FLAGS) with ours added,
// each once, our features merged into the environment's lists; --no-sandbox only for root.
QByteArray flagsChromium(const QByteArray &doAmbiente, bool comoRoot);

// The installation folder the player serves from, with a trailing '/' (see
// definirPastaInstalacao). The engine's files sit in ruffle/, its plugin in plugins/.
QString pastaInstalacaoPlayer();
QString pastaMotorPlayer();

// The folders whose files movies may be loaded from (by default the installation's swf folder).
QStringList pastasPermitidasPlayer();
void definirPastasPermitidas(const QStringList &pastas);
