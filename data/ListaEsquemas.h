#pragma once

#include <QString>

#include "data/Registros.h"

#include "data/TQuery.h"

// The wiring diagrams of a group, for the wiring-diagram viewer.
namespace ListaEsquemas
{

SqlLigado SqlEsquemas(int idGrupoEe);

// One entry per row, in the order of the file names: the path relative to pastaAplicacao of a
// diagram whose file is there, or an empty entry for one whose file is missing. Runs its
// statement on q and leaves it closed.
TArrayStr LerEsquemas(TQuery &q, int idGrupoEe, const QString &pastaAplicacao);

} // namespace ListaEsquemas
