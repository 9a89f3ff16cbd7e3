/*
 * Builds SQL with bound values for faults, symptoms, checks and terminals, and copies the
 * resulting rows into plain value lists. Each loader runs its main statement on q; the fault and
 * check loaders also run a second statement on q2 for each row of q, so q and q2 must be two
 * separate queries. Those two loaders try to hold one transaction on q2 meanwhile. Values are
 * bound in the order of the question marks, so a statement's text and its value list must change
 * together.
 */
#include "data/ListasInformacao.h"

#include "data/TvBdDiag.h"

namespace ListasInformacao
{

namespace
{
// One read transaction around a loader's statements: otherwise each of the thousands of per-row
// statements takes and drops the file's lock and checks the file again, which costs more than
// the statement itself. It only reads; where a transaction is already open the statements run
// inside that one.
class LeituraUnica
{
public:
    // A failed BEGIN, such as one issued while a transaction is already open, leaves FAberta
    // false, so the destructor does not commit a transaction that this object did not start.
    explicit LeituraUnica(TQuery &q) : FQ(q) { FAberta = executar("BEGIN"); }
    ~LeituraUnica()
    {
        if (FAberta)
            executar("COMMIT");
    }
    LeituraUnica(const LeituraUnica &) = delete;
    LeituraUnica &operator=(const LeituraUnica &) = delete;

private:
    // The destructor calls this too, possibly while another exception unwinds the loader, so a
    // statement error must not escape. It becomes false and the loader goes on.
    bool executar(const char *sql) noexcept
    {
        try {
            FQ.LimparSQL();
            FQ.AdicionarSQL(sql);
            FQ.ExecSQL();
            return true;
        } catch (const std::exception &) {
            return false;
        }
    }
    // Held by reference: the query must outlive this object, and BEGIN and COMMIT replace its
    // statement text.
    TQuery &FQ;
    bool FAberta = false;
};
} // namespace

SqlLigado SqlGruposFalhas(int codigoSistema, int codigoModelo)
{
    return {"SELECT * FROM ASSOCIACAO_MODELO_GRUPOS WHERE CODIGO_SISTEMA = ? AND CODIGO_MODELO =?",
            {codigoSistema, codigoModelo}};
}

// The last line is an open WHERE clause, so a caller can append an AND condition or an ORDER BY.
// The join matches scanner code and group together; on the code alone, a fault would also pick up
// titles of other groups that use the same code.
QStringList LinhasFalhasDosGrupos()
{
    return {
        "select falhas.codigo_grupo_falhas as grupo, falhas.codigo_falha_scanner as scanner, "
        "falhas.codigo_falha_pc as pc, traducao_falhas.codigo_idioma, traducao_falhas.titulo_falha as titulo",
        "from traducao_falhas",
        "   inner join falhas on (traducao_falhas.codigo_falha_scanner = falhas.codigo_falha_scanner) and "
        "(traducao_falhas.codigo_grupo_falhas = falhas.codigo_grupo_falhas)",
        "where falhas.codigo_grupo_falhas in (?, ?) and traducao_falhas.codigo_idioma = ?",
    };
}

SqlLigado SqlFalhas(int grupoFalhas, int grupoGenerico, int idioma)
{
    const QStringList linhas = LinhasFalhasDosGrupos() << QStringLiteral(
                                   "order by falhas.codigo_grupo_falhas, falhas.codigo_falha_pc");
    return {linhas.join('\n'), {grupoFalhas, grupoGenerico, idioma}};
}

SqlLigado SqlInfoFalhas(int idGrupoInfo, int codigoFalha)
{
    return {"SELECT * FROM INFO_FALHAS WHERE ID_GRUPO_INFO = ? AND CODIGO_FALHA_SCANNER = ?",
            {idGrupoInfo, codigoFalha}};
}

SqlLigado SqlSintomas(int idGrupoSintomas)
{
    return {"SELECT * FROM SINTOMAS WHERE ID_GRUPO_SINTOMAS = ? ORDER BY TITULO_SINTOMA", {idGrupoSintomas}};
}

SqlLigado SqlVerificacoes(int idGrupoVerificacoes)
{
    return {"SELECT * FROM VERIFICACOES WHERE ID_GRUPO_VERIFICACOES = ? ORDER BY TITULO_VERIFICACAO",
            {idGrupoVerificacoes}};
}

SqlLigado SqlVerificacoesSinais(int idGrupoVerificacoes, int codigoVerificacao)
{
    return {"SELECT * FROM VERIFICACOES_SINAIS WHERE ID_GRUPO_VERIFICACOES = ? AND CODIGO_VERIFICACAO = ?",
            {idGrupoVerificacoes, codigoVerificacao}};
}

SqlLigado SqlTerminais(int idGrupoTerminais)
{
    return {"SELECT * FROM TERMINAIS_SINAIS WHERE ID_GRUPO_TERMINAIS = ?", {idGrupoTerminais}};
}

TListaFalhas LerFalhas(TQuery &q, TQuery &q2, const ParametrosFalhas &p)
{
    // Declared first, so it is destroyed last: the COMMIT runs on q2 only after the loader has
    // closed its result.
    const LeituraUnica leitura(q2);
    ExecutaSql(&q, SqlGruposFalhas(p.codigoSistema, p.codigoModelo));
    const int grupo = q.FieldByName("CODIGO_GRUPO_FALHAS").AsInteger();
    const int generico = q.FieldByName("USA_FALHAS_GENERICAS").AsInteger();

    q.Close();
    q.DefinirSQL(SqlFalhas(grupo, generico, p.idioma));
    q.Open();
    // The index i advances with the cursor, so RecordCount must give the full number of rows:
    // three rows fill entries 0 to 2.
    TListaFalhas lista(q.RecordCount());
    int i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i) {
        TFalha &f = lista[i];
        f.Cod = q.FieldByName("SCANNER").AsInteger();
        f.CodPC = q.FieldByName("PC").AsString();
        f.Titulo = q.FieldByName("TITULO").AsString();
        // Runs on q2 so that q keeps its place in the fault rows. A fault without a row here keeps
        // an empty text and picture; of several rows the first is used.
        ExecutaSql(&q2, SqlInfoFalhas(p.idGrupoInfo, f.Cod));
        if (!q2.Eof()) {
            f.Texto = q2.FieldByName("TEXTO_FALHA").AsString();
            f.Imagem = q2.FieldByName("ARQUIVO_FALHA").AsString();
        }
    }
    q.Close();
    q2.Close();
    return lista;
}

