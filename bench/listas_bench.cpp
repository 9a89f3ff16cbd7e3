// Times the fault and check loaders and the fault search on a large installation (kiro-demo DIR
// --scale large first, then listas_bench DIR), each beside the same data read by one joined
// statement: the floor that one statement per row is measured against. Medians in ms.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "data/ListasInformacao.h"
#include "data/ListasSelecao.h"
#include "data/PesquisaCodigoFalha.h"
#include "data/TvBdDiag.h"
#include "support/Erros.h"
#include "viewers/PesquisaListas.h"

namespace
{
// Runs f vezes times on one thread, sorts the timings and takes the middle one, so a slow first
// run with cold caches shifts the figure little. With the default 7 runs that is index 3, the
// fourth fastest; an even count gives the upper of the two middle values. vezes must be at least
// 1, since an empty list has no middle. n keeps the count returned by the last run.
double medianaMs(const std::function<size_t()> &f, size_t &n, int vezes = 7)
{
    std::vector<double> tempos;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        n = f();
        tempos.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

// Group numbers that the joined statements filter by, read once in main so that this look-up stays
// out of every timing.
struct Grupos {
    int falhas = 0, genericas = 0, info = 0, verificacoes = 0;
};

// Takes the numbers from the row the query stands on after execution, and closes q because the
// timed readers run on the same query object.
Grupos lerGrupos(TQuery &q, int sistema, int modelo)
{
    ExecutaSql(&q, ListasInformacao::SqlGruposFalhas(sistema, modelo));
    Grupos g;
    g.falhas = q.FieldByName("CODIGO_GRUPO_FALHAS").AsInteger();
    g.genericas = q.FieldByName("USA_FALHAS_GENERICAS").AsInteger();
    g.info = q.FieldByName("id_grupo_info_falhas").AsInteger();
    g.verificacoes = q.FieldByName("ID_GRUPO_VERIFICACOES").AsInteger();
    q.Close();
    return g;
}

// The left join keeps a fault that has no INFO_FALHAS row, with its text and file fields null. The
// IN list merges the system's own group with the generic one, and the ordering keeps each group's
// faults together.
TListaFalhas falhasJuntas(TQuery &q, const Grupos &g)
{
    ExecutaSql(
        &q,
        QString(
            "select f.codigo_falha_scanner as scanner, f.codigo_falha_pc as pc, t.titulo_falha as titulo, "
            "i.TEXTO_FALHA, i.ARQUIVO_FALHA from traducao_falhas t inner join falhas f on "
            "(t.codigo_falha_scanner = f.codigo_falha_scanner) and (t.codigo_grupo_falhas = "
            "f.codigo_grupo_falhas) left join INFO_FALHAS i on i.ID_GRUPO_INFO = %1 and "
            "i.CODIGO_FALHA_SCANNER = f.codigo_falha_scanner where f.codigo_grupo_falhas in (%2, %3) "
            "and t.codigo_idioma = 1 order by f.codigo_grupo_falhas, f.codigo_falha_pc")
            .arg(g.info)
            .arg(g.falhas)
            .arg(g.genericas));
    // The list is sized up front and filled by index, so RecordCount must equal the number of rows
    // the loop below walks.
    TListaFalhas l(q.RecordCount());
    int i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i)
        l[i] = {q.FieldByName("SCANNER").AsInteger(), q.FieldByName("PC").AsString(),
                q.FieldByName("TITULO").AsString(), q.FieldByName("TEXTO_FALHA").AsString(),
                q.FieldByName("ARQUIVO_FALHA").AsString()};
    q.Close();
    return l;
}

// Rebuilds a two-level list from flat rows: the join repeats a check once per sign. Rows (7, sign
// a), (7, sign b), (8, null) become two checks, the first with two signs and the second with none.
// v.rowid in the ordering keeps a check's rows together even when titles are equal.
TListaVerificacoes verificacoesJuntas(TQuery &q, int grupo)
{
    ExecutaSql(&q,
               QString("SELECT v.*, s.TEXTO_SINAL_VERIFICACAO, s.ARQUIVO_SINAL_VERIFICACAO, s.rowid AS sinal "
                       "FROM VERIFICACOES v LEFT JOIN VERIFICACOES_SINAIS s ON s.ID_GRUPO_VERIFICACOES = "
                       "v.ID_GRUPO_VERIFICACOES AND s.CODIGO_VERIFICACAO = v.CODIGO_VERIFICACAO WHERE "
                       "v.ID_GRUPO_VERIFICACOES = %1 ORDER BY v.TITULO_VERIFICACAO, v.rowid, s.rowid")
                   .arg(grupo));
    TListaVerificacoes l;
    int anterior = -1;
    for (q.First(); !q.Eof(); q.Next()) {
        const int codigo = q.FieldByName("CODIGO_VERIFICACAO").AsInteger();
        // The empty test opens the first check whatever its code, so the starting value of
        // anterior cannot hide it.
        if (l.empty() || codigo != anterior) {
            l.push_back({q.FieldByName("TITULO_VERIFICACAO").AsString(),
                         q.FieldByName("TEXTO_VERIFICACAO").AsString(),
                         q.FieldByName("ARQUIVO_VERIFICACAO").AsString(),
                         q.FieldByName("ARQUIVO_VIDEO_VERIFICACAO").AsString(),
                         q.FieldByName("TEXTO_VIDEO_VERIFICACAO").AsString(),
                         {}});
            anterior = codigo;
        }
        // s.rowid is null only where the left join found no sign; testing it rather than the text
        // keeps a sign whose own fields are null.
        if (!q.FieldByName("sinal").IsNull())
            l.back().Sinais.push_back({q.FieldByName("TEXTO_SINAL_VERIFICACAO").AsString(),
                                       q.FieldByName("ARQUIVO_SINAL_VERIFICACAO").AsString()});
    }
    q.Close();
    return l;
}

// In '%%3%' the outer percent signs are LIKE wildcards around the placeholder %3, so "sensor"
// gives '%sensor%' in both conditions. Rows are counted without reading their fields, and the
// count never exceeds the limit of 21.
size_t pesquisaJunta(TQuery &q, const Grupos &g, const QString &texto)
{
    ExecutaSql(
        &q, QString("select f.codigo_falha_pc, t.titulo_falha from traducao_falhas t inner join falhas f on "
                    "(t.codigo_falha_scanner = f.codigo_falha_scanner) and (t.codigo_grupo_falhas = "
                    "f.codigo_grupo_falhas) where f.codigo_grupo_falhas in (%1, %2) and t.codigo_idioma = 1 "
                    "and (f.codigo_falha_pc like '%%3%' or t.titulo_falha like '%%3%') order by "
                    "f.codigo_grupo_falhas, f.codigo_falha_pc limit 21")
                .arg(g.falhas)
                .arg(g.genericas)
                .arg(texto));
    const size_t n = size_t(q.RecordCount());
    q.Close();
    return n;
}

// A ratio above 1 means slower than the joined statement: 30 ms against 20 prints 1.50. A zero
// floor prints 0 instead of dividing.
void linha(const char *nome, double ms, double piso, size_t n)
{
    std::printf("  %-34s %8.1f   joined %8.1f   ratio %5.2f   (%zu)\n", nome, ms, piso,
                piso > 0 ? ms / piso : 0.0, n);
    // Shows each line as soon as it is measured, even when the output goes to a pipe or file.
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: listas_bench INSTALLATION  (made by kiro-demo DIR --scale large)\n");
        return 2;
    }
    TvBdDiag bd;
    bd.setAliasPath(QString::fromLocal8Bit(argv[1]) + "/db");
    try {
        bd.Conectar();
        const Grupos g = lerGrupos(bd.ibqAux, 2999, 105);
        std::printf("listas_bench: median of 7 runs, in ms; fault group %d, check group %d\n", g.falhas,
                    g.verificacoes);
        size_t n = 0, m = 0;
        TListaFalhas falhas;
        // Measured in its own statement, before the call to linha: argument evaluation order is
        // unspecified, and n must already hold the loader's count when it is passed.
        const double tf = medianaMs(
            [&] {
                // The list outlives the timing because the searches below run over it.
                falhas = ListasInformacao::LerFalhas(bd.ibqAux, bd.ibqAux2, {2999, 105, g.info, 1});
                return falhas.size();
            },
            n);
        linha("fault loader (system 2999)", tf,
              medianaMs([&] { return falhasJuntas(bd.ibqAux, g).size(); }, m), n);
        const double tv = medianaMs(
            [&] { return ListasInformacao::LerVerificacoes(bd.ibqAux, bd.ibqAux2, g.verificacoes).size(); },
            n);
        linha("check loader", tv,
              medianaMs([&] { return verificacoesJuntas(bd.ibqAux, g.verificacoes).size(); }, m), n);
        for (const char *texto : {"sensor", "P1234", "zzz"}) {
            // This side searches the list already loaded, while the joined side queries the
            // database again on each run.
            const double ts = medianaMs([&] { return PesquisarFalhas(falhas, texto).size(); }, n);
            const double tj = medianaMs([&] { return pesquisaJunta(bd.ibqAux, g, texto); }, m);
            linha(qPrintable(QString("search \"%1\"").arg(texto)), ts, tj, n);
        }
        // The start screen's look-up across every vehicle (goal: under 50 ms).
        const QVector<int> empresa = ListasSelecao::LerMontadorasDaEmpresa(bd.ibqAux);
        // empresa is read before the loop, so its query is not timed. These look-ups have no
        // joined counterpart, hence no ratio.
        for (const char *codigo : {"P0335", "P03", "P", "ZZZ"}) {
            const double tc = medianaMs(
                [&] { return PesquisaCodigoFalha::Pesquisar(bd.ibqAux, codigo, 1, empresa).achados.size(); },
                n);
            std::printf("  %-34s %8.1f   (%zu)\n", qPrintable(QString("code look-up \"%1\"").arg(codigo)), tc,
                        n);
        }
    } catch (const ErroKiro &e) {
        std::fprintf(stderr, "listas_bench: %s\n", qPrintable(e.mensagem()));
        // An error stops the remaining measurements; lines already printed stand. Status 1 tells
        // this apart from the 2 of a missing argument.
        return 1;
    }
    return 0;
}
