#pragma once

#include <QString>

#include "data/Sqlite.h"

// How a column was declared, which decides how some values are shown.
enum class TTipoCampo { Inteiro, Flutuante, Texto, Desconhecido };

// The type a declaration stands for, by the engine's affinity rules.
TTipoCampo TipoDeDeclaracao(const QString &declaracao);
// The type a value holds; a null has none.
TTipoCampo TipoDeValor(const Valor &valor);

// One value of a row read. A null reads as "" or 0. A value that does not fit the type it is read
// as raises an ErroBanco that names the field, never a wrapped number.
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
