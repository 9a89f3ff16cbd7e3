#include "tests/TestSupport.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

namespace
{
void executarNoArquivo(const QString &arquivo, const QString &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(arquivo.toUtf8().constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot create test database");
    }
    char *erro = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &erro);
    const std::string msg = erro ? erro : "";
    sqlite3_free(erro);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("test SQL failed: " + msg);
}
} // namespace

QString lerArquivoTexto(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

InstalacaoTeste::InstalacaoTeste(const QString &sqlExtra)
{
    if (!FDir.isValid())
        return;
    QDir(FDir.path()).mkpath("db");
    executarNoArquivo(banco(), lerArquivoTexto(KIRO_SCHEMA_FILE) + sqlExtra);
    FValido = true;
}

QString InstalacaoTeste::pasta() const
{
    return FDir.path() + '/';
}
QString InstalacaoTeste::banco() const
{
    return FDir.path() + "/db/kiro.db";
}
void InstalacaoTeste::executar(const QString &sql) const
{
    executarNoArquivo(banco(), sql);
}
