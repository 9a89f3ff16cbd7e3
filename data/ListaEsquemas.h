#pragma once

#include <QString>

#include "data/Registros.h"

#include "data/TQuery.h"

// The wiring diagrams of a group, for the wiring-diagram viewer.
namespace ListaEsquemas
{

SqlLigado SqlEsquemas(int idGrupoEe);

// One entry per row, in the order of the file names: the path relative to the installation folder
// of the diagram's file, there or not (the player marks a missing one on its face), or an empty
// entry for a name that is not a bare file name. Runs its statement on q and leaves it closed.
TArrayStr LerEsquemas(TQuery &q, int idGrupoEe);

} // namespace ListaEsquemas
