#include "player/motor/PaginaArquivos.h"

#include <QFile>

// Kept in the plugin rather than beside it: the page is part of the player, not content.
QByteArray arquivoPaginaPlayer(const QString &nome, bool webgl)
{
    QFile f(QStringLiteral(":/kiro-motor/pagina/") + nome);
    if (nome.contains('/') || !f.open(QIODevice::ReadOnly))
        return {};
    QByteArray conteudo = f.readAll();
    if (nome.endsWith(QLatin1String(".html")))
        conteudo.replace("@WEBGL@", webgl ? "true" : "false");
    return conteudo;
}
