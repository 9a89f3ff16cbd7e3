// Memory of the whole process tree (the program and the engine's processes): the peak with a
// wiring diagram open, and after 100 cycles of opening and closing a diagram and the lists
// viewer against after the first. The program runs in this process on a demo installation.
// Run under X: xvfb-run -a -s "-screen 0 1024x768x24" ./memoria_bench [cycles]
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "MemoriaProcessos.h"
#include "app/InicioPrincipal.h"
#include "app/KiroApplication.h"
#include "app/TfrmPrincipal.h"
#include "data/Contexto.h"
#include "player/TSwfPlayer.h"
#include "support/Globais.h"
#include "support/TBotaoImagem.h"
#include "tools/demo/ConstrutorDemo.h"
#include "viewers/TfrmEsquemaDesc.h"
#include "viewers/TfrmEsquemaEletrico.h"
#include "viewers/TfrmListas.h"

namespace
{
// Up to this long for a movie's first frame; once one never came, the loads get a fixed time.
int gEsperaMs = 20000;
bool gSemQuadro = false;

double mib(qint64 kib)
{
    return kib / 1024.0;
}

void imprimir(const char *nome, const MemoriaArvore &m)
{
    std::printf(
        "%-34s %2d processes  tree PSS %7.1f MiB  RSS %7.1f MiB  (program alone PSS %6.1f, RSS %6.1f)\n",
        nome, m.processos, mib(m.pssKiB), mib(m.rssKiB), mib(m.pssRaizKiB), mib(m.rssRaizKiB));
}

TfrmPrincipal *gPrincipal = nullptr;

template <class T = TBotaoImagem> T *controle(const char *nome)
{
    return gPrincipal->findChild<T *>(nome);
}

template <class T> T *aberta()
{
    return gPrincipal->Telas().Tela<T>();
}

// Opens the list of a selection button and takes the entry whose text holds parte.
bool escolher(const char *botao, const QString &parte)
{
    controle(botao)->click();
    auto *lista = controle<QComboBox>("scbSelecao");
    lista->hidePopup();
    for (int i = 0; i < lista->count(); ++i)
        if (lista->itemText(i).contains(parte, Qt::CaseInsensitive)) {
            emit lista->activated(i);
            return true;
        }
    return false;
}

// Runs the event loop for ms milliseconds, or until one of the players shows its first frame.
// A polling wait would sleep between its turns and hold up the engine's messages.
void rodarLaco(int ms, const QList<TSwfPlayer *> &players = {})
{
    QEventLoop laco;
    for (TSwfPlayer *p : players)
        QObject::connect(p, &TSwfPlayer::primeiroQuadro, &laco, &QEventLoop::quit);
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

// Lets the freed windows go and the engine settle before a sample.
void assentar()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rodarLaco(200);
    }
}

// True once a player of the window runs its movie.
bool filmeRodando(QWidget *janela)
{
    const QList<TSwfPlayer *> players = janela->findChildren<TSwfPlayer *>();
    auto rodando = [&] {
        for (TSwfPlayer *p : players)
            if (p->exibindoFilme())
                return true;
        return false;
    };
    if (!rodando())
        rodarLaco(gEsperaMs, players);
    return rodando();
}

bool abrirDiagrama()
{
    controle("btnEsquema")->click();
    QPointer<QWidget> janela = aberta<TfrmEsquemaEletrico>();
    if (!janela)
        return false;
    if (!filmeRodando(janela) && !gSemQuadro) {
        std::fprintf(stderr, "memoria_bench: no first frame reported; each load now gets 2 s\n");
        gSemQuadro = true;
        gEsperaMs = 2000;
    }
    return janela;
}

