/*
 * Reads the connector data of one model and system through small parameterised statements.
 * LerConectores first takes the location and the diagnostic model code, then has LerAdaptadores
 * walk the programming rows and look up one adapter for each. Adapters reach the caller through a
 * callback, so they can be used as they arrive or gathered into one structure.
 */
#include "data/DadosConectores.h"

#include "data/TQuery.h"

QString CodigoLocalizacao(const QString &localConect)
{
    QString c = localConect;
    // A stored "A-1 " becomes "A_1".
    c.replace('-', '_');
    return c.trimmed();
}

namespace Conectores
{

namespace
{
// Closes q before giving it new SQL, so a query still open from an earlier read can be passed in.
void abrir(TQuery &q, const SqlLigado &comando)
{
    q.Close();
    q.DefinirSQL(comando);
    q.Open();
}
} // namespace

SqlLigado SqlLocalConect(int modelo, int sistema)
{
    return {
        "select local_conect from associacao_modelo_grupos where  codigo_modelo = ? and codigo_sistema = ?",
        {modelo, sistema}};
}

SqlLigado SqlCodigoModeloDiag(int modelo, int sistema)
{
    return {"select codigo_modelo_diag\nfrom associacao_modelo_grupos where codigo_modelo = ? and "
            "codigo_sistema = ?",
            {modelo, sistema}};
}

SqlLigado SqlProgramacoes(int modelo, int sistema)
{
    return {
        "select programacao from programacao_modelo_sistema where codigo_modelo = ? and codigo_sistema = ?",
        {modelo, sistema}};
}

SqlLigado SqlAdaptador(int codigoAdaptador)
{
    return {"select nome_adaptador_v3, arquivo_adaptador_v3, programacao_v3 from adaptadores "
            "where codigo_adaptador = ?",
            {codigoAdaptador}};
}

AdaptadorLido LerAdaptador(TQuery &q, int codigoAdaptador)
{
    abrir(q, SqlAdaptador(codigoAdaptador));
    AdaptadorLido a;
    // Taken from the argument and not from the row, so the code is set even when the adapter has
    // no row and its texts are empty.
    a.codigo = codigoAdaptador;
    a.nome = q.FieldByName("nome_adaptador_v3").AsString();
    a.arquivo = q.FieldByName("arquivo_adaptador_v3").AsString();
    a.programacao = q.FieldByName("programacao_v3").AsString();
    q.Close();
    return a;
}

LocalizacaoLida LerLocalizacao(TQuery &q, int modelo, int sistema)
{
    LocalizacaoLida l;
    abrir(q, SqlLocalConect(modelo, sistema));
    l.localConect = q.FieldByName("local_conect").AsString();
    q.Close();
    abrir(q, SqlCodigoModeloDiag(modelo, sistema));
    l.codigoModeloDiag = q.FieldByName("codigo_modelo_diag").AsInteger();
    q.Close();
    return l;
}

void LerAdaptadores(TQuery &q, TQuery &qAdaptador, int modelo, int sistema, const AoLerAdaptador &aoLer)
{
    abrir(q, SqlProgramacoes(modelo, sistema));
    // q stays open on the programming rows while each adapter is read, and LerAdaptador closes the
    // query it uses. The two queries must therefore be different objects, or the loop would lose
    // its rows.
    for (q.First(); !q.Eof(); q.Next())
        aoLer(LerAdaptador(qAdaptador, q.FieldByName("programacao").AsInteger()), false);
    q.Close();
    if (sistema == SistemaPainel)
        aoLer(LerAdaptador(qAdaptador, AdaptadorPainel), true);
}

DadosConectores LerConectores(TQuery &q, TQuery &qAdaptador, int modelo, int sistema)
{
    const LocalizacaoLida l = LerLocalizacao(q, modelo, sistema);
    DadosConectores d;
    d.localConect = l.localConect;
    d.codigoModeloDiag = l.codigoModeloDiag;
    // The flag sorts the adapters: the panel one goes to its own optional field, which stays unset
    // for other systems, and the rest keep their reading order.
    LerAdaptadores(q, qAdaptador, modelo, sistema, [&d](const AdaptadorLido &a, bool painel) {
        if (painel)
            d.adaptadorPainel = a;
        else
            d.programacoes.push_back(a);
    });
    return d;
}

} // namespace Conectores
