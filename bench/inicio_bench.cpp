// Start-up: from starting the process to its main window viewable on the X server, for the
// program on a demo installation and for a plain frameless Qt window, started alternately in
// the same run. Run under X (xvfb-run -a ./inicio_bench [runs]).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

#include "tools/demo/ConstrutorDemo.h"

namespace
{
constexpr int EsperaMaximaMs = 20000;

xcb_atom_t atomo(xcb_connection_t *c, const char *nome)
{
    auto *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(nome)), nome), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

// True when a top-level window of the process is mapped and viewable.
bool janelaVisivel(xcb_connection_t *c, xcb_window_t raiz, xcb_atom_t atomoPid, qint64 pid)
{
    auto *arvore = xcb_query_tree_reply(c, xcb_query_tree(c, raiz), nullptr);
    if (!arvore)
        return false;
    bool achou = false;
    const xcb_window_t *filhas = xcb_query_tree_children(arvore);
    for (int i = 0; i < xcb_query_tree_children_length(arvore) && !achou; ++i) {
        auto *atributos =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, filhas[i]), nullptr);
        const bool visivel = atributos && atributos->map_state == XCB_MAP_STATE_VIEWABLE;
        free(atributos);
        if (!visivel)
            continue;
        auto *p = xcb_get_property_reply(
            c, xcb_get_property(c, 0, filhas[i], atomoPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (p && xcb_get_property_value_length(p) == 4)
            achou = *static_cast<uint32_t *>(xcb_get_property_value(p)) == uint32_t(pid);
        free(p);
    }
    free(arvore);
    return achou;
}

// Milliseconds from start to a viewable window, or -1.
double medir(xcb_connection_t *c, xcb_window_t raiz, xcb_atom_t atomoPid, const QString &programa,
             const QString &pasta)
{
    QProcess p;
    p.setWorkingDirectory(pasta);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(programa, {});
    if (!p.waitForStarted(EsperaMaximaMs))
        return -1;
    double ms = -1;
    while (t.elapsed() < EsperaMaximaMs && p.state() == QProcess::Running) {
        if (janelaVisivel(c, raiz, atomoPid, p.processId())) {
            ms = t.nsecsElapsed() / 1e6;
            break;
        }
        QThread::usleep(500);
    }
    p.kill();
    p.waitForFinished(5000);
    return ms;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() || v.front() < 0 ? -1 : v[v.size() / 2];
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int vezes = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "inicio_bench: no X server (run under xvfb-run -a)\n");
        return 1;
    }
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t atomoPid = atomo(c, "_NET_WM_PID");

    // The program runs from a folder of its own, as installed: demo content, the engine beside it.
    QTemporaryDir dir;
    const QString inst = dir.path() + "/kiro";
    construirInstalacaoDemo(inst);
    const QString arvore = QCoreApplication::applicationDirPath();
    QFile::copy(arvore + "/kiro", inst + "/kiro");
    QFile(inst + "/kiro").setPermissions(QFile(arvore + "/kiro").permissions());
    QFile::link(arvore + "/plugins", inst + "/plugins");
    QFile::link(arvore + "/ruffle", inst + "/ruffle");

    std::vector<double> programa, simples;
    medir(c, raiz, atomoPid, inst + "/kiro", inst); // the first start fills the disk cache
    for (int i = 0; i < vezes; ++i) {
        simples.push_back(medir(c, raiz, atomoPid, arvore + "/janela_simples", inst));
        programa.push_back(medir(c, raiz, atomoPid, inst + "/kiro", inst));
    }
    const double p = mediana(programa), s = mediana(simples);
    std::printf("inicio_bench: process start to the main window viewable, median of %d, in ms\n", vezes);
    std::printf("  plain frameless Qt window   %6.0f\n", s);
    std::printf("  kiro on the demo install    %6.0f\n", p);
    if (p > 0 && s > 0)
        std::printf("  ratio                       %6.2f (goal 1.5 or less)\n", p / s);
    xcb_disconnect(c);
    return 0;
}
