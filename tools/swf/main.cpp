// kiro-swfgen OUT.swf KIND TITLE [SEED]: writes one content movie (see ConteudoSwf.h).

#include "tools/swf/ConteudoSwf.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

// Builds one movie in memory from the command line and writes it to the named file. The arguments
// are checked and the movie is generated before the output is opened, so a bad seed or kind leaves
// an existing file untouched. The exit code is 2 for bad arguments, 1 for a failed write and 0 for
// success.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 4 || args.size() > 5) {
        err << "usage: kiro-swfgen OUT.swf KIND TITLE [SEED]\n  KIND: "
            << conteudo::tiposConteudo().join(", ") << "\n";
        return 2;
    }
    bool ok = true;
    const quint32 semente = args.size() == 5 ? args[4].toUInt(&ok) : 0;
    if (!ok) {
        err << "kiro-swfgen: the seed must be a whole number\n";
        return 2;
    }
    const QByteArray filme = conteudo::gerarConteudo(args[2], args[3], semente);
    if (filme.isEmpty()) {
        err << "kiro-swfgen: unknown kind " << args[2] << "\n";
        return 2;
    }
    QFile saida(args[1]);
    // The flush brings out disk errors that a buffered write would not report yet.
    if (!saida.open(QIODevice::WriteOnly) || saida.write(filme) != filme.size() || !saida.flush()) {
        err << "kiro-swfgen: cannot write " << args[1] << ": " << saida.errorString() << "\n";
        return 1;
    }
    return 0;
}
