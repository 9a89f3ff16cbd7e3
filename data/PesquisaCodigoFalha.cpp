/*
 * Finds the vehicles whose fault lists contain a code that starts with the typed text. The search
 * narrows step by step: the fault groups that hold such a code, the released systems that use one
 * of those groups, the matching faults of each system, and last the explanation of each row kept.
 * One query serves all steps, so each result is copied into memory before the next statement runs.
 * Limits of up to MaximoAchados + 1 bound the work and still show whether more rows exist.
 */
#include "data/PesquisaCodigoFalha.h"

#include <QStringList>
#include <map>

#include "data/ListasInformacao.h"
#include "data/ListasSelecao.h"
#include "data/TvBdDiag.h"

namespace PesquisaCodigoFalha
{

namespace
{
// A LIKE pattern that matches texto as the start of a value, its own wildcards escaped.
QString padraoDeInicio(const QString &texto)
{
    // The backslash is escaped as well, since the statements name it as their escape character.
    // P0_1 becomes P0\_1%, so the underscore matches only itself.
    QString p;
    for (const QChar c : texto) {
        if (c == '\\' || c == '%' || c == '_')
            p += '\\';
        p += c;
    }
    return p + '%';
}

// Adds one question mark per code to marcas and returns the codes in the same order: 5 and 8 give
// two marks and the values 5, 8.
QList<Valor> marcasIn(const QVector<int> &codigos, QStringList &marcas)
{
    QList<Valor> valores;
    for (int codigo : codigos) {
        marcas << QStringLiteral("?");
        valores << codigo;
    }
    return valores;
}
} // namespace

SqlLigado SqlGruposDoCodigo(const QString &texto, int idioma)
{
    return {"select distinct falhas.codigo_grupo_falhas as grupo\nfrom falhas\n"
            "   inner join traducao_falhas on (traducao_falhas.codigo_falha_scanner = "
            "falhas.codigo_falha_scanner) "
            "and (traducao_falhas.codigo_grupo_falhas = falhas.codigo_grupo_falhas)\n"
            "where traducao_falhas.codigo_idioma = ? and falhas.codigo_falha_pc like ? escape '\\'",
            {idioma, padraoDeInicio(texto)}};
}

// The code condition continues the WHERE clause of the shared lines, so its pattern is bound after
// the language, and the limit comes last. A limit of 101 lets the caller see that there is a row
// beyond the hundredth.
SqlLigado SqlFalhasDoCodigo(int grupoFalhas, int grupoGenerico, int idioma, const QString &texto)
{
    const QStringList linhas =
        ListasInformacao::LinhasFalhasDosGrupos() << QStringList{
            "and falhas.codigo_falha_pc like ? escape '\\'",
            "order by falhas.codigo_falha_pc, falhas.codigo_grupo_falhas, falhas.codigo_falha_scanner",
            "limit ?",
        };
    return {linhas.join('\n'),
            {grupoFalhas, grupoGenerico, idioma, padraoDeInicio(texto), MaximoAchados + 1}};
}

// The group list stands twice in the text and is therefore bound twice: automaker 3, groups 5 and
// 8 and limit 101 bind as 3, 5, 8, 5, 8, 101. The sort decides which systems the limit keeps.
// grupos must not be empty.
SqlLigado SqlSistemasDosGrupos(int codigoMontadora, const QVector<int> &grupos, int limite)
{
    QStringList marcas;
    const QList<Valor> deGrupos = marcasIn(grupos, marcas);
    const QString inGrupos = '(' + marcas.join(',') + ')';
    const QStringList linhas = {
        "select mo_m.nome_modelo, mo_m.codigo_modelo as modelo, s.nome_sistema, a.*",
        "from modelos mo_m",
        "  inner join associacao_modelo_grupos a on (a.codigo_modelo = mo_m.codigo_modelo)",
        "  inner join sistemas s on (s.codigo_sistema = a.codigo_sistema)",
        "where mo_m.codigo_montadora = ? and mo_m.liberado = 'S' and s.liberado = 'S'",
        "  and (a.codigo_grupo_falhas in " + inGrupos + " or a.usa_falhas_genericas in " + inGrupos + ")",
        "order by mo_m.nome_modelo, mo_m.codigo_modelo, s.nome_sistema, a.ano_de, a.ano_ate, "
        "a.codigo_sistema",
        "limit ?",
    };
    return {linhas.join('\n'), QList<Valor>{codigoMontadora} << deGrupos << deGrupos << limite};
}

namespace
{
struct SistemaAchado {
    Achado base; // without its fault
    int grupo, generico;
};

// The matching faults of one system's fault list, in code order; no system takes more than
// MaximoAchados + 1 of them.
std::vector<TFalha> lerFalhas(TQuery &q, int grupo, int generico, int idioma, const QString &texto)
{
    // Explanation and picture stay empty here; Pesquisar reads them later, for just the rows it
    // returns.
    ExecutaSql(&q, SqlFalhasDoCodigo(grupo, generico, idioma, texto));
    std::vector<TFalha> falhas;
    for (q.First(); !q.Eof(); q.Next()) {
        TFalha f;
        f.Cod = q.FieldByName("scanner").AsInteger();
        f.CodPC = q.FieldByName("pc").AsString();
        f.Titulo = q.FieldByName("titulo").AsString();
        falhas.push_back(std::move(f));
    }
    q.Close();
    return falhas;
}
} // namespace

// Every system whose fault list holds a matching fault holds at least one, so the first
// MaximoAchados + 1 systems in order give the first rows.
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

