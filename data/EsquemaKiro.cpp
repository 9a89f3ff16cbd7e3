/*
 * Learns the tables and columns of a schema by letting SQLite run its SQL in a temporary in-memory
 * database and then asking SQLite what it created. The answers are copied into plain lists, so
 * lookups afterwards need no database. Both name lookups ignore case.
 */
#include "data/EsquemaKiro.h"

#include "data/Sqlite.h"

extern const unsigned char kiro_esquema_sql[];
extern const unsigned int kiro_esquema_sql_tamanho;

namespace
{
ColunaEsquema::Tipo tipoPorDeclaracao(const QString &declarado)
{
    // SQLite's own affinity rules, in their order.
    const QString t = declarado.toUpper();
    // The order decides when a type matches twice: "CHARINT" holds both CHAR and INT and becomes
    // Inteiro.
    if (t.contains(QLatin1String("INT")))
        return ColunaEsquema::Tipo::Inteiro;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
        t.contains(QLatin1String("TEXT")))
        return ColunaEsquema::Tipo::Texto;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")))
        return ColunaEsquema::Tipo::Real;
    // Whatever matches nothing above, such as DECIMAL(10,2) or a column without a type, is handled
    // as text.
    return ColunaEsquema::Tipo::Texto;
}
} // namespace

int TabelaEsquema::indiceColuna(const QString &nomeProcurado) const
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].nome.compare(nomeProcurado, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const EsquemaKiro &EsquemaKiro::padrao()
{
    // Built on the first call and shared from then on. The length is passed explicitly, so the
    // embedded bytes need no terminating zero.
    static const EsquemaKiro esquema(
        QString::fromUtf8(reinterpret_cast<const char *>(kiro_esquema_sql), int(kiro_esquema_sql_tamanho)));
    return esquema;
}

EsquemaKiro::EsquemaKiro(const QString &sql) : FSql(sql)
{
    BancoSqlite banco(QStringLiteral(":memory:"), BancoSqlite::Modo::Escrita);
    banco.executar(sql);
    // Ordering by rowid gives the order of declaration, and the name filter drops SQLite's
    // internal tables such as sqlite_sequence.
    ComandoSqlite tabelas(banco, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                "AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
    while (tabelas.proximo()) {
        TabelaEsquema tabela;
        tabela.nome = std::get<QString>(tabelas.valor(0));
        ComandoSqlite info(banco, QStringLiteral("PRAGMA table_info(%1)").arg(identificadorSql(tabela.nome)));
        // In each table_info row, column 1 is the name, 2 the declared type and 3 the NOT NULL
        // flag.
        while (info.proximo()) {
            ColunaEsquema coluna;
            coluna.nome = std::get<QString>(info.valor(1));
            const Valor tipo = info.valor(2);
            coluna.tipoDeclarado = valorNulo(tipo) ? QString() : std::get<QString>(tipo);
            coluna.tipo = tipoPorDeclaracao(coluna.tipoDeclarado);
            coluna.obrigatoria = std::get<qint64>(info.valor(3)) != 0;
            tabela.colunas.append(coluna);
        }
        FTabelas.append(tabela);
    }
}

const TabelaEsquema *EsquemaKiro::tabela(const QString &nome) const
{
    // The pointer returned leads into FTabelas, so it is valid only as long as this schema object.
    for (const TabelaEsquema &t : FTabelas)
        if (t.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}
