#pragma once

#include <QString>

#include "player/MotorPlayer.h"

// The player's engine is a plugin in the installation's plugins/ folder, loaded on first need
// and kept for the run; the programs that embed the player never link the web engine.

// The engine, loaded now if it was not yet; null when its plugin is missing or broken
// (erroModuloPlayer says why; it is tried once).
IMotorPlayer *motorPlayer();
QString erroModuloPlayer();
QString arquivoModuloPlayer();
// Points the player at another plugin file and forgets an earlier failure (tests).
void definirArquivoModuloPlayer(const QString &arquivo);

// Tells the user, once per run, that movies cannot be shown.
void avisarFalhaModuloPlayer();

// Idle engine pages warmed and ready now; 0 without the engine.
int paginasProntasPlayer();

// What the player holds at the moment: players alive and the engine's share (sessions, pages,
// engine instances, renderers). Diagnostics, and the tests of a cycle that must give it all back.
struct ContagemPlayer {
    int players = 0;
    ContagemMotor motor;
};
ContagemPlayer contagemPlayer();

// The engine's time-outs (tests make them short).
void definirPrazosPlayer(const PrazosMotor &prazos);
