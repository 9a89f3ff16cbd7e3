#pragma once

#include <QObject>
#include <QString>

#include "data/TQuery.h"

struct sqlite3;

// The only door to the reference database: one read-only connection held for the whole run
// and the named queries the windows borrow.
class TvBdDiag : public QObject
{
    Q_OBJECT
public:
    explicit TvBdDiag(QObject *owner = nullptr);
    ~TvBdDiag() override;

    // Folder of the database (the installation's "db"); the file in it is kiro.db.
    void setAliasPath(const QString &pasta) { FAliasPath = pasta; }
    const QString &AliasPath() const { return FAliasPath; }
    QString ArquivoBanco() const;

    void Conectar(); // raises ErroBanco with the engine's message
    bool Conectado() const { return FDb != nullptr; }

    bool TabelaExiste(const QString &nome);
    void CriaTabela(const QString &sql);
    void Commit();
    void CommitRetaining() { Commit(); }
    void close();

    TQuery ibqAux, ibqAux2, ibqAux3, ibqDiag, qryInterno, qry, nxQry, nxQry1;

private:
    void desconectar();

    QString FAliasPath;
    sqlite3 *FDb = nullptr;
};

extern TvBdDiag *vBdDiag;

// Runs one statement on vDts: opened when an upper-cased copy holds "SELECT", executed otherwise.
void ExecutaSql(TQuery *vDts, const QString &vSql);
