/*
 * Runs one fuzzer input through the allowed-file resolver, the lookup that ignores letter case and
 * the player's address reader, throwing FalhaAlvo when a result breaks a property. The input is
 * read as UTF-8 text and tried as a path, as a name below the content root and as an address. All
 * checks use one folder tree, built on the first call and kept for the process, so later inputs
 * meet the same files.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include "player/PlayerRecursos.h"
#include "tests/fuzz/AlvosFuzz.h"

namespace
{
void exigir(bool condicao, const char *propriedade)
{
    if (!condicao)
        throw FalhaAlvo(propriedade);
}

void gravar(const QString &caminho)
{
    // Opening a file for writing does not create its parent folders, so they are made first.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    exigir(f.open(QIODevice::WriteOnly) && f.write("FWS") == 3, "the fuzzer cannot write its own files");
}

// A content folder with movies in mixed letter case, links inside and out, and files beside it
// that must never be served.
struct Arvore {
    QTemporaryDir dir;
    QString base, raiz, ligacao, segredo, banco;

    Arvore()
    {
        // The temporary folder may itself be reached through a link. The checks compare against
        // real paths, so the base is resolved once here.
        base = QFileInfo(dir.path()).canonicalFilePath();
        raiz = base + "/inst/swf";
        ligacao = base + "/ligacao";
        segredo = base + "/fora/segredo.swf";
        banco = base + "/inst/db/kiro.db";
        gravar(raiz + "/00004/00012/falha.swf");
        gravar(raiz + "/00004/00012/Outro.SWF");
        gravar(raiz + "/00006/00027/a b#c%41?.swf");
        gravar(segredo);
        gravar(banco);
        QFile::link(segredo, raiz + "/00004/00012/atalho.swf");
        QFile::link(base + "/fora", raiz + "/00004/pastafora");
        QFile::link(raiz + "/00004/00012/falha.swf", raiz + "/00004/00012/interno.swf");
        // A second name for the root: files asked for through it must still come back under raiz.
        QFile::link(raiz, ligacao);
    }
};

Arvore &arvore()
{
    static Arvore a;
    return a;
}

void conferirServido(const QString &servido)
{
    // Empty means the resolver refused the path, which is a valid answer for any input.
    if (servido.isEmpty())
        return;
    const Arvore &a = arvore();
    const QFileInfo info(servido);
    exigir(servido.startsWith(a.raiz + '/'), "a served file lies inside the root");
    // canonicalFilePath is empty for a missing file, so this also fails for a path that does not
    // exist.
    exigir(info.canonicalFilePath() == servido, "a served file is named by its real path");
    exigir(info.isFile(), "a served file is a regular file");
    exigir(servido != a.segredo && servido != a.banco, "files outside the root are never served");
}
} // namespace

void exercitarRecursos(const QByteArray &entrada)
{
    const Arvore &a = arvore();
    const QString texto = QString::fromUtf8(entrada);

    for (const QString &caminho : {texto, a.raiz + '/' + texto, a.ligacao + '/' + texto}) {
        conferirServido(resolverArquivoPermitido(caminho, {a.raiz}));
        conferirServido(resolverArquivoPermitido(caminho, {a.ligacao}));
    }
    const QString semCaixa = resolverSemCaixa(a.raiz, texto);
    exigir(semCaixa.isEmpty() || (semCaixa.startsWith(a.raiz + '/') && QFileInfo::exists(semCaixa)),
           "a name found ignoring case lies below its folder");

    const PedidoPlayer pedido = interpretarUrlPlayer(QUrl(texto));
    if (pedido.tipo == PedidoPlayer::Tipo::Motor)
        exigir(!pedido.caminho.isEmpty() && !pedido.caminho.contains('/') && pedido.caminho != "." &&
                   pedido.caminho != "..",
               "an engine file is a bare name");
    if (pedido.tipo == PedidoPlayer::Tipo::Arquivo) {
        exigir(pedido.caminho.startsWith('/'), "a movie address carries an absolute path");
        conferirServido(resolverArquivoPermitido(pedido.caminho, {a.raiz}));
    }

    // Any file the database names must be reachable through its address.
    if (!texto.contains(QChar(0))) {
        // The comparison below is exact, so "." and ".." are folded first: "../x" becomes base +
        // "/inst/x". That lies outside the root, but only the address round trip is checked here.
        const QString absoluto = QDir::cleanPath(a.raiz + '/' + texto);
        const PedidoPlayer volta = interpretarUrlPlayer(urlArquivoPlayer(absoluto));
        exigir(volta.tipo == PedidoPlayer::Tipo::Arquivo && volta.caminho == absoluto,
               "a movie's address gives back its path");
    }
}
