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

// Whether Mesa would find no folder for its shader cache: it looks in MESA_SHADER_CACHE_DIR or
// MESA_GLSL_CACHE_DIR, then in XDG_CACHE_HOME, then in the account's home from the user database
// (not $HOME), and keeps no cache where that folder cannot be written (nobody's /nonexistent).
// Without the cache every new page compiles the engine's shaders again on the software renderer.
bool mesaSemCacheShaders(const QByteArray &dirMesa, const QByteArray &dirGlsl, const QByteArray &xdgCache,
                         const QString &casaDaConta);

// The installation folder the player serves from, with a trailing '/' (see
// definirPastaInstalacao). The engine's files sit in ruffle/, its plugin in plugins/.
QString pastaInstalacaoPlayer();
QString pastaMotorPlayer();

// The folders whose files movies may be loaded from (by default the installation's swf folder).
QStringList pastasPermitidasPlayer();
void definirPastasPermitidas(const QStringList &pastas);
