// kiro-demo DIR [--scale large]: writes the demo installation into DIR.
#include <QGuiApplication>
#include <cstdio>

#include "support/Erros.h"
#include "tools/demo/ConstrutorDemo.h"

// Exit codes are 2 for a command line that cannot be used, 1 when the build fails and 0 on
// success. The options are taken out of args first, so what remains must be exactly the folder.
int main(int argc, char **argv)
{
    // The pictures are drawn off screen; the tool never opens a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin, so the variable has to be set before this line.
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    OpcoesDemo opcoes;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--scale") && i + 1 < args.size()) {
            const QString escala = args[i + 1];
            if (escala != QLatin1String("large") && escala != QLatin1String("demo")) {
                std::fprintf(stderr, "kiro-demo: escala desconhecida \"%s\" (demo ou large)\n",
                             qPrintable(escala));
                return 2;
            }
            opcoes.carga = escala == QLatin1String("large");
            // Taking out the pair moves the next argument to index i, and the step back cancels
            // the loop's ++i: with "--scale large DIR", i goes to -1 and then to 0, where DIR now
            // stands.
            args.remove(i, 2);
            --i;
        }
    }
    // A --scale with no value after it is still in args and ends here.
    if (args.size() != 1 || args[0].startsWith(QLatin1String("--"))) {
        std::fprintf(
            stderr,
            "uso: kiro-demo PASTA_INSTALACAO [--scale large]\n"
            "Grava db/kiro.db, glyph/, png/, swf/ e adaptadores/ de uma instalação de demonstração.\n");
        return 2;
    }
    try {
        const ResumoDemo resumo = construirInstalacaoDemo(args[0], opcoes);
        std::printf("kiro-demo: instalação gravada em %s (%d arquivos de mídia, %d figuras)\n",
                    qPrintable(args[0]), resumo.arquivosMidia, resumo.figuras);
        return 0;
    } catch (const ErroKiro &e) {
        std::fprintf(stderr, "kiro-demo: %s\n", e.mensagem().toUtf8().constData());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "kiro-demo: %s\n", e.what());
    }
    return 1;
}
