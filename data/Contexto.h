#pragma once

#include <QString>

#include "data/Selecao.h"
#include "data/TvBdDiag.h"

// What one run shares: the user's choice, the one door to the database and the installation
// folder. Made by the program entry before the main window, which hands it to the viewers.
struct TContexto {
    TSelecao selecao;
    TvBdDiag banco;
    // The installation folder with a trailing '/'; set by the start-up before the database opens.
    QString pastaAplicacao;
};
