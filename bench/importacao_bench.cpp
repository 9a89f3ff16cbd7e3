// kiro-import on one large table: writes a falhas.csv of ROWS rows (16 million by default, about
// 245 MiB, each a fault without a Portuguese title, so the check after the import finds every
// one), imports it with --keep-empty and prints the time and the tool's peak memory beside the
// file's size. importacao_bench [ROWS]
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
bool escreverCsv(const QString &caminho, qint64 linhas)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray bloco = "codigo_grupo_falhas,codigo_falha_scanner,codigo_falha_pc\n";
    char linha[64];
    for (qint64 i = 0; i < linhas; ++i) {
        const int n = std::snprintf(linha, sizeof linha, "%lld,%lld,P%04llX\n", i / 1000 + 1, i % 1000,
                                    (unsigned long long)(i & 0xFFFF));
        bloco.append(linha, n);
        if (bloco.size() > (1 << 20)) {
            if (f.write(bloco) != bloco.size())
                return false;
            bloco.clear();
        }
    }
    return f.write(bloco) == bloco.size() && f.flush();
}

struct Medida {
    int codigo = -1;
    double segundos = 0;
    long picoKiB = 0;
};

// Runs the tool with its output into saida; the peak is the child's own resident set.
Medida rodar(const QByteArray &programa, const QList<QByteArray> &argumentos, const QString &saida)
{
    Medida m;
    QElapsedTimer relogio;
    relogio.start();
    const pid_t filho = fork();
    if (filho == 0) {
        if (!freopen(QFile::encodeName(saida).constData(), "w", stdout))
            _exit(127);
        std::vector<char *> argv{const_cast<char *>(programa.constData())};
        for (const QByteArray &a : argumentos)
            argv.push_back(const_cast<char *>(a.constData()));
        argv.push_back(nullptr);
        execv(programa.constData(), argv.data());
        _exit(127);
    }
    int estado = 0;
    struct rusage uso {
    };
    if (filho < 0 || wait4(filho, &estado, 0, &uso) != filho)
        return m;
    m.segundos = relogio.nsecsElapsed() / 1e9;
    m.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    m.picoKiB = uso.ru_maxrss;
    return m;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 linhas = argc > 1 ? QByteArray(argv[1]).toLongLong() : 16'000'000;
    if (linhas <= 0) {
        std::fprintf(stderr, "usage: importacao_bench [ROWS]\n");
        return 2;
    }
    QTemporaryDir pasta;
    const QString csv = pasta.filePath("csv"), instalacao = pasta.filePath("inst");
    if (!pasta.isValid() || !QDir().mkpath(csv) || !escreverCsv(csv + "/falhas.csv", linhas)) {
        std::fprintf(stderr, "importacao_bench: could not write the CSV file\n");
        return 1;
    }
    const double mib = QFileInfo(csv + "/falhas.csv").size() / 1048576.0;
    const QString saida = pasta.filePath("saida.txt");
    const Medida m =
        rodar(KIRO_IMPORT, {QFile::encodeName(csv), QFile::encodeName(instalacao), "--keep-empty"}, saida);
    std::printf("falhas.csv: %lld rows, %.1f MiB\n", linhas, mib);
    std::printf("kiro-import: exit %d, %.1f s, peak resident %.0f MiB (%.2f times the file)\n", m.codigo,
                m.segundos, m.picoKiB / 1024.0, m.picoKiB / 1024.0 / mib);
    QFile f(saida);
    if (f.open(QIODevice::ReadOnly))
        std::printf("its output:\n%s", f.readAll().constData());
    return m.codigo == 0 ? 0 : 1;
}
