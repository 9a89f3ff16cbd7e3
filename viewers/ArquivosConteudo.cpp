#include "viewers/ArquivosConteudo.h"

#include <QDir>

#include "data/Selecao.h"
#include "player/PlayerRecursos.h"
#include "support/Globais.h"
#include "support/Utilitarios.h"

QString ArquivoNaPasta(const QString &pasta, const QString &nome)
{
    if (nome.isEmpty() || nome.contains('/') || nome.contains('\\'))
        return {};
    return resolverArquivoPermitido(QDir::cleanPath(pasta) + '/' + nome, {pasta});
}

QString PastaComponentes()
{
    const int grupo = Selecao ? Selecao->Sistema().id_grupo_componentes() : 0;
    return PathAplicacao + "swf/00002/" + ZerosEsq(QString::number(grupo), 5) + '/';
}

QString TextoComQuebras(const QString &texto)
{
    QString t = texto;
    t.replace(QChar(0x00A4), QChar('\n'));
    return t;
}
