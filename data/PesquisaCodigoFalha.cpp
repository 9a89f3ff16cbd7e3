#include "data/PesquisaCodigoFalha.h"

#include <QStringList>

#include "data/ListasSelecao.h"
#include "data/TvBdDiag.h"

namespace PesquisaCodigoFalha
{

namespace
{
// A LIKE pattern that matches texto as the start of a value, its own wildcards escaped.
QString padraoDeInicio(const QString &texto)
{
    QString p;
    for (const QChar c : texto) {
        if (c == '\\' || c == '%' || c == '_')
            p += '\\';
        p += c;
    }
    return p + '%';
}
} // namespace

SqlLigado SqlPesquisa(const QString &texto, int idioma, const QVector<int> &montadorasDaEmpresa)
{
    QStringList marcas;
    QList<Valor> valores{idioma};
    for (int codigo : montadorasDaEmpresa) {
        marcas << QStringLiteral("?");
        valores << codigo;
    }
    valores << padraoDeInicio(texto) << MaximoAchados + 1;
    const QStringList linhas = {
        "select mo.nome_montadora, mo.codigo_montadora, mo_m.nome_modelo, mo_m.codigo_modelo as modelo,",
        "  s.nome_sistema, a.*, f.codigo_falha_scanner as scanner, f.codigo_falha_pc as pc, t.titulo_falha "
        "as "
        "titulo,",
        "  (select i.TEXTO_FALHA from INFO_FALHAS i where i.ID_GRUPO_INFO = a.id_grupo_info_falhas and",
        "     i.CODIGO_FALHA_SCANNER = f.codigo_falha_scanner limit 1) as texto_falha,",
        "  (select i.ARQUIVO_FALHA from INFO_FALHAS i where i.ID_GRUPO_INFO = a.id_grupo_info_falhas and",
        "     i.CODIGO_FALHA_SCANNER = f.codigo_falha_scanner limit 1) as arquivo_falha",
        "from montadoras mo",
        "  inner join modelos mo_m on (mo_m.codigo_montadora = mo.codigo_montadora)",
        "  inner join associacao_modelo_grupos a on (a.codigo_modelo = mo_m.codigo_modelo)",
        "  inner join sistemas s on (s.codigo_sistema = a.codigo_sistema)",
        "  inner join falhas f on (f.codigo_grupo_falhas in (a.codigo_grupo_falhas, a.usa_falhas_genericas))",
        "  inner join traducao_falhas t on (t.codigo_falha_scanner = f.codigo_falha_scanner) and",
        "    (t.codigo_grupo_falhas = f.codigo_grupo_falhas) and t.codigo_idioma = ?",
        "where mo.liberado = 'S' and mo_m.liberado = 'S' and s.liberado = 'S'",
        "  and mo.codigo_montadora in (" + marcas.join(',') + ")",
        "  and f.codigo_falha_pc like ? escape '\\'",
        "order by mo.nome_montadora, mo.codigo_montadora, mo_m.nome_modelo, mo_m.codigo_modelo, "
        "s.nome_sistema,",
        "  a.ano_de, a.ano_ate, a.codigo_sistema, f.codigo_falha_pc, f.codigo_falha_scanner",
        "limit ?",
    };
    return {linhas.join('\n'), valores};
}

ResultadoPesquisa Pesquisar(TQuery &q, const QString &texto, int idioma,
                            const QVector<int> &montadorasDaEmpresa)
{
    ResultadoPesquisa r;
    if (texto.isEmpty()) {
        r.pesquisaVazia = true;
        return r;
    }
    if (montadorasDaEmpresa.isEmpty())
        return r; // no IN list to write, and nothing the lists would offer
    q.Close();
    q.DefinirSQL(SqlPesquisa(texto, idioma, montadorasDaEmpresa));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        if (int(r.achados.size()) == MaximoAchados) {
            r.haMais = true;
            break;
        }
        Achado a;
        a.montadora = q.FieldByName("nome_montadora").AsString().toUpper();
        a.modelo = q.FieldByName("nome_modelo").AsString().toUpper();
        a.sistema = ListasSelecao::EntradaSistema(q.FieldByName("nome_sistema").AsString(),
                                                  q.FieldByName("ano_de").AsString(),
                                                  q.FieldByName("ano_ate").AsString());
        a.codigoMontadora = q.FieldByName("codigo_montadora").AsInteger();
        a.codigoModelo = q.FieldByName("modelo").AsInteger();
        a.sistemaRec = ListasSelecao::LerSistemaRec(q);
        a.falha.Cod = q.FieldByName("scanner").AsInteger();
        a.falha.CodPC = q.FieldByName("pc").AsString();
        a.falha.Titulo = q.FieldByName("titulo").AsString();
        a.falha.Texto = q.FieldByName("texto_falha").AsString();
        a.falha.Imagem = q.FieldByName("arquivo_falha").AsString();
        r.achados.push_back(std::move(a));
    }
    q.Close();
    return r;
}

} // namespace PesquisaCodigoFalha
