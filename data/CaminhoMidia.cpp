/*
 * Builds the full path of a media file by plain concatenation, refusing an unsuitable name before
 * any path is formed.
 */
#include "data/CaminhoMidia.h"

#include "support/ArquivosConteudo.h"
#include "support/Globais.h"

QString CaminhoMidia(const char *pastaTipo, int grupo, const QString &arquivo)
{
    if (arquivo.contains('/') || arquivo.contains('\\') || arquivo.contains(QLatin1String("..")))
        return {};
    return PathAplicacao + CaminhoConteudo(QString::fromLatin1(pastaTipo), grupo, arquivo);
}
