#pragma once

#include <QList>
#include <QString>

// The tables of the reference database as data/schema.sql declares them. Names coming from
// outside (CSV file names, header rows) reach SQL only after they were found here.
struct ColunaEsquema {
    enum class Tipo { Inteiro, Real, Texto }; // the column's affinity
    QString nome;
    QString tipoDeclarado;
    Tipo tipo = Tipo::Texto;
    bool obrigatoria = false; // NOT NULL
};

struct TabelaEsquema {
    QString nome;
    QList<ColunaEsquema> colunas;
    int indiceColuna(const QString &nome) const; // case-insensitive; -1 when absent
};

class EsquemaKiro
{
public:
    static const EsquemaKiro &padrao(); // the schema compiled into the tools
    explicit EsquemaKiro(const QString &sql);

    const QString &sql() const { return FSql; }
    const QList<TabelaEsquema> &tabelas() const { return FTabelas; } // in declaration order
    const TabelaEsquema *tabela(const QString &nome) const;          // case-insensitive

private:
    QString FSql;
    QList<TabelaEsquema> FTabelas;
};
