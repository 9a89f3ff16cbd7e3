// Long stored texts in a viewer's text box: from the text handed over to its first frame drawn,
// then how long the box goes on laying out the rest from the event loop, the longest the loop
// is held meanwhile, how many blocks the box holds and whether a copy gives the text back; and,
// with the window hidden at once, how many layout steps are still taken in the next two seconds.
// Run under X (xvfb-run -a ./textos_bench [--antes] [case]); a case is chosen by a part of its
// name; --antes also times the whole paragraph in one block with a break opportunity every 100
// characters, an earlier way. A call that holds the event loop for over 30 s ends the run.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextEdit>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "support/Estilo.h"
#include "support/Utilitarios.h"
#include "viewers/PecasVisor.h"

namespace
{
QString semEspacos(qsizetype n)
{
    QString t(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        t[i] = QChar(char16_t(u'a' + i % 26));
    return t;
}

QString palavras(int n, int porParagrafo)
{
    const char *lista[] = {"sensor", "de", "rotação", "verifique", "o", "chicote", "pressão", "válvula"};
    QString t;
    for (int i = 0; i < n; ++i) {
        t += QString::fromUtf8(lista[i % 8]);
        t += porParagrafo && (i + 1) % porParagrafo == 0 ? QStringLiteral("¤") : QStringLiteral(" ");
    }
    return t;
}

QString numeradas(int n) // "w0001 w0002 …"
{
    QStringList p;
    for (int i = 1; i <= n; ++i)
        p << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
    return p.join(' ');
}

QString repetido(const QString &trecho, qsizetype bytesUtf8) // as much as a field of that size holds
{
    QString t;
    const qsizetype vezes = bytesUtf8 / trecho.toUtf8().size();
    t.reserve(vezes * trecho.size());
    for (qsizetype i = 0; i < vezes; ++i)
        t += trecho;
    return t;
}

// The earlier way: one block per paragraph, a break opportunity after every 100 characters.
void comoAntes(QTextEdit *caixa, const QString &texto)
{
    QString t;
    int trecho = 0;
    for (const QChar c : TextoComQuebras(texto)) {
        if (c.isSpace())
            trecho = 0;
        else if (++trecho > 100) {
            t += QChar(0x200B);
            trecho = 1;
        }
        t += c;
    }
    caixa->setPlainText(t);
}

// Ends the run when one call holds the event loop for over 30 s.
std::atomic<qint64> gOcupadoDesde{0};
const char *gCaso = "";
qint64 agoraMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
template <class F> void vigiado(F &&f)
{
    gOcupadoDesde = agoraMs();
    f();
    gOcupadoDesde = 0;
}
void vigiar()
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const qint64 desde = gOcupadoDesde;
        if (desde && agoraMs() - desde > 30000) {
            std::printf("  %-34s HELD the event loop for over 30 s in one call: run stopped\n", gCaso);
            std::fflush(stdout);
            std::_Exit(2);
        }
    }
}

struct ContaPassos : QObject {
    int passos = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Timer)
            ++passos;
        return false;
    }
};

// A detail window's text box, on screen, as the fault's detail has it.
struct DetalheNaTela {
    DetalheNaTela()
    {
        janela.resize(1024, 563);
        caixa->setGeometry(512, 0, 512, 563);
        janela.show();
        QApplication::processEvents();
    }
    QWidget janela;
    QTextEdit *caixa = TextoVisor("redDetalhes", Estilo::FontePixels("Tahoma", 16, false), &janela);
};

