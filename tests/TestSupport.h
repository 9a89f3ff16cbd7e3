#pragma once

#include <QString>
#include <QTemporaryDir>

// A throw-away installation folder: db/kiro.db built from the schema plus the statements given.
class InstalacaoTeste
{
public:
    explicit InstalacaoTeste(const QString &sqlExtra = {});
    QString pasta() const; // with a trailing '/'
    QString banco() const;
    void executar(const QString &sql) const; // runs more SQL on the database file
    bool valido() const { return FValido; }

private:
    QTemporaryDir FDir;
    bool FValido = false;
};

QString lerArquivoTexto(const QString &caminho);
