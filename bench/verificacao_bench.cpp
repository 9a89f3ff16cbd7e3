// Times kiro-check's checks on a large installation (kiro-demo DIR --scale large first, then
// verificacao_bench DIR): the whole run, first (files not yet in the page cache) and warm.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "support/Erros.h"
#include "tools/check/VerificacaoInstalacao.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: verificacao_bench INSTALLATION\n");
        return 2;
    }
    try {
        std::vector<double> tempos;
        size_t achados = 0;
        for (int i = 0; i < 7; ++i) {
            QElapsedTimer t;
            t.start();
            achados = verificarInstalacao(QString::fromLocal8Bit(argv[1])).achados.size();
            tempos.push_back(t.nsecsElapsed() / 1e6);
        }
        const double primeira = tempos.front();
        std::sort(tempos.begin(), tempos.end());
        std::printf("first run %.1f ms, warm median of 7 %.1f ms (min %.1f, max %.1f), %zu findings\n",
                    primeira, tempos[tempos.size() / 2], tempos.front(), tempos.back(), achados);
    } catch (const ErroKiro &e) {
        std::fprintf(stderr, "verificacao_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
