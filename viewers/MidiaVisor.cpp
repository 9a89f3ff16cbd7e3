/*
 * Turns file names into paths, either inside a given folder or inside a component's folder under
 * the installation folder.
 */
#include "viewers/MidiaVisor.h"

#include <QDir>

#include "data/Registros.h"
#include "player/PlayerRecursos.h"
#include "support/ConteudoMidia.h"
#include "support/Globais.h"

QString ArquivoNaPasta(const QString &pasta, const QString &nome)
{
    // Refused before joining; the joined path is then resolved with that folder as the one
    // permitted.
    if (!NomeSimples(nome))
        return {};
    return resolverArquivoPermitido(QDir::cleanPath(pasta) + '/' + nome, {pasta});
}

QString MidiaComponente(const TComponente &componente, const QString &arquivo)
{
    return CaminhoMidia(PastaInstalacao(), componente.Pasta, arquivo);
}

QString ArquivoComponente(const TComponente &componente, const QString &arquivo)
{
    return ResolverConteudo(PastaInstalacao(), componente.Pasta, arquivo);
}