// The lists viewer with its first fault detailed, when the program has them.
bool abrirListaEDetalhe()
{
    controle("btnFalhas")->click();
    if (!aberta<TfrmListas>())
        return false;
    if (auto *detalhar = aberta<TfrmListas>()->findChild<TBotaoImagem *>("smbDetalhar"))
        detalhar->click();
    if (aberta<TfrmEsquemaDesc>() && !filmeRodando(aberta<TfrmEsquemaDesc>()))
        std::fprintf(stderr, "memoria_bench: the fault's diagram did not start\n");
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    KiroApplication::prepararAmbiente();
    KiroApplication app(argc, argv);
    const int ciclos = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    const qint64 pid = QCoreApplication::applicationPid();
    // An error must not wait for a press that never comes.
    KiroApplication::definirExibidorErro([](const QString &m) {
        std::fprintf(stderr, "memoria_bench: the program reports: %s\n", m.toLocal8Bit().constData());
    });

    QTemporaryDir dir;
    construirInstalacaoDemo(dir.path());
    // The engine's files and plugin are those built beside this program.
    for (const char *pasta : {"plugins", "ruffle"})
        QFile::link(QCoreApplication::applicationDirPath() + '/' + pasta, dir.path() + '/' + pasta);
    QDir::setCurrent(dir.path());
    definirPastaInstalacao(dir.path());
    IniciarGlobais();
    TContexto contexto;
    TfrmPrincipal principal(contexto);
    gPrincipal = &principal;
    if (IniciarPrincipal(principal, [&] { principal.mostrarMaximizada(); }) != TStatusInicio::Pronto) {
        std::fprintf(stderr, "memoria_bench: the demo's database did not open\n");
        return 1;
    }
    TSwfPlayer::aquecerMotor();
    rodarLaco(3000);
    assentar();
    imprimir("started, engine warmed", medirArvore(pid));

    if (!escolher("smbMontadora", "Aurora") || !escolher("smbModelo", "Brisa 1.6") ||
        !escolher("smbSistema", "INJE")) {
        std::fprintf(stderr, "memoria_bench: the demo's flagship system is not in the lists\n");
        return 1;
    }

    PicoMemoria pico;
    QTimer amostrador;
    QObject::connect(&amostrador, &QTimer::timeout, [&] { pico.amostrar(pid); });
    amostrador.start(50);
    if (!abrirDiagrama()) {
        std::fprintf(stderr, "memoria_bench: the wiring diagram did not open\n");
        return 1;
    }
    rodarLaco(2000);
    amostrador.stop();
    imprimir("peak with a wiring diagram open", pico.pico);
    std::printf("%-34s %d samples, 50 ms apart\n", "", pico.amostras);
    principal.FecharTelas();

    bool comListas = true;
    MemoriaArvore depoisDoPrimeiro;
    for (int i = 1; i <= ciclos; ++i) {
        if (!abrirDiagrama()) {
            std::fprintf(stderr, "memoria_bench: the wiring diagram did not open in cycle %d\n", i);
            return 1;
        }
        principal.FecharTelas();
        comListas = abrirListaEDetalhe() && comListas;
        principal.FecharTelas();
        if (i == 1) {
            assentar();
            depoisDoPrimeiro = medirArvore(pid);
            imprimir("after cycle 1", depoisDoPrimeiro);
        }
    }
    assentar();
    const MemoriaArvore depois = medirArvore(pid);
    imprimir(QStringLiteral("after cycle %1").arg(ciclos).toUtf8().constData(), depois);
    std::printf("%-34s tree PSS %+.1f MiB, program alone PSS %+.1f MiB over %d cycles\n", "growth",
                mib(depois.pssKiB - depoisDoPrimeiro.pssKiB),
                mib(depois.pssRaizKiB - depoisDoPrimeiro.pssRaizKiB), ciclos - 1);
    if (gSemQuadro)
        std::printf("note: the player reported no first frame; figures are with the movies loading\n");
    std::printf("cycle: %s\n", comListas
                                   ? "wiring diagram; lists viewer with a fault's detail"
                                   : "wiring diagram only (the fault list does not open in this build)");

    return 0;
}
