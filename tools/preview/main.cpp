// kiro-swf: the content previewer. Shows one movie in the program's player, prints its trace
// lines if asked, optionally saves what it shows, and exits.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "player/PlayerAmbiente.h"
#include "player/TSwfPlayer.h"
#include "tools/preview/PreviaOpcoes.h"

namespace
{
// Limits the wait for the movie to start; the time of --seconds is counted separately, from the
// first frame.
constexpr int EsperaMaximaMs = 30000;
}

int main(int argc, char **argv)
{
    // Help needs no display: answered before the application object looks for one.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(qPrintable(usoPrevia()), stdout);
            return 0;
        }
    prepararAmbientePlayer();
    QApplication app(argc, argv);
    app.setApplicationName("kiro-swf");

    OpcoesPrevia o;
    QString erro;
    if (!lerOpcoesPrevia(app.arguments().mid(1), o, erro)) {
        std::fprintf(stderr, "kiro-swf: %s\n%s", qPrintable(erro), qPrintable(usoPrevia()));
        return 2;
    }
    // The permitted folder and the path passed to setMovie both come from this absolute, cleaned
    // form, so they agree even for an argument such as "x/../a.swf".
    const QFileInfo info(QDir::cleanPath(QFileInfo(o.arquivo).absoluteFilePath()));
    definirPastasPermitidas({info.absolutePath()});

    QTextStream saida(stdout);
    TSwfPlayer player;
    player.setWindowTitle("kiro-swf " + info.fileName());
    player.resize(o.tamanho);
    player.show();

    QObject::connect(&player, &TSwfPlayer::traceRecebido, &app, [&](const QString &linha) {
        if (!o.trace)
            return;
        // Trace text may break its lines with a carriage return alone, which a terminal would
        // overprint. The flush shows each line while the movie still runs.
        QString texto = linha;
        texto.replace('\r', '\n');
        saida << texto << '\n';
        saida.flush();
    });
    QObject::connect(&player, &TSwfPlayer::falhaCarregamento, &app, [&] {
        std::fprintf(stderr, "kiro-swf: cannot play %s\n", qPrintable(info.absoluteFilePath()));
        app.exit(1);
    });
    // Zooms go before keys, each in command-line order, and only then does the display time start.
    // The lambdas hold main's locals by reference, which is sound because app.exec() returns
    // before those locals go.
    QObject::connect(&player, &TSwfPlayer::primeiroQuadro, &app, [&] {
        for (int z : std::as_const(o.zooms))
            player.Zoom(z);
        for (int k : std::as_const(o.teclas))
            player.PostarTecla(k);
        // 1.5 seconds become 1500 ms; the largest accepted value gives 3600000, which fits an int.
        QTimer::singleShot(int(o.segundos * 1000), &app, [&] {
            if (!o.png.isEmpty()) {
                const QImage imagem = player.capturarImagem();
                if (imagem.isNull() || !imagem.save(o.png)) {
                    std::fprintf(stderr, "kiro-swf: cannot write %s\n", qPrintable(o.png));
                    app.exit(1);
                    // Without this return the exit(0) below would replace the failure status.
                    return;
                }
            }
            app.exit(0);
        });
    });
    // Ends a preview whose movie neither started nor reported a failure. Once a movie is showing
    // this does nothing, so longer previews run on.
    QTimer::singleShot(EsperaMaximaMs, &app, [&] {
        if (!player.exibindoFilme()) {
            std::fprintf(stderr, "kiro-swf: %s did not start\n", qPrintable(info.absoluteFilePath()));
            app.exit(1);
        }
    });

    player.setMovie(info.absoluteFilePath());
    // The variables follow setMovie but precede the event loop, so they are handed over before any
    // queued event is handled.
    for (const auto &[nome, valor] : std::as_const(o.variaveis))
        player.SetVariable(nome, valor);
    return app.exec();
}
