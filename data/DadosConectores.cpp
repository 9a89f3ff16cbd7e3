#include "data/DadosConectores.h"

#include "data/TvBdDiag.h"

QString CodigoLocalizacao(const QString &localConect)
{
    QString c = localConect;
    // A stored "A-1 " becomes "A_1".
    c.replace('-', '_');
    return c.trimmed();
}

namespace Conectores
{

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

AdaptadorLido LerAdaptador(TvBdDiag &banco, int codigoAdaptador)
{
    TConsulta q(banco, SqlAdaptador(codigoAdaptador));
    q.Proxima(); // an adapter without its row reads empty
    AdaptadorLido a;
    a.codigo = codigoAdaptador;
    a.nome = q.Texto("nome_adaptador_v3");
    a.arquivo = q.Texto("arquivo_adaptador_v3");
    a.programacao = q.Texto("programacao_v3");
    return a;
}

LocalizacaoLida LerLocalizacao(TvBdDiag &banco, int modelo, int sistema)
{
    LocalizacaoLida l;
    {
        TConsulta q(banco, SqlLocalConect(modelo, sistema));
        q.Proxima();
        l.localConect = q.Texto("local_conect");
    }
    TConsulta q(banco, SqlCodigoModeloDiag(modelo, sistema));
    q.Proxima();
    l.codigoModeloDiag = q.Inteiro("codigo_modelo_diag");
    return l;
}

void LerAdaptadores(TvBdDiag &banco, int modelo, int sistema, const AoLerAdaptador &aoLer)
{
    {
        TConsulta q(banco, SqlProgramacoes(modelo, sistema));
        while (q.Proxima())
            aoLer(LerAdaptador(banco, q.Inteiro("programacao")), false);
    }
    if (sistema == SistemaPainel)
        aoLer(LerAdaptador(banco, AdaptadorPainel), true);
}

DadosConectores LerConectores(TvBdDiag &banco, int modelo, int sistema)
{
    const LocalizacaoLida l = LerLocalizacao(banco, modelo, sistema);
    DadosConectores d;
    d.localConect = l.localConect;
    d.codigoModeloDiag = l.codigoModeloDiag;
    LerAdaptadores(banco, modelo, sistema, [&d](const AdaptadorLido &a, bool painel) {
        if (painel)
            d.adaptadorPainel = a;
        else
            d.programacoes.push_back(a);
    });
    return d;
}

} // namespace Conectores
