/*
 * Resolves file names to media paths, either within a given folder or under the component group of
 * the selected system.
 */
#include "viewers/MidiaVisor.h"

#include <QDir>

#include "data/Contexto.h"
#include "player/PlayerRecursos.h"
#include "support/ConteudoMidia.h"

QString ArquivoNaPasta(const QString &pasta, const QString &nome)
{
    // The name is checked before it is joined to the folder, which is then also passed as the one
    // permitted place.
    if (!NomeSimples(nome))
        return {};
    return resolverArquivoPermitido(QDir::cleanPath(pasta) + '/' + nome, {pasta});
}

QString MidiaComponente(const TContexto &contexto, const QString &arquivo)
{
    return CaminhoMidia(contexto.pastaAplicacao, PastaConteudo::Componentes,
                        contexto.selecao.Sistema().id_grupo_componentes(), arquivo);
}

QString ArquivoComponente(const TContexto &contexto, const QString &arquivo)
{
    return ResolverConteudo(contexto.pastaAplicacao, PastaConteudo::Componentes,
                            contexto.selecao.Sistema().id_grupo_componentes(), arquivo);
}
