// Time from "Detalhar" to the diagram's first frame, through the real detail window: the first
// press after the engine was warmed as the main window does it (2 s earlier), then warm presses,
// each a new fault shown in the same window. Run under X (xvfb-run -a ./detalhar_bench).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "data/Contexto.h"
#include "player/PlayerAmbiente.h"
#include "player/TSwfPlayer.h"
#include "support/Globais.h"
#include "support/TrabalhosFundo.h"
#include "tools/swf/ConteudoSwf.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/IPrincipal.h"
#include "viewers/TfrmListas.h"

namespace
{
constexpr int Repeticoes = 15;
constexpr int OlharMs = 500;

bool esperar(const std::function<bool()> &condicao, int ms)
{
    QElapsedTimer tempo;
    tempo.start();
    while (!condicao() && tempo.elapsed() < ms) {
        QEventLoop laco;
        QTimer::singleShot(1, &laco, &QEventLoop::quit);
        laco.exec();
    }
    return condicao();
}

// The main window as the detail window sees it: a window with its central panel.
class Principal : public IPrincipal
{
public:
    Principal()
    {
        janela.resize(1024, 768);
        painel = new QWidget(&janela);
        painel->setGeometry(0, 100, 1024, 563);
        janela.show();
    }
    QWidget *Janela() override { return &janela; }
    TGerenciadorTelas &Telas() override { return telas; }
    void EmbutirTela(QWidget *viewer) override
    {
        viewer->setParent(painel, Qt::Widget);
        viewer->setGeometry(painel->rect());
    }
    void AlternarMenus() override {}
    QRect AreaInformacao() const override { return QRect(painel->mapToGlobal(QPoint(0, 0)), painel->size()); }
    TTrabalhosFundo trabalhos;
    TContexto contexto;
    QWidget janela;
    QWidget *painel;
    TGerenciadorTelas telas{*this, contexto, trabalhos};
};

void imprimir(const char *nome, std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.front() < 0)
        std::printf("  %s: failed\n", nome);
    else
        std::printf("  %s, %d runs: median %.1f, min %.1f, max %.1f\n", nome, int(v.size()), v[v.size() / 2],
                    v.front(), v.back());
}

// Milliseconds from the press to the first frame of its diagram, or -1.
double detalhar(Principal &p, int i)
{
    TFalha f;
    f.Cod = i;
    f.CodPC = QString("P%1").arg(i);
    f.Titulo = "Falha";
    f.Texto = "Texto da falha";
    f.Imagem = QString("d%1.swf").arg(i);
    f.GrupoInfo = 24;
    f.Pasta = "swf/00004/00024/";
    if (TfrmEsquemaDesc *aberta = p.telas.Tela<TfrmEsquemaDesc>())
        aberta->smbVoltarClick();
    bool pronto = false;
    QMetaObject::Connection c;
    QElapsedTimer t;
    t.start();
    p.telas.Detalhar(f);
    c = QObject::connect(p.telas.Tela<TfrmEsquemaDesc>()->swfImagem, &TSwfPlayer::primeiroQuadro,
                         [&] { pronto = true; });
    esperar([&] { return pronto; }, 30000);
    const double ms = t.nsecsElapsed() / 1e6;
    QObject::disconnect(c);
    return pronto ? ms : -1;
}
} // namespace

int main(int argc, char **argv)
{
    prepararAmbientePlayer();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString raiz = dir.path() + '/';
    for (const char *pasta : {"ruffle", "plugins"})
        QFile::link(PastaInstalacao() + pasta, raiz + pasta);
    QDir().mkpath(raiz + "swf/00004/00024");
    for (int i = 0; i <= Repeticoes; ++i) {
        QFile f(raiz + QString("swf/00004/00024/d%1.swf").arg(i));
        if (f.open(QIODevice::WriteOnly))
            f.write(conteudo::swfDiagrama(QString("Diagrama %1").arg(i), quint32(i)));
    }
    // The player serves the installation's folders: this one, with the engine linked in.
    definirPastaInstalacao(raiz);
    Principal principal;
    principal.telas.Embutida<TfrmListas>(); // the list the details lie over

    TSwfPlayer::aquecerMotor();
    esperar([] { return false; }, 2000);
    std::printf("detalhar_bench: Detalhar to the diagram's first frame, in ms\n");
    std::printf("  first press, engine warmed 2 s earlier   %6.1f\n", detalhar(principal, 0));
    std::vector<double> v;
    for (int i = 1; i <= Repeticoes; ++i)
        v.push_back(detalhar(principal, i));
    imprimir("warm presses", v);
    // As the user works: each diagram looked at for a moment before going back and detailing the
    // next, the time the player has to build the next movie's engine instance ahead.
    std::vector<double> olhados;
    for (int i = 1; i <= Repeticoes; ++i) {
        esperar([] { return false; }, OlharMs);
        olhados.push_back(detalhar(principal, i));
    }
    imprimir(qPrintable(QString("presses, each diagram shown %1 ms").arg(OlharMs)), olhados);
    return 0;
}
