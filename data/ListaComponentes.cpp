/*
 * Loads the components of one group into a list, sorted by type and then by title. The sorting is
 * done by the database, and the rows are copied in the order they arrive.
 */
#include "data/ListaComponentes.h"

#include "data/TvBdDiag.h"

SqlLigado SqlComponentes(int idGrupoComponentes)
{
    return {"SELECT * FROM COMPONENTES WHERE ID_GRUPO_COMPONENTES = ? ORDER BY TIPO_COMPONENTE, "
            "TITULO_COMPONENTE",
            {idGrupoComponentes}};
}

TListaComponentes LerComponentes(TQuery &q, int idGrupoComponentes)
{
    ExecutaSql(&q, SqlComponentes(idGrupoComponentes));
    // The list gets its full size here and is then filled by index, so RecordCount has to equal
    // the number of rows the loop visits.
    TListaComponentes lista(q.RecordCount());
    size_t i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i) {
        TComponente &c = lista[i];
        c.Titulo = q.FieldByName("TITULO_COMPONENTE").AsString();
        c.Texto = q.FieldByName("TEXTO_COMPONENTE").AsString();
        c.Imagem = q.FieldByName("ARQUIVO_IMAGEM_COMPONENTE").AsString();
        c.Video = q.FieldByName("ARQUIVO_VIDEO_COMPONENTE").AsString();
        c.Texto_Video = q.FieldByName("TEXTO_VIDEO").AsString();
        c.Sinal = q.FieldByName("ARQUIVO_SINAL_COMPONENTE").AsString();
        c.Imagem_Verif = q.FieldByName("ARQUIVO_VERIF_COMPONENTE").AsString();
        c.Texto_Verif = q.FieldByName("TEXTO_VERIF_COMPONENTE").AsString();
        c.Tipo = TipoComponenteDeCodigo(q.FieldByName("TIPO_COMPONENTE").AsString());
    }
    q.Close();
    return lista;
}
