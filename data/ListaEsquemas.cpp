#include "data/ListaEsquemas.h"

#include "data/TvBdDiag.h"
#include "support/ArquivosConteudo.h"

namespace ListaEsquemas
{

namespace
{
const char *const PastaEsquemas = "00003";
}

QString SqlEsquemas(int idGrupoEe)
{
    return "SELECT * FROM ESQUEMA_ELETRICO WHERE CODIGO_GRUPO = " + QString::number(idGrupoEe) +
           " ORDER BY ARQUIVO_ESQ_ELETRICO";
}

TArrayStr LerEsquemas(TQuery &q, int idGrupoEe, const QString &pastaAplicacao)
{
    ExecutaSql(&q, SqlEsquemas(idGrupoEe));
    TArrayStr lista;
    lista.reserve(q.RecordCount());
    for (q.First(); !q.Eof(); q.Next()) {
        const QString arquivo = q.FieldByName("ARQUIVO_ESQ_ELETRICO").AsString();
        const bool existe = !ResolverConteudo(pastaAplicacao, PastaEsquemas, idGrupoEe, arquivo).isEmpty();
        lista << (existe ? CaminhoConteudo(PastaEsquemas, idGrupoEe, arquivo) : QString());
    }
    q.Close();
    return lista;
}

} // namespace ListaEsquemas
