#include "tests/TestSupport.h"

#include <QDir>
#include <QFile>

#include "data/Sqlite.h"
#include "data/TQuery.h"

namespace
{
void executarNoArquivo(const QString &arquivo, const QString &sql)
{
    BancoSqlite(arquivo, BancoSqlite::Modo::Escrita).executar(sql);
}
} // namespace

QString lerArquivoTexto(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString descreverSql(const SqlLigado &comando)
{
    QStringList valores;
    for (const Valor &v : comando.valores)
        valores << descreverValor(v);
    return comando.texto + " [" + valores.join(", ") + ']';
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
