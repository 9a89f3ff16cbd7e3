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
// Runs f vezes times and returns the median duration, so one slow run, such as a first one that
// finds nothing cached, hardly moves the result. n keeps what the last run returned. vezes must be
// at least 1, because the median is read from the list of times without a check for an empty one.
double medianaMs(const std::function<size_t()> &f, size_t &n, int vezes = 7)
{
    std::vector<double> tempos;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        n = f();
        // Nanoseconds divided by 1e6 keep the fraction of a millisecond, which matters for the
        // fast searches.
        tempos.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    // With 7 runs this is index 3, the fourth smallest time; an even count would give the upper of
    // the two middle ones.
    return tempos[tempos.size() / 2];
}

// The record of a system of a model, as the system list reads it.
TSistemaRec lerSistema(TvBdDiag &bd, int sistema, int modelo)
{
    for (const TSistemaRec &r : ListasSelecao::LerSistemas(bd, modelo, "Voltar").sistemas)
        if (r.id_sistema == sistema)
            return r;
    // A missing system ends the benchmark: main catches this error, prints it and returns 1.
    throw ErroKiro(QString("no system %1 in model %2").arg(sistema).arg(modelo));
}

// Builds the whole fault list from one result set. The inner join leaves out faults without a
// title in language 1, while the left join keeps those that have no row in INFO_FALHAS, with null
// text and image columns. The parameters are bound by position, so id_grupo_info_falhas comes
// first: its placeholder stands in the join, ahead of the two groups in the where clause.
TListaFalhas falhasJuntas(TvBdDiag &bd, const TSistemaRec &g)
{
    TConsulta q(
        bd, {"select f.codigo_falha_scanner as scanner, f.codigo_falha_pc as pc, t.titulo_falha as titulo, "
             "i.TEXTO_FALHA, i.ARQUIVO_FALHA from traducao_falhas t inner join falhas f on "
             "(t.codigo_falha_scanner = f.codigo_falha_scanner) and (t.codigo_grupo_falhas = "
             "f.codigo_grupo_falhas) left join INFO_FALHAS i on i.ID_GRUPO_INFO = ? and "
             "i.CODIGO_FALHA_SCANNER = f.codigo_falha_scanner where f.codigo_grupo_falhas in (?, ?) "
             "and t.codigo_idioma = 1 order by f.codigo_grupo_falhas, f.codigo_falha_pc",
             {g.id_grupo_info_falhas, g.codigo_grupo_falhas, g.usa_falhas_genericas}});
    TListaFalhas l;
    while (q.Proxima()) {
        TFalha f;
        f.Cod = q.Inteiro("SCANNER");
        f.CodPC = q.Texto("PC");
        f.Titulo = q.Texto("TITULO");
        f.Texto = q.Texto("TEXTO_FALHA");
        f.Imagem = q.Texto("ARQUIVO_FALHA");
        l.push_back(std::move(f));
    }
    return l;
}

// Reads checks and their signs together and folds the rows back into a nested list. A check with
// three signs comes as three rows and yields one TVerificacao with three entries in Sinais; a
// check without signs still comes as one row. The folding needs the rows of a check to be
// adjacent, which the ordering by title and then v.rowid provides; s.rowid then orders the signs
// within it.
TListaVerificacoes verificacoesJuntas(TvBdDiag &bd, int grupo)
{
    TConsulta q(bd, {"SELECT v.*, s.TEXTO_SINAL_VERIFICACAO, s.ARQUIVO_SINAL_VERIFICACAO, s.rowid AS sinal "
                     "FROM VERIFICACOES v LEFT JOIN VERIFICACOES_SINAIS s ON s.ID_GRUPO_VERIFICACOES = "
                     "v.ID_GRUPO_VERIFICACOES AND s.CODIGO_VERIFICACAO = v.CODIGO_VERIFICACAO WHERE "
                     "v.ID_GRUPO_VERIFICACOES = ? ORDER BY v.TITULO_VERIFICACAO, v.rowid, s.rowid",
                     {grupo}});
    TListaVerificacoes l;
    int anterior = -1;
    while (q.Proxima()) {
        const int codigo = q.Inteiro("CODIGO_VERIFICACAO");
        // A new check starts where the code changes. The test for an empty list makes the first
        // row start one whatever its code is, even if it equals the initial -1.
        if (l.empty() || codigo != anterior) {
            TVerificacao v;
            v.Titulo = q.Texto("TITULO_VERIFICACAO");
            v.Texto = q.Texto("TEXTO_VERIFICACAO");
            v.Imagem = q.Texto("ARQUIVO_VERIFICACAO");
            v.Video = q.Texto("ARQUIVO_VIDEO_VERIFICACAO");
            v.Texto_Video = q.Texto("TEXTO_VIDEO_VERIFICACAO");
            l.push_back(std::move(v));
            anterior = codigo;
        }
        // The sign's rowid is null only when the left join found no sign. Testing it, and not the
        // text, keeps a sign whose own text column is null.
        if (!q.Campo("sinal").IsNull())
            l.back().Sinais.push_back(
                {q.Texto("TEXTO_SINAL_VERIFICACAO"), q.Texto("ARQUIVO_SINAL_VERIFICACAO"), {}});
    }
    return l;
}

