#include "viewers/MidiaVisor.h"

#include <QDir>

#include "data/Selecao.h"
#include "player/PlayerRecursos.h"
#include "support/ConteudoMidia.h"
#include "support/Globais.h"

QString ArquivoNaPasta(const QString &pasta, const QString &nome)
{
    if (!NomeSimples(nome))
        return {};
    return resolverArquivoPermitido(QDir::cleanPath(pasta) + '/' + nome, {pasta});
}

namespace
{
int grupoComponentes()
{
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
