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
// A LIKE pattern that matches texto alone, its own wildcards escaped; SQLite's LIKE compares the
// letters A to Z without regard to case.
QString padraoExato(const QString &texto)
{
    QString p;
    for (const QChar c : texto) {
        if (c == '\\' || c == '%' || c == '_')
            p += '\\';
        p += c;
    }
    return p;
}

// The same for texto as the start of a value.
QString padraoDeInicio(const QString &texto)
{
    return padraoExato(texto) + '%';
}

QList<Valor> marcasIn(const QVector<int> &codigos, QStringList &marcas)
{
    QList<Valor> valores;
    for (int codigo : codigos) {
        marcas << QStringLiteral("?");
        valores << codigo;
    }
    return valores;
}

// The fault groups holding a code with a title in the language, up to the code's own condition.
const QString GruposComTitulo = QStringLiteral(
    "select distinct falhas.codigo_grupo_falhas as grupo\nfrom falhas\n"
    "   inner join traducao_falhas on (traducao_falhas.codigo_falha_scanner = falhas.codigo_falha_scanner) "
    "and (traducao_falhas.codigo_grupo_falhas = falhas.codigo_grupo_falhas)\n"
    "where traducao_falhas.codigo_idioma = ? and ");
} // namespace

SqlLigado SqlGruposDoCodigo(const QString &texto, int idioma)
{
    return {GruposComTitulo + "falhas.codigo_falha_pc like ? escape '\\'", {idioma, padraoDeInicio(texto)}};
}

SqlLigado SqlGruposDoCodigoExato(const QString &codigo, int idioma)
{
    return {GruposComTitulo + "trim(falhas.codigo_falha_pc) like ? escape '\\'",
            {idioma, padraoExato(codigo.trimmed())}};
}

SqlLigado SqlContarVeiculos(const QVector<int> &montadoras, const QVector<int> &grupos)
{
    QStringList marcasMontadoras, marcasGrupos;
    const QList<Valor> deMontadoras = marcasIn(montadoras, marcasMontadoras);
    const QList<Valor> deGrupos = marcasIn(grupos, marcasGrupos);
    const QString inGrupos = '(' + marcasGrupos.join(',') + ')';
    const QStringList linhas = {
        "select count(*) as veiculos",
        "from montadoras m",
        "  inner join modelos mo_m on (mo_m.codigo_montadora = m.codigo_montadora)",
        "  inner join associacao_modelo_grupos a on (a.codigo_modelo = mo_m.codigo_modelo)",
        "  inner join sistemas s on (s.codigo_sistema = a.codigo_sistema)",
        "where m.liberado = 'S' and m.codigo_montadora in (" + marcasMontadoras.join(',') + ")",
        "  and mo_m.liberado = 'S' and s.liberado = 'S' and a.codigo_grupo_falhas > 0",
        "  and (a.codigo_grupo_falhas in " + inGrupos + " or a.usa_falhas_genericas in " + inGrupos + ")",
    };
    return {linhas.join('\n'), QList<Valor>(deMontadoras) << deGrupos << deGrupos};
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
        // As the fault button: a system without its own fault group has it disabled.
        "  and a.codigo_grupo_falhas > 0",
        "  and (a.codigo_grupo_falhas in " + inGrupos + " or a.usa_falhas_genericas in " + inGrupos + ")",
        "order by mo_m.nome_modelo, mo_m.codigo_modelo, s.nome_sistema, a.ano_de, a.ano_ate, "
        "a.codigo_sistema",
        "limit ?",
    };
    return {linhas.join('\n'), QList<Valor>{codigoMontadora} << deGrupos << deGrupos << limite};
}

namespace
{
// The matching faults of one system's fault list, in code order; no system takes more than
// MaximoAchados + 1 of them.
std::vector<TFalha> lerFalhas(TvBdDiag &banco, int grupo, int generico, int idioma, const QString &texto)
{
    TConsulta c(banco, SqlFalhasDoCodigo(grupo, generico, idioma, texto));
    std::vector<TFalha> falhas;
    while (c.Proxima()) {
        TFalha f;
        f.Cod = c.Inteiro("scanner");
        f.CodPC = c.Texto("pc");
        f.Titulo = c.Texto("titulo");
        falhas.push_back(std::move(f));
    }
    return falhas;
}
} // namespace

