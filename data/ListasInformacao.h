#pragma once

#include <QString>
#include <QStringList>

#include "data/Registros.h"
#include "data/TQuery.h"

// The statements and list building behind the fault, symptom, check and terminal buttons, kept
// apart from the main window so they run without a screen. Lists are sized from the row count
// of their statement and filled in row order.
namespace ListasInformacao
{

// Each statement with its numbers bound; the fault statement's lines are joined by line breaks.
SqlLigado SqlGruposFalhas(int codigoSistema, int codigoModelo);
SqlLigado SqlFalhas(int grupoFalhas, int grupoGenerico, int idioma);
// The fault statement up to its order: the faults of two groups with their titles in a language
// (bound: the two groups, the language). Other look-ups of the same faults extend it.
QStringList LinhasFalhasDosGrupos();
SqlLigado SqlInfoFalhas(int idGrupoInfo, int codigoFalha);
SqlLigado SqlSintomas(int idGrupoSintomas);
SqlLigado SqlVerificacoes(int idGrupoVerificacoes);
SqlLigado SqlVerificacoesSinais(int idGrupoVerificacoes, int codigoVerificacao);
SqlLigado SqlTerminais(int idGrupoTerminais);

struct ParametrosFalhas {
    int codigoSistema = 0;
    int codigoModelo = 0;
    int idGrupoInfo = 0; // id_grupo_info_falhas of the system
    int idioma = 1;      // language code of the translated titles
};

// Main statements run on q, the per-row ones on q2; both are left closed.
TListaFalhas LerFalhas(TQuery &q, TQuery &q2, const ParametrosFalhas &p);
TListaSintomas LerSintomas(TQuery &q, int idGrupoSintomas);
TListaVerificacoes LerVerificacoes(TQuery &q, TQuery &q2, int idGrupoVerificacoes);
TListaTerminais LerTerminais(TQuery &q, int idGrupoTerminais);

} // namespace ListasInformacao
