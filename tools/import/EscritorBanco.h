#pragma once

#include <QHash>
#include <QList>
#include <QLockFile>
#include <QString>
#include <memory>

#include "data/EsquemaKiro.h"
#include "data/Sqlite.h"

// Builds a complete reference database beside its destination and puts it in place only when
// concluir() is reached: until then, and after any failure, the existing file stays as it was.
// One writer at a time per destination: a second one is refused, and the new writer removes
// what a killed one left beside the destination.
class EscritorBanco
{
public:
    explicit EscritorBanco(const QString &destino, const EsquemaKiro &esquema = EsquemaKiro::padrao());
    ~EscritorBanco(); // without concluir() the temporary file is removed
    EscritorBanco(const EscritorBanco &) = delete;
    EscritorBanco &operator=(const EscritorBanco &) = delete;

    const EsquemaKiro &esquema() const { return FEsquema; }
    // One row in the column order of the schema; the table name must be the schema's.
    void inserir(const QString &tabela, const QList<Valor> &valores);
    void concluir();
    const QString &arquivoTemporario() const { return FTemporario; }

private:
    const EsquemaKiro &FEsquema;
    QString FDestino;
    QString FTemporario;
    std::unique_ptr<QLockFile> FTrava;
    std::unique_ptr<BancoSqlite> FBanco;
    struct Insercao {
        std::shared_ptr<ComandoSqlite> comando;
        int colunas = 0;
    };
    QHash<QString, Insercao> FInsercoes;
    bool FConcluido = false;
};
