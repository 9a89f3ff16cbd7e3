#pragma once

#include "data/Sessao.h"
#include "data/TvBdDiag.h"

// What one run shares: the one door to the database and what the user has chosen. Made by the
// program entry before the main window, which hands it to the screen manager; the installation
// folder has its home in support/Globais.
struct TContexto {
    TvBdDiag banco;
    TSessao sessao{banco};
};
