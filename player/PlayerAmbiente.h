#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
Q_DECLARE_LOGGING_CATEGORY(lcPlayerTrace)

// The URL scheme through which the player's pages get the engine and the movies.
inline constexpr char EsquemaPlayer[] = "kiro";
inline constexpr char HostPlayer[] = "app";

// Settles, before the application object exists, what the SWF player's engine needs.
void prepararAmbientePlayer();

// The installation folder the player serves from, with a trailing '/': PathAplicacao once set,
// else the installation folder (see definirPastaInstalacao). The engine's files sit in ruffle/.
QString pastaInstalacaoPlayer();
QString pastaMotorPlayer();

// The folders whose files movies may be loaded from (by default the installation's swf folder).
QStringList pastasPermitidasPlayer();
void definirPastasPermitidas(const QStringList &pastas);
