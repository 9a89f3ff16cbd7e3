#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

struct sqlite3;

// How a column was declared, which decides how some values are shown.
enum class TTipoCampo { Inteiro, Flutuante, Texto, Desconhecido };

// One value of the current row. A null reads as "" or 0.
class TCampo
{
public:
    TCampo(QString nome, QVariant valor, TTipoCampo tipo)
        : FNome(std::move(nome)), FValor(std::move(valor)), FTipo(tipo)
    {
    }
    QString AsString() const;
    int AsInteger() const;
    double AsFloat() const;
    bool IsNull() const { return FValor.isNull(); }
    TTipoCampo Tipo() const { return FTipo; }

private:
    QString FNome;
    QVariant FValor;
    TTipoCampo FTipo;
};

// A named query of the database module. It reads its whole result when opened, so the row
// count is known at once; one query holds at most one open result.
class TQuery
{
public:
    TQuery(QString nome, sqlite3 *const *conexao);

    const QString &Nome() const { return FNome; }

    // Statement text, built line by line.
    void LimparSQL() { FSQL.clear(); }
    void AdicionarSQL(const QString &linha) { FSQL << linha; }
    QString TextoSQL() const { return FSQL.join('\n'); }

    void Open();    // runs the text and keeps its rows, positioned on the first one
    void ExecSQL(); // runs the text without a result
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

private:
    int indiceColuna(const QString &nome) const;
    sqlite3 *conexao() const;

    QString FNome;
    sqlite3 *const *FConexao;
    QStringList FSQL;
    bool FAtiva = false;
    QHash<QString, int> FColunas; // upper-cased name -> first column of that name
    QStringList FNomesColunas;
    std::vector<TTipoCampo> FTipos;
    std::vector<std::vector<QVariant>> FLinhas;
    int FLinha = 0;
};
