// Long stored texts in a viewer's text box: from the text handed over to its first frame drawn,
// then how long the box goes on laying out the rest in the background and the longest the event
// loop is held meanwhile. Run under X (xvfb-run -a ./textos_bench [--antes]); --antes also times
// the whole paragraph in one block with a break opportunity every 100 characters, as before.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTextEdit>
#include <cstdio>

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

void medir(const char *nome, const QString &texto, bool antes)
{
    QWidget janela;
    janela.resize(1024, 563);
    QTextEdit *caixa = TextoVisor("redDetalhes", Estilo::FontePixels("Tahoma", 16, false), &janela);
    caixa->setGeometry(512, 0, 512, 563);
    janela.show();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    if (antes)
        comoAntes(caixa, texto);
    else
        MostrarTextoGuardado(caixa, texto);
    caixa->viewport()->repaint();
    const double quadro = t.nsecsElapsed() / 1e6;
    // The rest is laid out in steps from the event loop; done when the height stops growing.
    double passoMaior = 0, fim = quadro;
    qreal altura = -1;
    while (t.elapsed() - fim < 500 && t.elapsed() < 60000) {
        QElapsedTimer passo;
        passo.start();
        QApplication::processEvents();
        passoMaior = qMax(passoMaior, passo.nsecsElapsed() / 1e6);
        const qreal h = caixa->document()->documentLayout()->documentSize().height();
        if (h != altura) {
            altura = h;
            fim = t.nsecsElapsed() / 1e6;
        }
    }
    caixa->selectAll();
    caixa->copy();
    const bool inteiro = QApplication::clipboard()->text() == TextoComQuebras(texto);
    std::printf("  %-34s %9lld chars  first frame %7.1f ms  laid out %8.1f ms  longest step %6.1f ms%s\n",
                nome, static_cast<long long>(texto.size()), quadro, fim, passoMaior,
                antes ? "" : (inteiro ? "  copy whole" : "  COPY DIFFERS"));
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool antes = argc > 1 && QByteArray(argv[1]) == "--antes";
    struct Caso {
        const char *nome;
        QString texto;
        bool antesTambem;
    } casos[] = {
        {"100 kB without spaces", semEspacos(100000), true},
        {"1 MiB without spaces", semEspacos(1048576), true},
        {"5 MB without spaces", semEspacos(5000000), false},
        {"600,000 words, one paragraph", palavras(600000, 0), false},
        {"600,000 words, 50 to a paragraph", palavras(600000, 50), false},
    };
    std::printf("textos_bench: a stored text into the detail window's text box (512 x 563)\n");
    medir("warm-up", "aquecimento", false);
    for (const Caso &c : casos) {
        medir(c.nome, c.texto, false);
        if (antes && c.antesTambem)
            medir("  as before", c.texto, true);
    }
    return 0;
}
