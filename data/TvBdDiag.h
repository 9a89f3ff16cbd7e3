#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "data/Sqlite.h"

// The only door to the reference database: one read-only connection held for the whole run.
// Loaders run their own statements on it (data/Consulta.h).
class TvBdDiag : public QObject
{
    Q_OBJECT
public:
    explicit TvBdDiag(QObject *owner = nullptr);
    ~TvBdDiag() override;

    // Folder of the database (the installation's "db"); the file in it is kiro.db.
    void setAliasPath(const QString &pasta) { FAliasPath = pasta; }
    QString ArquivoBanco() const;

    // Raises ErroBanco with the reason: a file that is missing, no regular file, unreadable,
    // damaged, locked longer than the wait, or that holds none of the reference tables. A
    // database that lacks only some tables connects; the options that read them fail, each
    // naming its table.
    void Conectar();
    bool Conectado() const { return FBanco != nullptr; }
    // How long a statement waits for a lock held by another program.
    void setEsperaBloqueio(int milissegundos) { FEsperaBloqueioMs = milissegundos; }
    // The reference tables the connected database lacks.
    const QStringList &TabelasAusentes() const { return FTabelasAusentes; }

    // The connection, or an ErroBanco while there is none.
    BancoSqlite &Conexao();
    // How many statements have been prepared on it, for the tests of their reuse.
    int Preparacoes() const { return FPreparacoes; }
    void ContarPreparacao() { ++FPreparacoes; }

    void close();

private:
    void desconectar();

    QString FAliasPath;
    int FEsperaBloqueioMs = kEsperaBloqueioPadraoMs;
    std::unique_ptr<BancoSqlite> FBanco;
    QStringList FTabelasAusentes;
    int FPreparacoes = 0;
};
