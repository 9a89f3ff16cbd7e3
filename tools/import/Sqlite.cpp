/*
 * Wraps the SQLite C API so that failures surface as ErroBanco with the engine's message. A
 * BancoSqlite holds the connection, and a ComandoSqlite prepares one statement on it: ligar or
 * ligarTodos fill the parameters, proximo steps to a row, valor or linha read it, and reiniciar
 * readies the statement for new values. A statement keeps a reference to its connection and asks
 * it for the error text, so statements must be gone before fechar is called.
 */
#include "tools/import/Sqlite.h"

#include <QLocale>
#include <sqlite3.h>

#include "support/Erros.h"

bool valorNulo(const Valor &valor)
{
    return std::holds_alternative<std::monostate>(valor);
}

QString descreverValor(const Valor &valor)
{
    if (valorNulo(valor))
        return QStringLiteral("NULL");
    if (const auto *i = std::get_if<qint64>(&valor))
        return QString::number(*i);
    // Gives the fewest digits that read back to the same double. The suffix tells a real from an
    // integer of equal value: 1.0 becomes "1 (real)", the integer 1 just "1".
    if (const auto *d = std::get_if<double>(&valor))
        return QString::number(*d, 'g', QLocale::FloatingPointShortest) + QStringLiteral(" (real)");
    return '\'' + std::get<QString>(valor) + '\'';
}

QString identificadorSql(const QString &nome)
{
    QString n = nome;
    // Quotes inside the name are doubled, so a"b becomes "a""b" and cannot end the identifier
    // early.
    return '"' + n.replace('"', QStringLiteral("\"\"")) + '"';
}

BancoSqlite::BancoSqlite(const QString &arquivo, Modo modo) : FArquivo(arquivo)
{
    const int flags =
        modo == Modo::Leitura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(arquivo.toUtf8().constData(), &FDb, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle that holds the message. The text is copied
        // before the close, because its buffer belongs to the connection, and the close must
        // happen here since a constructor that throws gets no destructor call.
        const QString msg =
            FDb ? QString::fromUtf8(sqlite3_errmsg(FDb)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(FDb);
        FDb = nullptr;
        throw ErroBanco(QStringLiteral("%1: %2").arg(arquivo, msg));
    }
    sqlite3_extended_result_codes(FDb, 1);
}

BancoSqlite::~BancoSqlite()
{
    // Unlike sqlite3_close, this variant accepts statements not yet finalized and releases the
    // connection after the last of them.
    if (FDb)
        sqlite3_close_v2(FDb);
}

void BancoSqlite::falhar(const QString &contexto) const
{
    throw ErroBanco(QStringLiteral("%1: %2 (%3)")
                        .arg(FArquivo, QString::fromUtf8(sqlite3_errmsg(FDb)), contexto.left(200)));
}

void BancoSqlite::executar(const QString &sql)
{
    char *erro = nullptr;
    const int rc = sqlite3_exec(FDb, sql.toUtf8().constData(), nullptr, nullptr, &erro);
    if (rc != SQLITE_OK) {
        const QString msg = erro ? QString::fromUtf8(erro) : QString::fromUtf8(sqlite3_errstr(rc));
        // The engine allocated this text, so it is freed before the throw; a null pointer is
        // accepted.
        sqlite3_free(erro);
        throw ErroBanco(QStringLiteral("%1: %2 (%3)").arg(FArquivo, msg, sql.left(200)));
    }
}

void BancoSqlite::fechar()
{
    if (!FDb)
        return;
    // Fails while a statement is still open. FDb is then kept, so falhar can read the message and
    // the destructor can still release the connection.
    if (sqlite3_close(FDb) != SQLITE_OK)
        falhar(QStringLiteral("close"));
    FDb = nullptr;
}

ComandoSqlite::ComandoSqlite(BancoSqlite &banco, const QString &sql) : FBanco(banco), FSql(sql)
{
    const QByteArray texto = sql.toUtf8();
    if (sqlite3_prepare_v2(banco.handle(), texto.constData(), int(texto.size()), &FStmt, nullptr) !=
        SQLITE_OK)
        banco.falhar(sql);
}

ComandoSqlite::~ComandoSqlite()
{
    sqlite3_finalize(FStmt);
}

void ComandoSqlite::ligar(int posicao, const Valor &valor)
{
    int rc = SQLITE_OK;
    if (valorNulo(valor)) {
        rc = sqlite3_bind_null(FStmt, posicao);
    } else if (const auto *i = std::get_if<qint64>(&valor)) {
        rc = sqlite3_bind_int64(FStmt, posicao, *i);
    } else if (const auto *d = std::get_if<double>(&valor)) {
        rc = sqlite3_bind_double(FStmt, posicao, *d);
    } else {
        const QByteArray texto = std::get<QString>(valor).toUtf8();
        // SQLITE_TRANSIENT makes the engine copy the bytes, which is needed because texto dies at
        // the end of this block.
        rc = sqlite3_bind_text(FStmt, posicao, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        FBanco.falhar(FSql);
}

void ComandoSqlite::ligarTodos(const QList<Valor> &valores)
{
    // Parameters count from 1 and the list from 0, so valores[0] fills parameter 1. A shorter list
    // leaves the remaining parameters as they were.
    for (int i = 0; i < valores.size(); ++i)
        ligar(i + 1, valores[i]);
}

bool ComandoSqlite::proximo()
{
    const int rc = sqlite3_step(FStmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    FBanco.falhar(FSql);
}

void ComandoSqlite::reiniciar()
{
    // The result is ignored because it only repeats the error of the last step, which proximo has
    // already thrown.
    sqlite3_reset(FStmt);
    if (sqlite3_clear_bindings(FStmt) != SQLITE_OK)
        FBanco.falhar(FSql);
}

int ComandoSqlite::colunas() const
{
    return sqlite3_column_count(FStmt);
}

Valor ComandoSqlite::valor(int coluna) const
{
    switch (sqlite3_column_type(FStmt, coluna)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(FStmt, coluna));
    case SQLITE_FLOAT:
        return sqlite3_column_double(FStmt, coluna);
    default: {
        // Text and blobs both land here. The text is fetched before its length, since fetching may
        // convert the value and change the byte count.
        const auto *texto = reinterpret_cast<const char *>(sqlite3_column_text(FStmt, coluna));
        return QString::fromUtf8(texto, sqlite3_column_bytes(FStmt, coluna));
    }
    }
}

QList<Valor> ComandoSqlite::linha() const
{
    QList<Valor> valores;
    const int n = colunas();
    valores.reserve(n);
    for (int i = 0; i < n; ++i)
        valores.append(valor(i));
    return valores;
}
