#pragma once

#include <QString>

#include "data/Consulta.h"
#include "data/Registros.h"

struct TSistemaRec;
class TvBdDiag;

// The statement and list building behind the components button.
SqlLigado SqlComponentes(int idGrupoComponentes);

// Every component of the system's group, in the statement's order.
TListaComponentes LerComponentes(TvBdDiag &banco, const TSistemaRec &sistema);
