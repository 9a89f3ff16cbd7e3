// Memory of the whole process tree (the program and the engine's processes): the peak with a
// wiring diagram open, and after 100 cycles of opening and closing a diagram and the lists
// viewer against after the first. The program runs in this process on a demo installation.
// Run under X: xvfb-run -a -s "-screen 0 1024x768x24" ./memoria_bench [cycles] [--por-ciclo]
// (--por-ciclo: the program's RSS and heap after every cycle).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <optional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "MemoriaProcessos.h"
#include "app/InicioPrincipal.h"
#include "app/KiroApplication.h"
#include "app/TfrmPrincipal.h"
#include "data/Contexto.h"
#include "player/ModuloPlayer.h"
#include "player/TSwfPlayer.h"
#include "support/Globais.h"
#include "support/TBotaoImagem.h"
#include "support/TrabalhosFundo.h"
#include "tools/demo/ConstrutorDemo.h"
#include "viewers/TfrmEsquemaDesc.h"
#include "viewers/TfrmEsquemaEletrico.h"
#include "viewers/TfrmListas.h"

namespace
{
// Up to this long for a movie's first frame; a cycle without it ends the run with an error.
constexpr int EsperaQuadroMs = 30000;
// A code of the demo's flagship system whose first fault has a diagram.
constexpr char CodigoPesquisado[] = "P0";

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

// Lets the freed windows go and the engine settle before a sample; long enough for what the
// program does a second after its viewers close.
void assentar()
{
    for (int i = 0; i < 10; ++i) {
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
        rodarLaco(EsperaQuadroMs, players);
    return rodando();
}

// The wiring diagram with its first frame drawn; false, with the reason, otherwise.
bool abrirDiagrama(int ciclo)
{
    controle("btnEsquema")->click();
    QPointer<QWidget> janela = aberta<TfrmEsquemaEletrico>();
    if (!janela) {
        std::fprintf(stderr, "memoria_bench: the wiring diagram did not open (cycle %d)\n", ciclo);
        return false;
    }
    if (!filmeRodando(janela)) {
        std::fprintf(
            stderr, "memoria_bench: FAILED: the wiring diagram drew no first frame within %d ms (cycle %d)\n",
            EsperaQuadroMs, ciclo);
        return false;
    }
    return true;
}

// The fault list searched for a code the demo has, its first fault detailed and the fault's
// diagram drawn. The list shows nothing until a search.
bool abrirListaEDetalhe(int ciclo)
{
    controle("btnFalhas")->click();
    TfrmListas *lista = aberta<TfrmListas>();
    auto *detalhar = lista ? lista->findChild<TBotaoImagem *>("smbDetalhar") : nullptr;
    auto *pesquisa = lista ? lista->findChild<QLineEdit *>("edtPesquisar") : nullptr;
    auto *pesquisar = lista ? lista->findChild<TBotaoImagem *>("btnPesquisar") : nullptr;
    if (!detalhar || !pesquisa || !pesquisar) {
        std::fprintf(stderr, "memoria_bench: the fault list did not open (cycle %d)\n", ciclo);
        return false;
    }
    pesquisa->setText(CodigoPesquisado);
    pesquisar->click();
    detalhar->click();
    rodarLaco(20);
    auto *p =
        aberta<TfrmEsquemaDesc>() ? aberta<TfrmEsquemaDesc>()->findChild<TSwfPlayer *>("swfImagem") : nullptr;
    if (!p || p->Movie().isEmpty()) {
        std::fprintf(stderr,
                     "memoria_bench: FAILED: the first fault found for \"%s\" shows no diagram (cycle %d)\n",
                     CodigoPesquisado, ciclo);
        return false;
    }
    if (!aberta<TfrmEsquemaDesc>() || !filmeRodando(aberta<TfrmEsquemaDesc>())) {
        std::fprintf(
            stderr,
            "memoria_bench: FAILED: the fault's diagram drew no first frame within %d ms (cycle %d)\n",
            EsperaQuadroMs, ciclo);
        return false;
    }
    return true;
}

void imprimirProcessos(const char *nome, const QList<MemoriaProcesso> &processos)
{
    QByteArray linha;
    for (const MemoriaProcesso &m : processos)
        linha += QByteArray(" ") + m.tipo + '[' + QByteArray::number(m.pid) + "] " +
                 QByteArray::number(mib(m.pssKiB), 'f', 1) + '/' + QByteArray::number(mib(m.ussKiB), 'f', 1) +
                 '/' + QByteArray::number(mib(m.rssKiB), 'f', 1);
    std::printf("%-34s PSS/USS/RSS MiB:%s\n", nome, linha.constData());
}

// The C library's heap in this process: what is in use, and what it holds free (freed but not
// given back to the system, which RSS still counts).
void imprimirHeap(const char *nome)
{
#if defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    std::printf("%-34s heap in use %6.1f MiB, held free %6.1f MiB\n", nome, m.uordblks / 1048576.0,
                m.fordblks / 1048576.0);
#else
    std::printf("%-34s heap not measured here\n", nome);
#endif
}

void imprimirContagem(const char *nome)
{
    const ContagemPlayer c = contagemPlayer();
    std::printf("%-34s players %d, sessions %d, pages %d, engine instances %d, renderers %d\n", nome,
                c.players, c.motor.sessoes, c.motor.paginas, c.motor.instancias, c.motor.renderizadores);
}
} // namespace

