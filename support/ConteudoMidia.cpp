/*
 * Builds and looks up paths of media files below the installation folder. CaminhoMidia only joins
 * strings, without asking the disk, and MidiaNoPlayer falls back to the raw name when that gives
 * nothing. ResolverConteudo does search the disk, descending one folder at a time through entrada,
 * so a difference in letter case is tolerated at each level.
 */
#include "support/ConteudoMidia.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// The entry of pasta named nome, exactly if it exists, else ignoring case.
QString entrada(const QString &pasta, const QString &nome, QDir::Filters tipo)
{
    const QFileInfo exato(pasta + '/' + nome);
    // An exact match of the wrong kind ends the search: a folder named "a.swf" gives an empty
    // result even with a file "A.SWF" beside it.
    if (exato.exists())
        return (tipo & QDir::Files ? exato.isFile() : exato.isDir()) ? exato.filePath() : QString();
    const QStringList nomes = QDir(pasta).entryList(tipo | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &n : nomes)
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return pasta + '/' + n;
    return {};
}
} // namespace

bool NomeSimples(const QString &arquivo)
{
    return !arquivo.isEmpty() && arquivo != QLatin1String(".") && arquivo != QLatin1String("..") &&
           !arquivo.contains('/') && !arquivo.contains('\\') && !arquivo.contains(QChar(0));
}

QString CaminhoMidia(const QString &pastaAplicacao, const QString &pasta, const QString &arquivo)
{
    // A record without its folder names no file, least of all one beside the program.
    if (pasta.isEmpty() || (!arquivo.isEmpty() && !NomeSimples(arquivo)))
        return {};
    // No separator is added, so both folders must already end with '/': "/opt/k/" + "swf/1/" +
    // "a.swf".
    return pastaAplicacao + pasta + arquivo;
}

QString MidiaNoPlayer(const QString &pastaAplicacao, const QString &pasta, const QString &arquivo)
{
    if (arquivo.trimmed().isEmpty())
        return {};
    const QString caminho = CaminhoMidia(pastaAplicacao, pasta, arquivo);
    return caminho.isEmpty() ? arquivo : caminho;
}

QString ResolverConteudo(const QString &pastaAplicacao, const QString &pastaRelativa, const QString &arquivo)
{
    if (pastaRelativa.isEmpty() || !NomeSimples(arquivo))
        return {};
    QString pasta = QDir::cleanPath(pastaAplicacao);
    for (const QString &parte : pastaRelativa.split('/', Qt::SkipEmptyParts)) {
        pasta = entrada(pasta, parte, QDir::Dirs);
        if (pasta.isEmpty())
            return {};
    }
    return entrada(pasta, arquivo, QDir::Files);
}
