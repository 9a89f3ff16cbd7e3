/*
 * Fills the automaker, model and system choices, each depending on the code picked in the one
 * before. Every list starts from listaVazia, which puts in the two fixed entries, and then takes
 * one entry per row. Automakers are first narrowed to those of the company rows, while models and
 * systems follow from a single bound code. Positions tie the parts together: an entry's index also
 * finds its code or its system record, so entries and their data must be appended in step.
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

SqlLigado SqlMontadoras(const QVector<int> &codigosMontadoras)
{
    // One mark and one value are added per code, so they always agree in number: three codes give
    // IN (?,?,?). No codes would give IN (), which is why LerMontadoras tests for that first.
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

SqlLigado SqlSistemas(int codigoModelo)
{
    // LerSistemaRec reads its columns by name from this result, so a column dropped or renamed
    // here must be changed there too. The years and the name serve the entry's text.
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
        "associacao_modelo_grupos.usa_falhas_genericas,",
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

QVector<int> CodigosMontadoras(const QStringList &valores)
{
    QVector<int> codigos;
    for (const QString &v : valores) {
        bool ok = false;
        // Blanks around a number are accepted: " 12 " gives 12, while "12a" and an empty text are
        // dropped. Duplicates stay, which does no harm in an IN list.
        const int n = v.trimmed().toInt(&ok);
        if (ok)
            codigos << n;
    }
    return codigos;
}

QVector<int> LerMontadorasDaEmpresa(TvBdDiag &banco)
{
    // The values are read as text, not as integers, so that CodigosMontadoras can tell a number
    // from other content.
    TConsulta c(banco, {SqlEmpresaMontadoras(), {}});
    QStringList valores;
    while (c.Proxima())
        valores << c.Texto("id_montadora");
    return CodigosMontadoras(valores);
}

// A year of "--" stands for an open end and is shown as an arrow: 1998 and 2003 give (1998 -
// 2003), 1998 and "--" give (1998 ->), "--" and 2003 give (-> - 2003).
QString FormatarAnos(const QString &anoDe, const QString &anoAte)
{
    QString r = "(";
    r += anoDe == "--" ? QString("->") : anoDe;
    r += anoAte == "--" ? QString(" ->") : " - " + anoAte;
    return r + ')';
}

QString EntradaSistema(const QString &nome, const QString &anoDe, const QString &anoAte)
{
    return CortaEmChave(nome).toUpper() + ' ' + FormatarAnos(anoDe, anoAte);
}

namespace
{
// Both codigos and sistemas get two fillers, since this start serves all three lists. Later rows
// extend just one of them: codigos for automakers and models, sistemas for systems. The other
// stays at two elements, so index it with a fixed entry only.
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
// case and its code.
Lista lerNomesECodigos(TvBdDiag &banco, const SqlLigado &sql, const char *campoNome, const char *campoCodigo,
                       const QString &voltar)
{
    Lista l = listaVazia(voltar);
    if (sql.texto.isEmpty())
        return l;
    TConsulta c(banco, sql);
    while (c.Proxima()) {
        l.entradas << c.Texto(campoNome).toUpper();
        l.codigos << c.Inteiro(campoCodigo);
    }
    return l;
}
} // namespace

Lista LerMontadoras(TvBdDiag &banco, const QString &voltar)
{
    const QVector<int> codigos = LerMontadorasDaEmpresa(banco);
    // An empty IN list is no valid statement: the list then holds the fixed entries only.
    return lerNomesECodigos(banco, codigos.isEmpty() ? SqlLigado() : SqlMontadoras(codigos), "NOME_MONTADORA",
                            "CODIGO_MONTADORA", voltar);
}

// An unknown automaker matches no row and leaves the two fixed entries.
Lista LerModelos(TvBdDiag &banco, int codigoMontadora, const QString &voltar)
{
    return lerNomesECodigos(banco, SqlModelos(codigoMontadora), "NOME_MODELO", "CODIGO_MODELO", voltar);
}

// Reads the current row without moving on, so the caller must have had a true Proxima first. It
// works for any statement that carries these columns, and the fault code search uses it on its own
// result as well.
TSistemaRec LerSistemaRec(const TConsulta &q)
{
    TSistemaRec r;
    r.id_sistema = q.Campo("CODIGO_SISTEMA").AsInteger();
    r.id_caracteristica = q.Campo("ID_CARACTERISTICA").AsInteger();
    r.id_grupo_componentes = q.Campo("id_grupo_componentes").AsInteger();
    r.id_grupo_ee = q.Campo("id_grupo_ee").AsInteger();
    r.id_grupo_info_falhas = q.Campo("id_grupo_info_falhas").AsInteger();
    r.id_grupo_sintomas = q.Campo("id_grupo_sintomas").AsInteger();
    r.id_grupo_terminais_sinais = q.Campo("id_grupo_terminais_sinais").AsInteger();
    r.id_grupo_verificacoes = q.Campo("id_grupo_verificacoes").AsInteger();
    r.codigo_grupo_parametros = q.Campo("codigo_grupo_parametros").AsInteger();
    r.codigo_grupo_visualgraph = q.Campo("codigo_grupo_visualgraph").AsInteger();
    r.codigo_grupo_atuadores = q.Campo("codigo_grupo_atuadores").AsInteger();
    r.codigo_grupo_ajustes = q.Campo("codigo_grupo_ajustes").AsInteger();
    r.codigo_grupo_falhas = q.Campo("codigo_grupo_falhas").AsInteger();
    r.usa_falhas_genericas = q.Campo("usa_falhas_genericas").AsInteger();
    r.local_conect = q.Campo("local_conect").AsString();
    return r;
}

Lista LerSistemas(TvBdDiag &banco, int codigoModelo, const QString &voltar)
{
    Lista l = listaVazia(voltar);
    TConsulta c(banco, SqlSistemas(codigoModelo));
    while (c.Proxima()) {
        // Entry and record are appended together for each row, which keeps the index of one valid
        // for the other. The same system can appear more than once, told apart by its years.
        l.entradas << EntradaSistema(c.Texto("nome_sistema"), c.Texto("ano_de"), c.Texto("ano_ate"));
        l.sistemas << LerSistemaRec(c);
    }
    return l;
}

bool LerSistemaDiesel(TvBdDiag &banco, int codigoSistema)
{
    TConsulta c(banco, SqlSistemaDiesel(codigoSistema));
    // A code without a row counts as not diesel. Proxima comes first because the column can be
    // read only on a row, and a lower-case d is accepted.
    return c.Proxima() && c.Texto("OTTO_OU_DIESEL").toUpper() == "D";
}

} // namespace ListasSelecao