int main(int argc, char **argv)
{
    KiroApplication::prepararAmbiente();
    KiroApplication app(argc, argv);
    int ciclos = 100;
    bool porCiclo = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--por-ciclo") == 0)
            porCiclo = true;
        else
            ciclos = std::max(1, atoi(argv[i]));
    }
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
    TTrabalhosFundo trabalhos;
    TContexto contexto;
    TfrmPrincipal principal(contexto, trabalhos);
    gPrincipal = &principal;
    std::optional<TStatusInicio> inicio;
    IniciarPrincipal(
        principal, [&] { principal.mostrarMaximizada(); }, [&](TStatusInicio s) { inicio = s; });
    while (!inicio)
        rodarLaco(10);
    if (*inicio != TStatusInicio::Pronto) {
        std::fprintf(stderr, "memoria_bench: the demo's database did not open\n");
        return 1;
    }
    TSwfPlayer::aquecerMotor();
    rodarLaco(3000);
    assentar();
    imprimir("started, engine warmed", medirArvore(pid));
    imprimirContagem("player started");
    imprimirProcessos("processes started", medirProcessos(pid));

    if (!escolher("smbMontadora", "Aurora") || !escolher("smbModelo", "Brisa 1.6") ||
        !escolher("smbSistema", "INJE")) {
        std::fprintf(stderr, "memoria_bench: the demo's flagship system is not in the lists\n");
        return 1;
    }

    PicoMemoria pico;
    QTimer amostrador;
    QObject::connect(&amostrador, &QTimer::timeout, [&] { pico.amostrar(pid); });
    amostrador.start(50);
    if (!abrirDiagrama(0))
        return 1;
    rodarLaco(2000);
    amostrador.stop();
    imprimir("peak with a wiring diagram open", pico.pico);
    std::printf("%-34s %d samples, 50 ms apart\n", "", pico.amostras);
    imprimirProcessos("processes at the highest tree PSS", pico.processosNoPico);
    principal.Telas().FecharTelas();

    MemoriaArvore depoisDoPrimeiro;
    for (int i = 1; i <= ciclos; ++i) {
        if (!abrirDiagrama(i))
            return 1;
        principal.Telas().FecharTelas();
        if (!abrirListaEDetalhe(i))
            return 1;
        principal.Telas().FecharTelas();
        if (i == 1 || porCiclo)
            assentar();
        if (porCiclo) {
            const QByteArray nome = "cycle " + QByteArray::number(i);
            std::printf("%-34s program RSS %6.1f MiB\n", nome.constData(), mib(medirArvore(pid).rssRaizKiB));
            imprimirHeap("");
        }
        if (i == 1) {
            depoisDoPrimeiro = medirArvore(pid);
            imprimir("after cycle 1", depoisDoPrimeiro);
            imprimirHeap("program after cycle 1");
            imprimirContagem("player after cycle 1");
            imprimirProcessos("processes after cycle 1", medirProcessos(pid));
        }
    }
    assentar();
    const MemoriaArvore depois = medirArvore(pid);
    imprimir(QStringLiteral("after cycle %1").arg(ciclos).toUtf8().constData(), depois);
    imprimirHeap(QStringLiteral("program after cycle %1").arg(ciclos).toUtf8().constData());
    imprimirContagem(QStringLiteral("player after cycle %1").arg(ciclos).toUtf8().constData());
    imprimirProcessos(QStringLiteral("processes after cycle %1").arg(ciclos).toUtf8().constData(),
                      medirProcessos(pid));
    std::printf("%-34s tree PSS %+.1f MiB, RSS %+.1f MiB; program alone PSS %+.1f MiB, RSS %+.1f MiB over %d "
                "cycles\n",
                "growth", mib(depois.pssKiB - depoisDoPrimeiro.pssKiB),
                mib(depois.rssKiB - depoisDoPrimeiro.rssKiB),
                mib(depois.pssRaizKiB - depoisDoPrimeiro.pssRaizKiB),
                mib(depois.rssRaizKiB - depoisDoPrimeiro.rssRaizKiB), ciclos - 1);
#if defined(__GLIBC__)
    // What of the program's RSS is free heap held by the C library.
    malloc_trim(0);
    std::printf("%-34s program RSS %6.1f MiB\n", "free heap given back at the end",
                mib(medirArvore(pid).rssRaizKiB));
#endif
    std::printf(
        "cycle: wiring diagram (first frame drawn each time); lists viewer with its first fault detailed\n");

    return 0;
}
