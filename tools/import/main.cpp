/*
 * Command line of the importer: reads the options, then runs either exportarCsv() or importarCsv()
 * on the two folders given. Results go to stdout, errors and usage to stderr. It exits with 0 on
 * success, 1 on a failed run and 2 on wrong usage. After an import it also checks the installation
 * and prints the counts; problems counted there do not change the exit code.
 */
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "support/Erros.h"
#include "tools/check/VerificacaoInstalacao.h"
#include "tools/import/ImportadorCsv.h"

namespace
{
// The text goes out as UTF-8 whatever the locale.
void escrever(FILE *saida, const QString &texto)
{
    std::fputs(texto.toUtf8().constData(), saida);
    std::fputc('\n', saida);
}

// Returns the exit code for wrong usage, so that callers can write return uso(); --help discards
// it and exits with 0.
int uso()
{
    escrever(
        stderr,
        QStringLiteral(
            "uso: kiro-import PASTA_CSV PASTA_INSTALACAO [--encoding utf-8|windows-1252] [--keep-empty]\n"
            "     kiro-import --export PASTA_INSTALACAO PASTA_CSV [--encoding utf-8|windows-1252]\n"
            "Um arquivo por tabela (MODELOS.csv, falhas.csv, ...), com a linha de cabeçalho dos\n"
            "nomes das colunas; campos separados por ',' ou ';'. Um campo vazio sem aspas é nulo;\n"
            "\"\" é texto vazio. O banco db/kiro.db só é substituído quando tudo foi lido sem erro.\n"
            "Falta o arquivo de uma tabela: a importação é recusada, a menos que --keep-empty\n"
            "diga para deixar essas tabelas vazias."));
    return 2;
}

// What a user of the newly imported installation would meet, in counts; the import stands.
void resumirVerificacao(const QString &pastaInstalacao)
{
    // The database is already in place, so a failed check must not reach main()'s handlers, which
    // would report that nothing was changed.
    try {
        // Counted, none kept: a large database may have millions.
        const RelatorioInstalacao r = verificarInstalacao(pastaInstalacao, 0);
        if (!std::any_of(r.contagens.begin(), r.contagens.end(), [](qint64 n) { return n > 0; })) {
            escrever(stdout, QStringLiteral("kiro-import: verificação da instalação: nenhum problema"));
            return;
        }
        // escrever() adds a newline of its own, so the report's last character is cut off first.
        escrever(stdout, QStringLiteral("kiro-import: verificação da instalação:\n") +
                             contagensRelatorio(r).chopped(1));
        escrever(stdout, QStringLiteral("kiro-import: a lista completa: kiro-check %1").arg(pastaInstalacao));
    } catch (const ErroKiro &e) {
        escrever(stdout,
                 QStringLiteral("kiro-import: a instalação não pôde ser verificada: ") + e.mensagem());
    }
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList posicionais;
    CodificacaoCsv codificacao = CodificacaoCsv::Utf8;
    bool exportar = false;
    TabelasSemArquivo semArquivo = TabelasSemArquivo::Recusar;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--export")) {
            exportar = true;
        } else if (a == QLatin1String("--keep-empty")) {
            semArquivo = TabelasSemArquivo::ManterVazias;
        } else if (a == QLatin1String("--encoding") || a.startsWith(QLatin1String("--encoding="))) {
            // Takes "--encoding=NAME" or "--encoding NAME"; the second form consumes the next
            // argument through ++i, and with nothing after it the name stays empty. section()
            // keeps everything after the first '='.
            const QString nome =
                a.contains('=') ? a.section('=', 1) : (i + 1 < args.size() ? args[++i] : QString());
            if (!lerNomeCodificacao(nome, codificacao)) {
                escrever(stderr, QStringLiteral("kiro-import: codificação desconhecida \"%1\"").arg(nome));
                return uso();
            }
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            uso();
            return 0;
        } else if (a.startsWith(QLatin1String("--"))) {
            escrever(stderr, QStringLiteral("kiro-import: opção desconhecida %1").arg(a));
            return uso();
        } else {
            posicionais.append(a);
        }
    }
    // The order depends on the mode: an import takes the CSV folder first, an export the
    // installation folder first.
    if (posicionais.size() != 2)
        return uso();
    try {
        if (exportar) {
            exportarCsv(posicionais[0], posicionais[1], codificacao);
            escrever(stdout, QStringLiteral("kiro-import: tabelas exportadas para %1").arg(posicionais[1]));
            return 0;
        }
        const ResumoImportacao resumo = importarCsv(posicionais[0], posicionais[1], codificacao, semArquivo);
        for (const auto &[tabela, linhas] : resumo.linhasPorTabela)
            escrever(stdout, QStringLiteral("%1: %2 linhas").arg(tabela).arg(linhas));
        escrever(stdout, QStringLiteral("kiro-import: %1 gravado").arg(caminhoBanco(posicionais[1])));
        resumirVerificacao(posicionais[1]);
        return 0;
    } catch (const ErroExportacaoParcial &e) {
        // Some files were replaced, so this returns at once instead of falling through to the
        // closing message, and the handler has to stay ahead of the broader ones.
        escrever(stderr, QStringLiteral("kiro-import: ") + e.mensagem());
        return 1;
    } catch (const ErroKiro &e) {
        escrever(stderr, QStringLiteral("kiro-import: ") + e.mensagem());
    } catch (const std::exception &e) {
        escrever(stderr, QStringLiteral("kiro-import: ") + QString::fromLocal8Bit(e.what()));
    }
    escrever(stderr, QStringLiteral("kiro-import: nada foi alterado"));
    return 1;
}
