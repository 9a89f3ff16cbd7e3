#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "data/Campo.h"
#include "data/Sqlite.h"

class TvBdDiag;

// A statement text and the values bound to its parameters ("?"), in order.
struct SqlLigado {
    QString texto;
    QList<Valor> valores;
};

// One statement a loader owns: prepared once on the database's connection, run with its bound
// values and read row by row, each column by its name. It reads only: the text holds exactly one
// statement, and the connection is read-only.
class TConsulta
{
public:
    // Prepares the statement and runs it with sql's values.
    TConsulta(TvBdDiag &banco, const SqlLigado &sql);
    ~TConsulta();
    TConsulta(const TConsulta &) = delete;
    TConsulta &operator=(const TConsulta &) = delete;

    // The same statement again with other values, from its first row.
    void Executar(const QList<Valor> &valores);
    // Steps to the next row (the first one on the first call); false once none is left.
    bool Proxima();
    // Whether a row is current.
    bool NaLinha() const { return FNaLinha; }

    // A field of the current row by column name, in any letter case; the first column of that
    // name. Without a current row every field is null.
    TCampo Campo(const QString &nome) const;
    QString Texto(const QString &nome) const { return Campo(nome).AsString(); }
    int Inteiro(const QString &nome) const { return Campo(nome).AsInteger(); }
    // The column's declared type; for an expression, the type of the current value.
    TTipoCampo TipoDeclarado(const QString &nome) const;

private:
    int indiceColuna(const QString &nome) const;

    std::unique_ptr<ComandoSqlite> FComando;
    QHash<QString, int> FColunas; // upper-cased name -> first column of that name
    bool FNaLinha = false;
};

// A per-row statement (the same text, each row's values), prepared on its first use and run again
// with each later one's values: a list without rows reads nothing more.
class TConsultaPorLinha
{
public:
    explicit TConsultaPorLinha(TvBdDiag &banco) : FBanco(banco) {}
    TConsulta &Executar(const SqlLigado &sql)
    {
        if (!FConsulta)
            FConsulta.emplace(FBanco, sql);
        else
            FConsulta->Executar(sql.valores);
        return *FConsulta;
    }

private:
    TvBdDiag &FBanco;
    std::optional<TConsulta> FConsulta;
};

// One read transaction around a loader's statements: otherwise each of the thousands of per-row
// statements takes and drops the file's lock and checks the file again, which costs more than
// the statement itself. Where a transaction is already open the statements run inside that one.
class TLeituraUnica
{
public:
    explicit TLeituraUnica(TvBdDiag &banco);
    ~TLeituraUnica();
    TLeituraUnica(const TLeituraUnica &) = delete;
    TLeituraUnica &operator=(const TLeituraUnica &) = delete;

private:
    BancoSqlite *FConexao = nullptr; // null when no transaction was begun here
};
