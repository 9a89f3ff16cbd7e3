/*
 * Reads the automakers, models and systems that can be picked and turns them into lists whose
 * positions match the entries shown. Each list starts with two fixed entries, and a database row
 * then adds one entry plus its code or its system record, so one index serves both. The automaker
 * list first needs the company's codes, which become the IN list of its own statement; models then
 * need an automaker code, and systems a model code. Statements share the query passed in, so
 * values are copied out before the next one starts.
 */
#include "data/ListasSelecao.h"

#include "data/TvBdDiag.h"
#include "support/Utilitarios.h"

namespace ListasSelecao
{

QString SqlEmpresaMontadoras()
{
    return "select * from assoc_empresa_montadora where id_empresa = 0";
}

// Writes one question mark per code and binds the codes in the same order: codes 4, 7 and 9 give
// IN (?,?,?). The caller must pass at least one code.
SqlLigado SqlMontadoras(const QVector<int> &codigosMontadoras)
{
    QStringList marcas;
    QList<Valor> valores;
    for (int codigo : codigosMontadoras) {
        marcas << QStringLiteral("?");
        valores << codigo;
    }
    return {"SELECT * FROM MONTADORAS WHERE LIBERADO = 'S' AND CODIGO_MONTADORA IN (" + marcas.join(',') +
                ") ORDER BY NOME_MONTADORA",
            valores};
}

SqlLigado SqlModelos(int codigoMontadora)
{
    return {"SELECT * FROM MODELOS WHERE CODIGO_MONTADORA = ? AND LIBERADO = 'S' ORDER BY NOME_MODELO",
            {codigoMontadora}};
}

// These columns feed both the list entry and LerSistemaRec, so a column dropped here breaks the
// record. LIBERADO carries no table name in the condition and so must exist in just one of the two
// joined tables.
SqlLigado SqlSistemas(int codigoModelo)
{
    const QStringList linhas = {
        "select associacao_modelo_grupos.codigo_modelo, associacao_modelo_grupos.codigo_sistema, "
        "sistemas.nome_sistema, associacao_modelo_grupos.ano_de, associacao_modelo_grupos.ano_ate,",
        "associacao_modelo_grupos.ID_CARACTERISTICA, associacao_modelo_grupos.id_grupo_componentes,",
        "associacao_modelo_grupos.id_grupo_ee, associacao_modelo_grupos.id_grupo_info_falhas, "
        "associacao_modelo_grupos.codigo_grupo_falhas,",
        "associacao_modelo_grupos.id_grupo_sintomas, associacao_modelo_grupos.id_grupo_terminais_sinais,",
        "associacao_modelo_grupos.codigo_grupo_parametros,",
        "associacao_modelo_grupos.codigo_grupo_visualgraph,",
        "associacao_modelo_grupos.codigo_grupo_atuadores,",
        "associacao_modelo_grupos.codigo_grupo_ajustes,",
        "associacao_modelo_grupos.id_grupo_verificacoes,",
        "associacao_modelo_grupos.local_conect,",
        "associacao_modelo_grupos.codigo_modelo_diag, sistemas.liberado, sistemas.sis_em_desenv",
        "from sistemas inner join associacao_modelo_grupos on (sistemas.codigo_sistema = "
        "associacao_modelo_grupos.codigo_sistema)",
        "where associacao_modelo_grupos.codigo_modelo = ?",
        "and LIBERADO = 'S'",
    };
    return {linhas.join('\n'), {codigoModelo}};
}

SqlLigado SqlSistemaDiesel(int codigoSistema)
{
    return {"SELECT * FROM SISTEMAS WHERE CODIGO_SISTEMA = ?", {codigoSistema}};
}

// Blanks around a number are ignored and repeated codes are kept: " 12 ", "x" and "7" give 12 and
// 7.
QVector<int> CodigosMontadoras(const QStringList &valores)
{
    QVector<int> codigos;
    for (const QString &v : valores) {
        bool ok = false;
        const int n = v.trimmed().toInt(&ok);
        if (ok)
            codigos << n;
    }
    return codigos;
}

QVector<int> LerMontadorasDaEmpresa(TQuery &q)
{
    ExecutaSql(&q, SqlEmpresaMontadoras());
    QStringList valores;
    for (q.First(); !q.Eof(); q.Next())
        valores << q.FieldByName("id_montadora").AsString();
    q.Close();
    return CodigosMontadoras(valores);
}

// Two hyphens mark an open end: 1998 and 2005 give (1998 - 2005), 1998 and -- give (1998 ->), --
// and 2005 give (-> - 2005), and -- twice gives (-> ->).
QString FormatarAnos(const QString &anoDe, const QString &anoAte)
{
    QString r = "(";
    r += anoDe == "--" ? QString("->") : anoDe;
    r += anoAte == "--" ? QString(" ->") : " - " + anoAte;
    return r + ')';
}

// The name passes through CortaEmChave before it is upper-cased; the years are added afterwards
// and go through neither step.
QString EntradaSistema(const QString &nome, const QString &anoDe, const QString &anoAte)
{
    return CortaEmChave(nome).toUpper() + ' ' + FormatarAnos(anoDe, anoAte);
}

namespace
{
// All three arrays start with two places, so the first database row lands at index 2 in whichever
// array a loader fills. An array the loader does not fill keeps just these two.
Lista listaVazia(const QString &voltar)
{
    Lista l;
    l.entradas << voltar.toUpper() << QString();
    l.codigos << -1 << -1;
    TSistemaRec fixo;
    fixo.id_sistema = -1;
    l.sistemas << fixo << fixo;
    return l;
}
// The fixed entries, then one per row of sql (none for an empty statement): the name in upper
// case and its code. The query is left closed.
Lista lerNomesECodigos(TQuery &q, const SqlLigado &sql, const char *campoNome, const char *campoCodigo,
                       const QString &voltar)
{
    Lista l = listaVazia(voltar);
    if (!sql.texto.isEmpty()) {
        ExecutaSql(&q, sql);
        for (q.First(); !q.Eof(); q.Next()) {
            l.entradas << q.FieldByName(campoNome).AsString().toUpper();
            l.codigos << q.FieldByName(campoCodigo).AsInteger();
        }
    }
    q.Close();
    return l;
}
} // namespace

Lista LerMontadoras(TQuery &q, const QString &voltar)
{
    const QVector<int> codigos = LerMontadorasDaEmpresa(q);
    // An empty IN list is no valid statement: the list then holds the fixed entries only.
    return lerNomesECodigos(q, codigos.isEmpty() ? SqlLigado() : SqlMontadoras(codigos), "NOME_MONTADORA",
                            "CODIGO_MONTADORA", voltar);
}

Lista LerModelos(TQuery &q, int codigoMontadora, const QString &voltar)
{
    return lerNomesECodigos(q, SqlModelos(codigoMontadora), "NOME_MODELO", "CODIGO_MODELO", voltar);
}

// Reads the current row without moving the cursor. A statement used with it must return all these
// columns: SqlSistemas names them one by one, and the fault code search takes them with a.*.
TSistemaRec LerSistemaRec(const TQuery &q)
{
    TSistemaRec r;
    r.id_sistema = q.FieldByName("CODIGO_SISTEMA").AsInteger();
    r.id_caracteristica = q.FieldByName("ID_CARACTERISTICA").AsInteger();
    r.id_grupo_componentes = q.FieldByName("id_grupo_componentes").AsInteger();
    r.id_grupo_ee = q.FieldByName("id_grupo_ee").AsInteger();
    r.id_grupo_info_falhas = q.FieldByName("id_grupo_info_falhas").AsInteger();
    r.id_grupo_sintomas = q.FieldByName("id_grupo_sintomas").AsInteger();
    r.id_grupo_terminais_sinais = q.FieldByName("id_grupo_terminais_sinais").AsInteger();
    r.id_grupo_verificacoes = q.FieldByName("id_grupo_verificacoes").AsInteger();
    r.codigo_grupo_parametros = q.FieldByName("codigo_grupo_parametros").AsInteger();
    r.codigo_grupo_visualgraph = q.FieldByName("codigo_grupo_visualgraph").AsInteger();
    r.codigo_grupo_atuadores = q.FieldByName("codigo_grupo_atuadores").AsInteger();
    r.codigo_grupo_ajustes = q.FieldByName("codigo_grupo_ajustes").AsInteger();
    r.codigo_grupo_falhas = q.FieldByName("codigo_grupo_falhas").AsInteger();
    r.local_conect = q.FieldByName("local_conect").AsString();
    return r;
}

Lista LerSistemas(TQuery &q, int codigoModelo, const QString &voltar)
{
    Lista l = listaVazia(voltar);
    q.Close();
    q.DefinirSQL(SqlSistemas(codigoModelo));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        // Entry and record are added for the same row, which keeps entradas and sistemas aligned;
        // codigos does not grow here, because the record holds the system code.
        l.entradas << EntradaSistema(q.FieldByName("nome_sistema").AsString(),
                                     q.FieldByName("ano_de").AsString(), q.FieldByName("ano_ate").AsString());
        l.sistemas << LerSistemaRec(q);
    }
    q.Close();
    return l;
}

// An unknown system code yields no row and gives false; the end test comes first so that no field
// is read in that case. The stored letter counts in upper or lower case.
bool LerSistemaDiesel(TQuery &q, int codigoSistema)
{
    ExecutaSql(&q, SqlSistemaDiesel(codigoSistema));
    return !q.Eof() && q.FieldByName("OTTO_OU_DIESEL").AsString().toUpper() == "D";
}

} // namespace ListasSelecao
