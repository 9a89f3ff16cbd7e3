#pragma once

#include <QList>
#include <QString>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// One cell: null, integer, real or text.
using Valor = std::variant<std::monostate, qint64, double, QString>;

bool valorNulo(const Valor &valor);
QString descreverValor(const Valor &valor); // for messages and test output

// Owns one connection. Every failure is an ErroBanco with the engine's message.
class BancoSqlite
{
public:
    enum class Modo { Leitura, Escrita };
    BancoSqlite(const QString &arquivo, Modo modo);
    ~BancoSqlite();
    BancoSqlite(const BancoSqlite &) = delete;
    BancoSqlite &operator=(const BancoSqlite &) = delete;

    sqlite3 *handle() const { return FDb; }
    const QString &arquivo() const { return FArquivo; }
    void executar(const QString &sql);
    // Closes now and reports a failure, which the destructor cannot.
    void fechar();
    [[noreturn]] void falhar(const QString &contexto) const;

private:
    sqlite3 *FDb = nullptr;
    QString FArquivo;
};

// Owns one prepared statement of a BancoSqlite that outlives it.
class ComandoSqlite
{
public:
    ComandoSqlite(BancoSqlite &banco, const QString &sql);
    ~ComandoSqlite();
    ComandoSqlite(const ComandoSqlite &) = delete;
    ComandoSqlite &operator=(const ComandoSqlite &) = delete;

    void ligar(int posicao, const Valor &valor); // posicao from 1
    void ligarTodos(const QList<Valor> &valores);
    bool proximo(); // true while there is a row
    void reiniciar();
    int colunas() const;
    Valor valor(int coluna) const; // coluna from 0
    QList<Valor> linha() const;

private:
    BancoSqlite &FBanco;
    sqlite3_stmt *FStmt = nullptr;
    QString FSql;
};

// A name from the schema, quoted for SQL.
QString identificadorSql(const QString &nome);
