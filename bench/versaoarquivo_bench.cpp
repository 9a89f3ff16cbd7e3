// Time to read the version stamp of a large executable, stamp at the end (the worst case),
// and of this program itself.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>

#include "support/Utilitarios.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("grande.exe"));
    {
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        // Machine-code-like filler: pseudo-random bytes with the marker's letters among them.
        QByteArray bloco(1024 * 1024, '\0');
        quint32 semente = 12345;
        for (char &c : bloco) {
            semente = semente * 1103515245u + 12345u;
            c = char(semente >> 24);
        }
        for (int i = 0; i < 64; ++i)
            f.write(bloco);
        f.write("KIRO-FILEVERSION:2.1.0.7;KIRO-SERVICEPACK:120;");
    }
    for (const QString &alvo : {caminho, QCoreApplication::applicationFilePath()}) {
        QElapsedTimer t;
        t.start();
        const QString versao = VersaoArquivo(alvo);
        const qint64 msVersao = t.restart();
        const QString sp = SPInfo(alvo);
        const qint64 msSp = t.elapsed();
        std::printf("%-60s %8lld bytes  VersaoArquivo %4lld ms (%s)  SPInfo %4lld ms (%s)\n",
                    qPrintable(QFileInfo(alvo).fileName()), static_cast<long long>(QFileInfo(alvo).size()),
                    static_cast<long long>(msVersao), qPrintable(versao), static_cast<long long>(msSp),
                    qPrintable(sp));
    }
    return 0;
}
