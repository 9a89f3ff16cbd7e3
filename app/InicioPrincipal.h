#pragma once

#include <functional>

class TfrmPrincipal;

enum class TStatusInicio {
    Pronto,
    SemBanco // the database could not be opened; the user has seen why, and the run ends with code 0
};

// The start of the run around the main window's first show: what its first frame shows is set
// before mostrar, the log and the database after it, while the window is already on screen.
TStatusInicio IniciarPrincipal(TfrmPrincipal &janela, const std::function<void()> &mostrar);
