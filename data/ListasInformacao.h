#pragma once

#include <QString>
#include <QStringList>

#include "data/Registros.h"

class TQuery;

// The statements and list building behind the fault, symptom, check and terminal buttons, kept
// apart from the main window so they run without a screen. Lists are sized from the row count
// of their statement and filled in row order.
namespace ListasInformacao
{

QString SqlGruposFalhas(int codigoSistema, int codigoModelo);
QStringList SqlFalhas(int grupoFalhas, int grupoGenerico, int idioma);
QString SqlInfoFalhas(int idGrupoInfo, int codigoFalha);
QString SqlSintomas(int idGrupoSintomas);
QString SqlVerificacoes(int idGrupoVerificacoes);
QString SqlVerificacoesSinais(int idGrupoVerificacoes, int codigoVerificacao);
QString SqlTerminais(int idGrupoTerminais);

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
