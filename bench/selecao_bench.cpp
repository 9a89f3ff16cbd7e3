// Times the three selection lists on a large installation: kiro-demo DIR --scale large first,
// then selecao_bench DIR. Prints the median of several runs of each list, in milliseconds.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "data/ListasSelecao.h"
#include "data/TvBdDiag.h"
#include "support/Erros.h"

namespace
{
// Times seven runs of a list and returns the fourth smallest, so a slow first run doesn't decide
// the figure. entradas is overwritten by each run and ends with the count of the last.
double medianaMs(const std::function<int()> &lista, int &entradas)
{
    std::vector<double> tempos;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        entradas = lista();
        tempos.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A missing argument returns 2, which tells wrong usage apart from the 1 returned when the
    // database reports an error.
    if (argc < 2) {
        std::fprintf(stderr, "usage: selecao_bench INSTALLATION  (made by kiro-demo DIR --scale large)\n");
        return 2;
    }
    TvBdDiag bd;
    bd.setAliasPath(QString::fromLocal8Bit(argv[1]) + "/db");
    try {
        // Connecting happens before the timed runs, so its cost is in none of the medians; it is
        // inside the try so that a failure to open is reported too.
        bd.Conectar();
        struct Caso {
            const char *nome;
            std::function<int()> lista;
        };
        // Each case defers its query to a lambda, so nothing is read until medianaMs calls it. The
        // lambdas hold bd by reference and share its one connection. The size is converted to int
        // to match the function type.
        const Caso casos[] = {
            {"automakers", [&] { return int(ListasSelecao::LerMontadoras(bd, "Voltar").entradas.size()); }},
            {"models of Aurora (10)",
             [&] { return int(ListasSelecao::LerModelos(bd, 10, "Voltar").entradas.size()); }},
            {"models of automaker 1000",
             [&] { return int(ListasSelecao::LerModelos(bd, 1000, "Voltar").entradas.size()); }},
            {"systems of model 101",
             [&] { return int(ListasSelecao::LerSistemas(bd, 101, "Voltar").entradas.size()); }},
            {"systems of model 105",
             [&] { return int(ListasSelecao::LerSistemas(bd, 105, "Voltar").entradas.size()); }},
        };
        std::printf("selecao_bench: median of 7 runs, in ms\n");
        // The seven runs of one case are finished before the next begins, so later cases may
        // profit from data that earlier ones left cached.
        for (const Caso &c : casos) {
            int entradas = 0;
            const double ms = medianaMs(c.lista, entradas);
            std::printf("  %-28s %8.2f  (%d entries)\n", c.nome, ms, entradas);
        }
    } catch (const ErroKiro &e) {
        std::fprintf(stderr, "selecao_bench: %s\n", e.mensagem().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