TListaSintomas LerSintomas(TQuery &q, int idGrupoSintomas)
{
    ExecutaSql(&q, SqlSintomas(idGrupoSintomas));
    TListaSintomas lista(q.RecordCount());
    int i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i) {
        lista[i].Titulo = q.FieldByName("TITULO_SINTOMA").AsString();
        lista[i].Texto = q.FieldByName("TEXTO_SINTOMA").AsString();
    }
    q.Close();
    return lista;
}

TListaVerificacoes LerVerificacoes(TQuery &q, TQuery &q2, int idGrupoVerificacoes)
{
    const LeituraUnica leitura(q2);
    ExecutaSql(&q, SqlVerificacoes(idGrupoVerificacoes));
    TListaVerificacoes lista(q.RecordCount());
    int i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i) {
        TVerificacao &v = lista[i];
        const int codigo = q.FieldByName("CODIGO_VERIFICACAO").AsInteger();
        v.Titulo = q.FieldByName("TITULO_VERIFICACAO").AsString();
        v.Texto = q.FieldByName("TEXTO_VERIFICACAO").AsString();
        v.Imagem = q.FieldByName("ARQUIVO_VERIFICACAO").AsString();
        v.Video = q.FieldByName("ARQUIVO_VIDEO_VERIFICACAO").AsString();
        v.Texto_Video = q.FieldByName("TEXTO_VIDEO_VERIFICACAO").AsString();
        ExecutaSql(&q2, SqlVerificacoesSinais(idGrupoVerificacoes, codigo));
        // The signals are appended rather than sized in advance; a check without signals keeps an
        // empty list.
        for (q2.First(); !q2.Eof(); q2.Next())
            v.Sinais.push_back({q2.FieldByName("TEXTO_SINAL_VERIFICACAO").AsString(),
                                q2.FieldByName("ARQUIVO_SINAL_VERIFICACAO").AsString()});
    }
    q.Close();
    q2.Close();
    return lista;
}

TListaTerminais LerTerminais(TQuery &q, int idGrupoTerminais)
{
    ExecutaSql(&q, SqlTerminais(idGrupoTerminais));
    TListaTerminais lista(q.RecordCount());
    int i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i) {
        // One row fills both the terminal and its nested signal: TEXTO_TERMINAL becomes the
        // signal's text, while the title becomes the terminal's description.
        TTerminalUCE &t = lista[i];
        t.Pino = q.FieldByName("CODIGO_TERMINAL").AsString();
        t.Descricao = q.FieldByName("TITULO_TERMINAL").AsString();
        t.Sinal.Imagem = q.FieldByName("ARQUIVO_SINAL_TERMINAL").AsString();
        t.Sinal.Texto = q.FieldByName("TEXTO_TERMINAL").AsString();
    }
    q.Close();
    return lista;
}

} // namespace ListasInformacao
