/*
 * Lists the wiring diagrams of a system's group as paths, joining the group's folder to each row's
 * file name.
 */
#include "data/ListaEsquemas.h"

#include "data/PastasConteudo.h"
#include "data/Selecao.h"
#include "data/TvBdDiag.h"
#include "support/ConteudoMidia.h"

namespace ListaEsquemas
{

SqlLigado SqlEsquemas(int idGrupoEe)
{
    return {"SELECT * FROM ESQUEMA_ELETRICO WHERE CODIGO_GRUPO = ? ORDER BY ARQUIVO_ESQ_ELETRICO",
            {idGrupoEe}};
}

TArrayStr LerEsquemas(TvBdDiag &banco, const TSistemaRec &sistema)
{
    const QString pasta = PastaDoSistema(sistema, "ESQUEMA_ELETRICO");
    TConsulta q(banco, SqlEsquemas(sistema.id_grupo_ee));
    TArrayStr lista;
    while (q.Proxima()) {
        const QString arquivo = q.Texto("ARQUIVO_ESQ_ELETRICO");
        // The empty entry, instead of a skipped row, keeps list positions equal to row positions.
        // No check for the file happens here.
        lista << (NomeSimples(arquivo) ? pasta + arquivo : QString());
    }
    return lista;
}

} // namespace ListaEsquemas
