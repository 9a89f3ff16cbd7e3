#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TfrmPrincipal;

enum class TStatusInicio {
    Pronto,
    SemBanco // the database could not be opened; the user has seen why, and the run ends with code 0
};

// The start of the run around the main window's first show: what its first frame shows is set
// before mostrar, the log and the database once that frame is on screen, from the event loop;
// concluido then hears how it went. User input until that frame is on screen is dropped, not
// kept: nothing may reach the database before it is open, and a tap made before the screen shows
// was aimed at nothing the user could see.
void IniciarPrincipal(TfrmPrincipal &janela, const std::function<void()> &mostrar,
                      std::function<void(TStatusInicio)> concluido);

// The logo of the title bar, inside the installation folder.
QString ArquivoLogo(const QString &pastaAplicacao);
// The pictures of the first frame, in the order the window reads them, to be read ahead while it
// is built.
QStringList ImagensPrimeiroQuadro(const QString &pastaAplicacao);
