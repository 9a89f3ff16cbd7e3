#pragma once

#include <QHash>
#include <QString>

#include "data/Sqlite.h"
#include "data/TQuery.h"
#include "support/Erros.h"

// One statement's rows read one at a time, each value read by its column's name as a query of the
// program reads it: a check of a large table holds one row, never the whole result.
class LinhasConsulta
{
public:
    LinhasConsulta(BancoSqlite &banco, const SqlLigado &sql) : FComando(banco, sql.texto)
    {
        FComando.ligarTodos(sql.valores);
        for (int c = 0; c < FComando.colunas(); ++c)
            FColunas.insert(FComando.nomeColuna(c).toUpper(),
                            FColunas.value(FComando.nomeColuna(c).toUpper(), c));
    }
    bool proxima() { return FComando.proximo(); }
    TCampo campo(const QString &nome) const
    {
        const auto it = FColunas.constFind(nome.toUpper());
        if (it == FColunas.constEnd())
            throw ErroBanco(QStringLiteral("campo '%1' não encontrado").arg(nome));
        return TCampo(nome, FComando.valor(*it), TTipoCampo::Desconhecido);
    }

private:
    ComandoSqlite FComando;
    QHash<QString, int> FColunas; // upper-cased name -> first column of that name
};
