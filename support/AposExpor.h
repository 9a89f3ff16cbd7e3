#pragma once

#include <QObject>
#include <functional>

class QWindow;

// Runs continuar from the event loop once the window is on screen and drawn: on the turn after
// its first expose (at once when it is already exposed or has no window), or after esperaMaximaMs
// on a window system that never shows it. Nothing waits meanwhile; continuar is dropped when
// contexto goes first. An error it raises is shown and stops there.
void AposExpor(QWindow *janela, QObject *contexto, int esperaMaximaMs, std::function<void()> continuar);
