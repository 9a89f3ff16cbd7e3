#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// The one layer over the SQLite C API: every connection and every statement is owned by
// exactly one object of this file, and every failure is an ErroBanco.

// One cell: null, integer, real or text.
using Valor = std::variant<std::monostate, qint64, double, QString>;

bool valorNulo(const Valor &valor);
QString descreverValor(const Valor &valor); // for messages and test output

// The engine's message for a result code, in Portuguese where the user can act on it: a fault of
// the file names arquivo, with the engine's own text after it for support; erroSistema, the
// system's error behind a failed read or write, tells a full disk.
QString descreverErroSqlite(int codigo, const QString &mensagemMotor, const QString &arquivo,
                            int erroSistema = 0);

// A name from the schema, quoted for SQL.
QString identificadorSql(const QString &nome);

// How long a statement waits for a lock another program holds before it fails, as the
// engine's own tools do.
constexpr int kEsperaBloqueioPadraoMs = 5000;

// Owns one connection. Names and titles declared NOCASE compare without regard to case or
// accents on every connection, so an index built by a tool agrees with the program's order.
// Leitura makes no file beside a database in WAL mode whose log is not there.
class BancoSqlite
{
public:
    enum class Modo { Leitura, Escrita };
    BancoSqlite(const QString &arquivo, Modo modo, int esperaBloqueioMs = kEsperaBloqueioPadraoMs);
    ~BancoSqlite();
    BancoSqlite(const BancoSqlite &) = delete;
    BancoSqlite &operator=(const BancoSqlite &) = delete;

    const QString &arquivo() const { return FArquivo; }
    sqlite3 *handle() const { return FDb; }
    // Runs every statement of sql, discarding rows.
    void executar(const QString &sql);
    bool emTransacao() const;
    // Closes now and reports a failure, which the destructor cannot.
    void fechar();
    // The engine's last error as an ErroBanco; contexto (a statement) is added in short to the
    // errors of a statement. A fault of the file (damaged, no database, read-only, full, locked,
    // unreadable, ...) is said in Portuguese naming the file, the engine's text after it.
    [[noreturn]] void falhar(const QString &contexto = {}) const;
    // Whether the last failure was one of the file rather than of a statement.
    bool erroDoArquivo() const;

private:
    sqlite3 *FDb = nullptr;
    mutable int FUltimoCodigo = 0;
    QString FArquivo;
};

// Owns one prepared statement of a BancoSqlite that outlives it.
class ComandoSqlite
{
public:
    ComandoSqlite(BancoSqlite &banco, const QString &sql);
    // The statement of texto that begins at byte inicio; *fim receives where it ends. Blanks
    // and comments alone give an empty command.
    ComandoSqlite(BancoSqlite &banco, const QByteArray &texto, qsizetype inicio, qsizetype *fim);
    ~ComandoSqlite();
    ComandoSqlite(const ComandoSqlite &) = delete;
    ComandoSqlite &operator=(const ComandoSqlite &) = delete;

    bool vazio() const { return FStmt == nullptr; }
    void ligar(int posicao, const Valor &valor); // posicao from 1
    void ligarTodos(const QList<Valor> &valores);
    bool proximo(); // true while there is a row
    void reiniciar();
    int colunas() const;
    QString nomeColuna(int coluna) const;
    QString tipoDeclarado(int coluna) const; // empty for an expression
    Valor valor(int coluna) const;           // coluna from 0
    QList<Valor> linha() const;

private:
    [[noreturn]] void falhar() const;

    BancoSqlite &FBanco;
    sqlite3_stmt *FStmt = nullptr;
    QString FSql;
};
