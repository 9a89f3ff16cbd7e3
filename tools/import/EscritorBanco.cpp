/*
 * Fills a new SQLite file under a temporary name and renames it over the destination once it is
 * complete. The constructor takes the lock, clears leftovers, reserves the name, creates the
 * tables and opens one transaction; inserir() then adds rows through one prepared statement per
 * table, and concluir() commits, closes and renames. FConcluido records that the rename happened,
 * and while it is false the destructor discards the temporary file. The lock is held for the
 * writer's whole life.
 */
#include "tools/import/EscritorBanco.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "support/Erros.h"
#include "support/MotivoFalha.h"

// The schema is kept by reference and must outlive the writer.
EscritorBanco::EscritorBanco(const QString &destino, const EsquemaKiro &esquema)
    : FEsquema(esquema), FDestino(destino)
{
    const QFileInfo info(destino);
    const QString pasta = info.absolutePath();
    if (!QDir().mkpath(pasta))
        throw ErroArquivo(QStringLiteral("não foi possível criar a pasta %1").arg(pasta) +
                          ComMotivo(MotivoSemCriarPasta(pasta)));
    // The lock of a killed writer names a process that no longer runs, and is taken over; a
    // long import keeps its lock however old it is.
    FTrava = std::make_unique<QLockFile>(destino + QStringLiteral(".trava"));
    FTrava->setStaleLockTime(0);
    // No waiting: a held lock fails at once. LockFailedError means another writer has it; other
    // errors mean the lock file itself could not be made.
    if (!FTrava->tryLock(0)) {
        if (FTrava->error() == QLockFile::LockFailedError)
            throw ErroArquivo(QStringLiteral("outra gravação de %1 está em andamento").arg(destino));
        QString motivo = MotivoSemGravar(pasta);
        if (motivo.isEmpty() && FTrava->error() == QLockFile::PermissionError)
            motivo = MotivoSemGravar(pasta, EACCES);
        throw ErroArquivo(
            QStringLiteral("não foi possível criar %1").arg(destino + QStringLiteral(".trava")) +
            ComMotivo(motivo));
    }
    const QString prefixo = info.fileName() + QStringLiteral(".novo-");
    const QDir dir(pasta);
    // Deleting by pattern is right only under the lock, since a live writer's file matches it too:
    // for kiro.db, kiro.db.novo-*.
    for (const QString &sobra : dir.entryList({prefixo + '*'}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(sobra));
    // Same folder as the destination, so the final rename replaces it in one step.
    QTemporaryFile reserva(pasta + '/' + prefixo + QStringLiteral("XXXXXX"));
    // Only the unique name is wanted; the empty file must outlast this object, for SQLite opens an
    // empty file as a new database.
    reserva.setAutoRemove(false);
    if (!reserva.open()) {
        const QString motivo = MotivoSemGravar(pasta);
        throw ErroArquivo(QStringLiteral("não foi possível criar um arquivo temporário em %1: %2")
                              .arg(pasta, motivo.isEmpty() ? reserva.errorString() : motivo));
    }
    FTemporario = reserva.fileName();
    reserva.close();
    try {
        FBanco = std::make_unique<BancoSqlite>(FTemporario, BancoSqlite::Modo::Escrita);
        // No journal: a failed build is thrown away whole, never rolled back.
        FBanco->executar(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA cache_size = -65536;"));
        FBanco->executar(FEsquema.sql());
        FBanco->executar(QStringLiteral("BEGIN"));
    } catch (...) {
        // The destructor does not run when the constructor throws, so the file is removed here,
        // after the connection is closed.
        FBanco.reset();
        QFile::remove(FTemporario);
        throw;
    }
}

EscritorBanco::~EscritorBanco()
{
    if (FConcluido)
        return;
    // Statements go before the connection they were prepared on.
    FInsercoes.clear();
    FBanco.reset();
    QFile::remove(FTemporario);
}

void EscritorBanco::inserir(const QString &tabela, const QList<Valor> &valores)
{
    Insercao &insercao = FInsercoes[tabela];
    // A failed preparation leaves comando null, so the next call for that table tries again.
    if (!insercao.comando) {
        const TabelaEsquema *t = FEsquema.tabela(tabela);
        if (!t)
            throw ErroBanco(QStringLiteral("a tabela %1 não existe no esquema").arg(tabela));
        QStringList nomes, marcas;
        for (const ColunaEsquema &c : t->colunas) {
            nomes.append(identificadorSql(c.nome));
            marcas.append(QStringLiteral("?"));
        }
        insercao.colunas = int(nomes.size());
        insercao.comando = std::make_shared<ComandoSqlite>(
            *FBanco, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(identificadorSql(t->nome), nomes.join(','), marcas.join(',')));
    }
    if (valores.size() != insercao.colunas)
        throw ErroBanco(QStringLiteral("a tabela %1 tem %2 colunas, a linha tem %3")
                            .arg(tabela)
                            .arg(insercao.colunas)
                            .arg(valores.size()));
    // proximo() runs the INSERT, which yields no row; without reiniciar() the next row's values
    // could not be bound.
    insercao.comando->ligarTodos(valores);
    insercao.comando->proximo();
    insercao.comando->reiniciar();
}

void EscritorBanco::concluir()
{
    FBanco->executar(QStringLiteral("COMMIT"));
    FInsercoes.clear();
    // Closed explicitly so that a failure to close throws before the rename, while the old file is
    // still in place.
    FBanco->fechar();
    FBanco.reset();
    // The reservation was private to its owner; the database is for every user to read.
    QFile::setPermissions(FTemporario,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    std::error_code erro;
    std::filesystem::rename(std::filesystem::path(FTemporario.toStdU16String()),
                            std::filesystem::path(FDestino.toStdU16String()), erro);
    if (erro) {
        QFile::remove(FTemporario);
        throw ErroArquivo(QStringLiteral("não foi possível substituir %1: %2")
                              .arg(FDestino, MotivoErroSistema(erro.value())));
    }
    FConcluido = true;
}
