#include "data/ListaEsquemas.h"

#include "data/TvBdDiag.h"
#include "support/ConteudoMidia.h"

namespace ListaEsquemas
{

SqlLigado SqlEsquemas(int idGrupoEe)
{
    return {"SELECT * FROM ESQUEMA_ELETRICO WHERE CODIGO_GRUPO = ? ORDER BY ARQUIVO_ESQ_ELETRICO",
            {idGrupoEe}};
}

TArrayStr LerEsquemas(TQuery &q, int idGrupoEe)
{
    ExecutaSql(&q, SqlEsquemas(idGrupoEe));
    TArrayStr lista;
    lista.reserve(q.RecordCount());
    for (q.First(); !q.Eof(); q.Next()) {
        const QString arquivo = q.FieldByName("ARQUIVO_ESQ_ELETRICO").AsString();
        lista << (NomeSimples(arquivo) ? CaminhoConteudo(PastaConteudo::EsquemasEletricos, idGrupoEe, arquivo)
                                       : QString());
    }
    q.Close();
    return lista;
}

} // namespace ListaEsquemas
