/*
 * Builds and finds media paths below swf/. CaminhoMidia only joins strings and never looks at the
 * disk, while ResolverConteudo walks the real folders one level at a time. Both refuse a file name
 * that holds a separator; CaminhoConteudo joins whatever it is given.
 */
#include "support/ConteudoMidia.h"

#include <QDir>
#include <QFileInfo>

#include "support/Utilitarios.h"

namespace
{
QString pastaGrupo(const QString &pastaTipo, int grupo)
{
    // Group 12 of kind "00002" gives "swf/00002/00012".
    return "swf/" + pastaTipo + '/' + ZerosEsq(QString::number(grupo), 5);
}

// The entry of pasta named nome, exactly if it exists, else ignoring case.
QString entrada(const QString &pasta, const QString &nome, QDir::Filters tipo)
{
    const QFileInfo exato(pasta + '/' + nome);
    // An exact match of the wrong kind, such as a folder where a file is wanted, ends the search:
    // no other spelling is tried.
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

QString CaminhoConteudo(const QString &pastaTipo, int grupo, const QString &arquivo)
{
    return pastaGrupo(pastaTipo, grupo) + '/' + arquivo;
}

QString CaminhoMidia(const QString &pastaAplicacao, const QString &pastaTipo, int grupo,
                     const QString &arquivo)
{
    if (!arquivo.isEmpty() && !NomeSimples(arquivo))
        return {};
    // Joined as it is, so pastaAplicacao must already end with '/'.
    return pastaAplicacao + CaminhoConteudo(pastaTipo, grupo, arquivo);
}

QString ResolverConteudo(const QString &pastaAplicacao, const QString &pastaTipo, int grupo,
                         const QString &arquivo)
{
    if (!NomeSimples(arquivo))
        return {};
    QString pasta = QDir::cleanPath(pastaAplicacao);
    for (const QString &parte : pastaGrupo(pastaTipo, grupo).split('/')) {
        // The spelling found at one level is the base for the next, so letter case may differ at
        // every level below pastaAplicacao.
        pasta = entrada(pasta, parte, QDir::Dirs);
        if (pasta.isEmpty())
            return {};
    }
    return entrada(pasta, arquivo, QDir::Files);
}
