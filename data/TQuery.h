#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "data/Sqlite.h"

// How a column was declared, which decides how some values are shown.
enum class TTipoCampo { Inteiro, Flutuante, Texto, Desconhecido };

// One value of the current row. A null reads as "" or 0. A value that does not fit the type
// it is read as raises an ErroBanco that names the field, never a wrapped number.
class TCampo
{
public:
    TCampo(QString nome, Valor valor, TTipoCampo tipo)
        : FNome(std::move(nome)), FValor(std::move(valor)), FTipo(tipo)
    {
    }
    QString AsString() const;
    int AsInteger() const;     // 32 bits
    qint64 AsLargeInt() const; // 64 bits
    double AsFloat() const;
    bool IsNull() const { return valorNulo(FValor); }
    TTipoCampo Tipo() const { return FTipo; }

private:
    QString FNome;
    Valor FValor;
    TTipoCampo FTipo;
};

// A statement text and the values bound to its parameters ("?"), in order.
struct SqlLigado {
    QString texto;
    QList<Valor> valores;
};

// A named query of the database module. It reads its whole result when opened, so the row
// count is known at once; one query holds at most one open result.
class TQuery
{
public:
    // conexao is the module's connection, null while it is not connected.
    TQuery(QString nome, const std::unique_ptr<BancoSqlite> *conexao);

    const QString &Nome() const { return FNome; }

    // Statement text, built line by line, and the values of its parameters.
    void LimparSQL()
    {
        FSQL.clear();
        FValores.clear();
    }
    void AdicionarSQL(const QString &linha) { FSQL << linha; }
    void DefinirSQL(const SqlLigado &comando)
    {
        FSQL = QStringList{comando.texto};
        FValores = comando.valores;
    }
    QString TextoSQL() const { return FSQL.join('\n'); }

    void Open(); // runs the text with its values and keeps its rows, positioned on the first one
    // Runs the text without a result: every statement of it, or the one statement that takes the
    // values.
    void ExecSQL();
    void Close();
    bool Active() const { return FAtiva; }
    void setActive(bool ativa) { ativa ? Open() : Close(); }

    void First() { FLinha = 0; }
    void Next()
    {
        if (FLinha < int(FLinhas.size()))
            ++FLinha;
    }
    bool Eof() const { return FLinha >= int(FLinhas.size()); }
    int RecordCount() const { return int(FLinhas.size()); }
    bool IsEmpty() const { return FLinhas.empty(); }

    TCampo FieldByName(const QString &nome) const;
    TTipoCampo TipoDeclarado(const QString &nome) const;

    // Finalizes the statements kept for reuse; the connection calls it before it closes.
    void LiberarPreparados() { FPreparados.clear(); }
    // How many statements this query has prepared so far, for the tests of their reuse.
    int Preparacoes() const { return FPreparacoes; }

private:
    ComandoSqlite &preparado(BancoSqlite &banco, const QByteArray &texto);
    template <class Passos> void executarLigado(Passos passos);
    int indiceColuna(const QString &nome) const;
    BancoSqlite &conexao() const;

    QString FNome;
    const std::unique_ptr<BancoSqlite> *FConexao;
    QStringList FSQL;
    QList<Valor> FValores;
    bool FAtiva = false;
    QHash<QString, int> FColunas; // upper-cased name -> first column of that name
    QStringList FNomesColunas;
    std::vector<TTipoCampo> FTipos;
    std::vector<std::vector<Valor>> FLinhas;
    int FLinha = 0;
    // Statements already prepared, by their exact text, the most recently used last: a loader
    // running one statement per row with other values prepares it once.
    std::vector<std::pair<QByteArray, std::unique_ptr<ComandoSqlite>>> FPreparados;
    int FPreparacoes = 0;
};
