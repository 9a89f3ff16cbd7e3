/*
 * Turns file names held in the data into paths on disk, and stored text into text for display. The
 * two component functions share one group number, taken from the current selection.
 */
#include "viewers/ArquivosConteudo.h"

#include <QDir>

#include "data/CaminhoMidia.h"
#include "data/Selecao.h"
#include "player/PlayerRecursos.h"
#include "support/ArquivosConteudo.h"
#include "support/Globais.h"

QString ArquivoNaPasta(const QString &pasta, const QString &nome)
{
    // Checked before the join, so "a/b.swf" gives an empty result without a lookup.
    if (nome.isEmpty() || nome.contains('/') || nome.contains('\\'))
        return {};
    return resolverArquivoPermitido(QDir::cleanPath(pasta) + '/' + nome, {pasta});
}

namespace
{
int grupoComponentes()
{
    // With no selection the group is 0, and the callers still do their lookup.
    return Selecao ? Selecao->Sistema().id_grupo_componentes() : 0;
}
} // namespace

QString MidiaComponente(const QString &arquivo)
{
    return CaminhoMidia(PastaConteudo::Componentes, grupoComponentes(), arquivo);
}

QString ArquivoComponente(const QString &arquivo)
{
    return ResolverConteudo(PathAplicacao, PastaConteudo::Componentes, grupoComponentes(), arquivo);
}

QString TextoComQuebras(const QString &texto)
{
    QString t = texto;
    t.replace(QChar(0x00A4), QChar('\n'));
    return t;
}