// Lets the database do the filtering, by code or by title, and only counts the rows, so the result
// is at most 21. The same pattern is bound twice, once for each LIKE. A % or _ within texto would
// act as a wildcard.
size_t pesquisaJunta(TvBdDiag &bd, const TSistemaRec &g, const QString &texto)
{
    TConsulta q(bd, {"select f.codigo_falha_pc, t.titulo_falha from traducao_falhas t inner join falhas f on "
                     "(t.codigo_falha_scanner = f.codigo_falha_scanner) and (t.codigo_grupo_falhas = "
                     "f.codigo_grupo_falhas) where f.codigo_grupo_falhas in (?, ?) and t.codigo_idioma = 1 "
                     "and (f.codigo_falha_pc like ? or t.titulo_falha like ?) order by "
                     "f.codigo_grupo_falhas, f.codigo_falha_pc limit 21",
                     {g.codigo_grupo_falhas, g.usa_falhas_genericas, '%' + texto + '%', '%' + texto + '%'}});
    size_t n = 0;
    while (q.Proxima())
        ++n;
    return n;
}

void linha(const char *nome, double ms, double piso, size_t n)
{
    // The ratio is the measured time over the joined one: 12 ms against 8 ms prints 1.50. A floor
    // of zero prints 0.00 instead of dividing by it.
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
        const TSistemaRec g = lerSistema(bd, 2999, 105);
        std::printf("listas_bench: median of 7 runs, in ms; fault group %d, check group %d\n",
                    g.codigo_grupo_falhas, g.id_grupo_verificacoes);
        // n receives the count of the loader or search being measured and is printed; m takes the
        // count of the joined statement, so that it can't overwrite n.
        size_t n = 0, m = 0;
        TListaFalhas falhas;
        // The list is kept outside the timed function because the searches below run on it in
        // memory. Each run replaces it, and the last one stays.
        const double tf = medianaMs(
            [&] {
                falhas = ListasInformacao::LerFalhas(bd, g, 1);
                return falhas.size();
            },
            n);
        linha("fault loader (system 2999)", tf, medianaMs([&] { return falhasJuntas(bd, g).size(); }, m), n);
        const double tv = medianaMs([&] { return ListasInformacao::LerVerificacoes(bd, g).size(); }, n);
        linha("check loader", tv,
              medianaMs([&] { return verificacoesJuntas(bd, g.id_grupo_verificacoes).size(); }, m), n);
        // The two sides do different work: PesquisarFalhas goes through the list already loaded,
        // while pesquisaJunta queries the database on every run.
        for (const char *texto : {"sensor", "P1234", "zzz"}) {
            const double ts = medianaMs([&] { return PesquisarFalhas(falhas, texto).size(); }, n);
            const double tj = medianaMs([&] { return pesquisaJunta(bd, g, texto); }, m);
            linha(qPrintable(QString("search \"%1\"").arg(texto)), ts, tj, n);
        }
        // The start screen's look-up across every vehicle (goal: under 50 ms).
        const QVector<int> empresa = ListasSelecao::LerMontadorasDaEmpresa(bd);
        // These look-ups have no joined counterpart, so they are printed without a floor or ratio.
        // The automaker list they take is read once, outside the timing.
        for (const char *codigo : {"P0335", "P03", "P", "ZZZ"}) {
            const double tc = medianaMs(
                [&] { return PesquisaCodigoFalha::Pesquisar(bd, codigo, 1, empresa).achados.size(); }, n);
            std::printf("  %-34s %8.1f   (%zu)\n", qPrintable(QString("code look-up \"%1\"").arg(codigo)), tc,
                        n);
        }
    } catch (const ErroKiro &e) {
        std::fprintf(stderr, "listas_bench: %s\n", qPrintable(e.mensagem()));
        return 1;
    }
    return 0;
}