// Every system whose fault list holds a matching fault holds at least one, so the first
// MaximoAchados + 1 systems in order give the first rows.
ResultadoPesquisa Pesquisar(TvBdDiag &banco, const QString &texto, int idioma,
                            const QVector<int> &montadorasDaEmpresa)
{
    ResultadoPesquisa r;
    if (texto.isEmpty()) {
        r.pesquisaVazia = true;
        return r;
    }
    if (montadorasDaEmpresa.isEmpty())
        return r; // no IN list to write, and nothing the lists would offer

    QVector<int> grupos;
    {
        TConsulta c(banco, SqlGruposDoCodigo(texto, idioma));
        while (c.Proxima())
            grupos << c.Inteiro("grupo");
    }
    if (grupos.isEmpty())
        return r;

    // Automakers in the automaker list's order; each one's systems until enough are found.
    std::vector<std::pair<int, QString>> montadoras;
    {
        TConsulta c(banco, ListasSelecao::SqlMontadoras(montadorasDaEmpresa));
        while (c.Proxima())
            montadoras.emplace_back(c.Inteiro("CODIGO_MONTADORA"), c.Texto("NOME_MONTADORA").toUpper());
    }
    std::vector<Achado> sistemas; // without their fault
    for (const auto &[codigo, nome] : montadoras) {
        const int faltam = MaximoAchados + 1 - int(sistemas.size());
        if (faltam <= 0)
            break;
        TConsulta c(banco, SqlSistemasDosGrupos(codigo, grupos, faltam));
        while (c.Proxima()) {
            Achado s;
            s.montadora = nome;
            s.modelo = c.Texto("nome_modelo").toUpper();
            s.sistema =
                ListasSelecao::EntradaSistema(c.Texto("nome_sistema"), c.Texto("ano_de"), c.Texto("ano_ate"));
            s.codigoMontadora = codigo;
            s.codigoModelo = c.Inteiro("modelo");
            s.sistemaRec = ListasSelecao::LerSistemaRec(c);
            sistemas.push_back(std::move(s));
        }
    }

    std::map<std::pair<int, int>, std::vector<TFalha>> listas; // by fault and generic group
    for (size_t k = 0; k < sistemas.size() && !r.haMais; ++k) {
        const Achado &s = sistemas[k];
        const std::pair grupos{s.sistemaRec.codigo_grupo_falhas, s.sistemaRec.usa_falhas_genericas};
        auto lista = listas.find(grupos);
        if (lista == listas.end())
            lista =
                listas.emplace(grupos, lerFalhas(banco, grupos.first, grupos.second, idioma, texto)).first;
        for (const TFalha &f : lista->second) {
            if (int(r.achados.size()) == MaximoAchados) {
                r.haMais = true;
                break;
            }
            Achado a = s;
            a.falha = f;
            r.achados.push_back(std::move(a));
        }
    }
    // The explanation and picture, as the fault loader reads them.
    ListasInformacao::TLeitorInfoFalhas info(banco);
    for (Achado &a : r.achados)
        info.Completar(a.sistemaRec, a.falha);
    return r;
}

int ContarVeiculos(TvBdDiag &banco, const QString &codigo, int idioma,
                   const QVector<int> &montadorasDaEmpresa)
{
    if (codigo.trimmed().isEmpty() || montadorasDaEmpresa.isEmpty())
        return 0;
    QVector<int> grupos;
    {
        TConsulta c(banco, SqlGruposDoCodigoExato(codigo, idioma));
        while (c.Proxima())
            grupos << c.Inteiro("grupo");
    }
    if (grupos.isEmpty())
        return 0;
    TConsulta c(banco, SqlContarVeiculos(montadorasDaEmpresa, grupos));
    return c.Proxima() ? c.Inteiro("veiculos") : 0;
}

} // namespace PesquisaCodigoFalha