    ExecutaSql(&q, SqlGruposDoCodigo(texto, idioma));
    QVector<int> grupos;
    for (q.First(); !q.Eof(); q.Next())
        grupos << q.FieldByName("grupo").AsInteger();
    q.Close();
    // Without a group no system can match, and the systems statement would have empty IN lists.
    if (grupos.isEmpty())
        return r;

    // Automakers in the automaker list's order; each one's systems until enough are found.
    ExecutaSql(&q, ListasSelecao::SqlMontadoras(montadorasDaEmpresa));
    std::vector<std::pair<int, QString>> montadoras;
    for (q.First(); !q.Eof(); q.Next())
        montadoras.emplace_back(q.FieldByName("CODIGO_MONTADORA").AsInteger(),
                                q.FieldByName("NOME_MONTADORA").AsString().toUpper());
    q.Close();
    std::vector<SistemaAchado> sistemas;
    for (const auto &[codigo, nome] : montadoras) {
        // With 60 systems found so far, the next automaker may add up to 41; at 101 the loop ends.
        const int faltam = MaximoAchados + 1 - int(sistemas.size());
        if (faltam <= 0)
            break;
        ExecutaSql(&q, SqlSistemasDosGrupos(codigo, grupos, faltam));
        for (q.First(); !q.Eof(); q.Next()) {
            SistemaAchado s;
            s.base.montadora = nome;
            s.base.modelo = q.FieldByName("nome_modelo").AsString().toUpper();
            s.base.sistema = ListasSelecao::EntradaSistema(q.FieldByName("nome_sistema").AsString(),
                                                           q.FieldByName("ano_de").AsString(),
                                                           q.FieldByName("ano_ate").AsString());
            s.base.codigoMontadora = codigo;
            s.base.codigoModelo = q.FieldByName("modelo").AsInteger();
            s.base.sistemaRec = ListasSelecao::LerSistemaRec(q);
            s.grupo = q.FieldByName("codigo_grupo_falhas").AsInteger();
            s.generico = q.FieldByName("usa_falhas_genericas").AsInteger();
            sistemas.push_back(std::move(s));
        }
        q.Close();
    }

    // Systems that share both groups share one list, so its statement runs once per pair.
    std::map<std::pair<int, int>, std::vector<TFalha>> listas; // by fault and generic group
    for (size_t k = 0; k < sistemas.size() && !r.haMais; ++k) {
        const SistemaAchado &s = sistemas[k];
        auto lista = listas.find({s.grupo, s.generico});
        if (lista == listas.end())
            lista =
                listas
                    .emplace(std::pair{s.grupo, s.generico}, lerFalhas(q, s.grupo, s.generico, idioma, texto))
                    .first;
        for (const TFalha &f : lista->second) {
            // Tested before the row is added: a further match after 100 sets haMais and is not
            // stored, while exactly 100 matches leave haMais false. The outer loop then ends too.
            if (int(r.achados.size()) == MaximoAchados) {
                r.haMais = true;
                break;
            }
            Achado a = s.base;
            a.falha = f;
            r.achados.push_back(std::move(a));
        }
    }
    // The explanation and picture, by the fault loader's own statement.
    for (Achado &a : r.achados) {
        // Runs after the cut, so at most 100 times. The group comes from the row's own system, so
        // one fault can carry different texts in different systems; a missing row leaves both
        // fields empty.
        ExecutaSql(&q, ListasInformacao::SqlInfoFalhas(a.sistemaRec.id_grupo_info_falhas, a.falha.Cod));
        if (!q.Eof()) {
            a.falha.Texto = q.FieldByName("TEXTO_FALHA").AsString();
            a.falha.Imagem = q.FieldByName("ARQUIVO_FALHA").AsString();
        }
    }
    q.Close();
    return r;
}

} // namespace PesquisaCodigoFalha