void medir(const char *nome, const QString &texto, bool antes)
{
    gCaso = nome;
    DetalheNaTela detalhe;
    QTextEdit *caixa = detalhe.caixa;
    QElapsedTimer t;
    t.start();
    vigiado([&] {
        if (antes)
            comoAntes(caixa, texto);
        else
            MostrarTextoGuardado(caixa, texto);
        caixa->viewport()->repaint();
    });
    const double quadro = t.nsecsElapsed() / 1e6;
    // The rest is laid out in steps from the event loop; done when the scroll range stops growing.
    double passoMaior = 0, fim = quadro;
    int altura = -1;
    while (t.elapsed() - fim < 500 && t.elapsed() < 60000) {
        QElapsedTimer passo;
        passo.start();
        vigiado([] { QApplication::processEvents(); });
        passoMaior = qMax(passoMaior, passo.nsecsElapsed() / 1e6);
        const int h = caixa->verticalScrollBar()->maximum();
        if (h != altura) {
            altura = h;
            fim = t.nsecsElapsed() / 1e6;
        }
    }
    caixa->selectAll();
    caixa->copy();
    const bool inteiro = QApplication::clipboard()->text() == TextoComQuebras(texto);
    std::printf("  %-34s %9lld chars %7d blocks  first frame %7.1f ms  laid out %8.1f ms%s  longest step "
                "%6.1f ms%s\n",
                nome, static_cast<long long>(texto.size()), caixa->document()->blockCount(), quadro, fim,
                t.elapsed() >= 60000 ? " (still going at 60 s)" : "", passoMaior,
                antes ? "" : (inteiro ? "  copy whole" : "  COPY DIFFERS"));
    std::fflush(stdout);
}

// The window hidden right after the text's first frame: the layout steps taken afterwards.
void depoisDeEsconder(const char *nome, const QString &texto)
{
    gCaso = nome;
    DetalheNaTela detalhe;
    QTextEdit *caixa = detalhe.caixa;
    vigiado([&] {
        MostrarTextoGuardado(caixa, texto);
        caixa->viewport()->repaint();
    });
    ContaPassos passos;
    caixa->document()->documentLayout()->installEventFilter(&passos);
    detalhe.janela.hide();
    QElapsedTimer t;
    t.start();
    double ocupado = 0;
    while (t.elapsed() < 2000) {
        QElapsedTimer passo;
        passo.start();
        vigiado([] { QApplication::processEvents(QEventLoop::AllEvents, 5); });
        ocupado += passo.nsecsElapsed() / 1e6;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::printf("  %-34s hidden at once: %4d layout steps in the next 2 s, %7.1f ms in the event loop\n",
                nome, passos.passos, ocupado);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::thread(vigiar).detach();
    bool antes = false;
    QString filtro;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--antes")
            antes = true;
        else
            filtro = QString::fromLocal8Bit(argv[i]);
    }
    struct Caso {
        const char *nome;
        QString texto;
        bool antesTambem;
    } casos[] = {
        {"5,393 characters of words", numeradas(899), false},
        {"100 kB without spaces", semEspacos(100000), true},
        {"1 MiB without spaces", semEspacos(1048576), true},
        {"5 MB without spaces", semEspacos(5000000), false},
        {"1 MiB of words, one paragraph", palavras(150000, 0), false},
        {"600,000 words, one paragraph", palavras(600000, 0), false},
        {"600,000 words, 50 to a paragraph", palavras(600000, 50), false},
        {"1 MiB of newlines", repetido("\n", 1048574), false},
        {"1 MiB of paragraph marks", repetido("¤", 1048574), false},
        {"1 MiB of short lines (\"ab¤\")", repetido("ab¤", 1048574), false},
        {"1 MiB of combining accents", repetido(QString(QChar(0x0301)), 1048576), false},
    };
    std::printf("textos_bench: a stored text into the detail window's text box (512 x 563)\n");
    medir("warm-up", "aquecimento", false);
    for (const Caso &c : casos) {
        if (!QString::fromUtf8(c.nome).contains(filtro))
            continue;
        medir(c.nome, c.texto, false);
        if (antes && c.antesTambem)
            medir("  as before", c.texto, true);
    }
    for (const Caso &c : casos)
        if (QString::fromUtf8(c.nome).contains(filtro))
            depoisDeEsconder(c.nome, c.texto);
    return 0;
}
