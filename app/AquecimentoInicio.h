#pragma once

#include <QString>
#include <QStringList>
#include <future>

class TTrabalhosFundo;

// Work of the start-up that needs nothing of the main window, done on threads of the program's
// owner of background work while the application object and the window are built.

// Whether the window system Qt will open (the -platform argument, else QT_QPA_PLATFORM, else
// X11) connects the program to the accessibility bus, which it reaches through the session bus.
bool PlataformaComAcessibilidade(const QStringList &argumentos, const QString &plataformaAmbiente);

// Before the application object: the session bus connected, which the first window that shows
// text waits for otherwise (Qt's accessibility bridge connects to it then). Nothing is started
// where the window system has no such bridge, nor where the application object will write to
// the environment while it is made (a desktop's start-up id, which it takes out).
void AquecerBarramentoSessao(TTrabalhosFundo &trabalhos, const QStringList &argumentos);

// Before the application object: fontconfig set up (its configuration files and font caches),
// the longest part of filling the font database. Not started where the application object will
// write to the environment while it is made, as above. The future is ready once it is done (at
// once when it is not started).
std::shared_future<void> AquecerFontconfig(TTrabalhosFundo &trabalhos);

// After the application object: the font database filled (the fonts installed, read through
// fontconfig, once its set-up is done), which the first label otherwise waits for. Qt's font
// database is safe to use from any thread; the window's own queries wait for it there.
void AquecerFontes(TTrabalhosFundo &trabalhos, std::shared_future<void> fontconfig);
