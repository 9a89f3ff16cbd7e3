// kiro-check INSTALLATION [--format text|csv]: lists what a user of the installation would meet.

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "support/Erros.h"
#include "tools/check/VerificacaoInstalacao.h"

namespace
{
void escrever(FILE *saida, const QString &texto)
{
    // The temporary QByteArray lives until the end of this statement, so constData() stays valid
    // for the whole fputs call. Output is UTF-8 whatever the locale.
    std::fputs(texto.toUtf8().constData(), saida);
}

// Returns the exit code so that a bad command line can print the help and leave in one statement;
// --help discards it and exits with 0.
int uso()
{
    escrever(stderr,
             QStringLiteral(
                 "uso: kiro-check PASTA_INSTALACAO [--format text|csv]\n"
                 "Lê a instalação como o programa a lê, sem gravar nada nela, e lista o que falta ou não\n"
                 "abre: mídias e imagens que o banco nomeia, localizações, adaptadores, linhas que o\n"
                 "programa nunca mostra; e, como nota, arquivos que nada usa.\n"
                 "Saída: 0 sem problemas (notas podem haver), 1 com falhas ou avisos, 2 quando a\n"
                 "instalação não pode ser lida.\n"));
    return 2;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList posicionais;
    bool csv = false;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--format") || a.startsWith(QLatin1String("--format="))) {
            // "--format=csv" yields what follows the first '='. "--format csv" takes the next
            // argument, and ++i keeps the loop from reading "csv" as a folder as well. A final
            // "--format" yields an empty string, which the test below rejects.
            const QString formato =
                a.contains('=') ? a.section('=', 1) : (i + 1 < args.size() ? args[++i] : QString());
            if (formato != QLatin1String("text") && formato != QLatin1String("csv")) {
                escrever(stderr, QStringLiteral("kiro-check: formato desconhecido \"%1\"\n").arg(formato));
                return uso();
            }
            csv = formato == QLatin1String("csv");
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            uso();
            return 0;
        } else if (a.startsWith(QLatin1String("--"))) {
            escrever(stderr, QStringLiteral("kiro-check: opção desconhecida %1\n").arg(a));
            return uso();
        } else {
            posicionais.append(a);
        }
    }
    if (posicionais.size() != 1)
        return uso();
    try {
        // The report is complete before anything is printed, so an installation that cannot be
        // read leaves stdout empty and a redirected CSV never holds half a report.
        const RelatorioInstalacao r = verificarInstalacao(posicionais[0]);
        escrever(stdout, csv ? csvRelatorio(r) : textoRelatorio(r));
        return r.temProblemas() ? 1 : 0;
    } catch (const ErroKiro &e) {
        escrever(stderr,
                 QStringLiteral("kiro-check: a instalação não pode ser lida: %1\n").arg(e.mensagem()));
    } catch (const std::exception &e) {
        escrever(stderr, QStringLiteral("kiro-check: a instalação não pode ser lida: %1\n")
                             .arg(QString::fromLocal8Bit(e.what())));
    }
    // Reached only from the two handlers, since the try block returns by itself.
    return 2;
}
