#pragma once

#include <QString>

#include "data/Registros.h"

#include "data/TQuery.h"

// The statement and list building behind the components button.
SqlLigado SqlComponentes(int idGrupoComponentes);

// Runs the statement on q and copies every row, in its order, into the list; q is left closed.
TListaComponentes LerComponentes(TQuery &q, int idGrupoComponentes);
