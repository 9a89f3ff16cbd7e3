#pragma once

#include <QString>

#include "data/Consulta.h"
#include "data/Registros.h"

struct TSistemaRec;
class TvBdDiag;

// The wiring diagrams of a group, for the wiring-diagram viewer.
namespace ListaEsquemas
{

SqlLigado SqlEsquemas(int idGrupoEe);

// One entry per row of the system's group, in the order of the file names: the path relative to
// the installation folder of the diagram's file, there or not (the player marks a missing one on
// its face), or an empty entry for a name that is not a bare file name.
TArrayStr LerEsquemas(TvBdDiag &banco, const TSistemaRec &sistema);

} // namespace ListaEsquemas
