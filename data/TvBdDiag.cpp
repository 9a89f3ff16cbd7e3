#include "data/TvBdDiag.h"

#include <QFileInfo>
#include <QSet>

#include "data/EsquemaKiro.h"
#include "support/Erros.h"

TvBdDiag::TvBdDiag(QObject *owner) : QObject(owner)
{
    setObjectName("vBdDiag");
}

TvBdDiag::~TvBdDiag()
{
    // Members are destroyed in reverse order, which would drop FBanco before the queries;
    // disconnecting here lets their statements go while the connection still exists.
    desconectar();
}

QString TvBdDiag::ArquivoBanco() const
{
    return FAliasPath + "/kiro.db";
}

void TvBdDiag::Conectar()
{
    desconectar();
    const QString arquivo = ArquivoBanco();
    // The engine would open a folder or a device and fail later with a vaguer message, and
    // it blocks for ever on a named pipe.
    const QFileInfo info(arquivo);
    if (!info.exists())
        throw ErroBanco(QStringLiteral("O arquivo %1 não existe.").arg(arquivo));
    if (info.isDir())
        throw ErroBanco(QStringLiteral("%1 é uma pasta, não um arquivo de banco de dados.").arg(arquivo));
    if (!info.isFile())
        throw ErroBanco(QStringLiteral("%1 não é um arquivo comum.").arg(arquivo));
    if (!info.isReadable())
        throw ErroBanco(QStringLiteral("Sem permissão para ler o arquivo %1.").arg(arquivo));

    auto banco = std::make_unique<BancoSqlite>(arquivo, BancoSqlite::Modo::Leitura, FEsperaBloqueioMs);
    // Opening is lazy: read the catalogue now, so that a damaged or locked file fails here and
    // not at the first list.
    QSet<QString> existentes;
    // The catalogue statement lives inside the try block, so it is gone before the connection it
    // uses is moved or destroyed.
    try {
        ComandoSqlite catalogo(*banco, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (catalogo.proximo())
            if (const Valor nome = catalogo.valor(0); const auto *t = std::get_if<QString>(&nome))
                existentes.insert(t->toUpper());
    } catch (const ErroBanco &e) {
        if (banco->erroDoArquivo())
            throw; // already names the file
        throw ErroBanco(QStringLiteral("%1 (%2)").arg(e.mensagem(), arquivo));
    }
    QStringList ausentes;
    // Both sides are upper-cased because SQLite ignores case in table names.
    for (const TabelaEsquema &t : EsquemaKiro::padrao().tabelas())
        if (!existentes.contains(t.nome.toUpper()))
            ausentes << t.nome;
    if (ausentes.size() == EsquemaKiro::padrao().tabelas().size())
        throw ErroBanco(QStringLiteral("O arquivo %1 não contém nenhuma das tabelas do banco de referência.")
                            .arg(arquivo));
    FTabelasAusentes = ausentes;
    FBanco = std::move(banco);
}

void TvBdDiag::desconectar()
{
    FBanco.reset();
    FTabelasAusentes.clear();
}

BancoSqlite &TvBdDiag::Conexao()
{
    if (!FBanco)
        throw ErroBanco(QStringLiteral("O banco de dados não está conectado."));
    return *FBanco;
}

// Ending the session ends the connection, and with it every result.
void TvBdDiag::close()
{
    desconectar();
}
