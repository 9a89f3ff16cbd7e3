/*
 * Builds the component list of a system: its component group selects the rows, and each row
 * becomes one TComponente. Media columns are copied as bare values next to the folder they lie in,
 * so a reader needs both to form a path.
 */
#include "data/ListaComponentes.h"

#include "data/PastasConteudo.h"
#include "data/Selecao.h"
#include "data/TvBdDiag.h"

SqlLigado SqlComponentes(int idGrupoComponentes)
{
    return {"SELECT * FROM COMPONENTES WHERE ID_GRUPO_COMPONENTES = ? ORDER BY TIPO_COMPONENTE, "
            "TITULO_COMPONENTE",
            {idGrupoComponentes}};
}

TListaComponentes LerComponentes(TvBdDiag &banco, const TSistemaRec &sistema)
{
    // The folder depends on the system alone, so it is worked out once; group 37 gives
    // swf/00002/00037/ for every row.
    const QString pasta = PastaDoSistema(sistema, "COMPONENTES");
    TConsulta q(banco, SqlComponentes(sistema.id_grupo_componentes));
    TListaComponentes lista;
    while (q.Proxima()) {
        TComponente c;
        c.Titulo = q.Texto("TITULO_COMPONENTE");
        c.Texto = q.Texto("TEXTO_COMPONENTE");
        c.Imagem = q.Texto("ARQUIVO_IMAGEM_COMPONENTE");
        c.Video = q.Texto("ARQUIVO_VIDEO_COMPONENTE");
        c.Texto_Video = q.Texto("TEXTO_VIDEO");
        c.Sinal = q.Texto("ARQUIVO_SINAL_COMPONENTE");
        c.Imagem_Verif = q.Texto("ARQUIVO_VERIF_COMPONENTE");
        c.Texto_Verif = q.Texto("TEXTO_VERIF_COMPONENTE");
        // The column holds a code as text, turned into the record's type here.
        c.Tipo = TipoComponenteDeCodigo(q.Texto("TIPO_COMPONENTE"));
        c.Pasta = pasta;
        lista.push_back(std::move(c));
    }
    return lista;
}
