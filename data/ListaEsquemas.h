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
// pastaAplicacao of a diagram whose file is there, or an empty entry for one whose file is missing.
TArrayStr LerEsquemas(TvBdDiag &banco, const TSistemaRec &sistema, const QString &pastaAplicacao);

} // namespace ListaEsquemas
