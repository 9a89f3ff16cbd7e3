#include "data/TvBdDiag.h"

#include <cctype>
#include <sqlite3.h>

#include "support/Erros.h"

TvBdDiag *vBdDiag = nullptr;

namespace {
QString chaveOrdem(const QString &t)
{
    QString r;
    r.reserve(t.size());
    for (QChar c : t.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.toCaseFolded();
}

// Names and titles are declared NOCASE; the engine's own NOCASE folds ASCII letters only, so
// "Élan" would sort after "Zeta". This one also ignores accents.
int compararSemCaixa(void *, int n1, const void *p1, int n2, const void *p2)
{
    const auto *a = static_cast<const unsigned char *>(p1);
    const auto *b = static_cast<const unsigned char *>(p2);
    bool ascii = true;
    for (int i = 0; ascii && i < n1; ++i)
        ascii = a[i] < 0x80;
    for (int i = 0; ascii && i < n2; ++i)
        ascii = b[i] < 0x80;
    int r = 0;
    if (ascii) {
        for (int i = 0; r == 0 && i < qMin(n1, n2); ++i)
            r = std::tolower(a[i]) - std::tolower(b[i]);
        if (r == 0)
            r = n1 - n2;
    } else {
        r = chaveOrdem(QString::fromUtf8(reinterpret_cast<const char *>(a), n1))
                .compare(chaveOrdem(QString::fromUtf8(reinterpret_cast<const char *>(b), n2)));
    }
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
} // namespace

TvBdDiag::TvBdDiag(QObject *owner)
    : QObject(owner), ibqAux("ibqAux", &FDb), ibqAux2("ibqAux2", &FDb), ibqAux3("ibqAux3", &FDb),
      ibqDiag("ibqDiag", &FDb), qryInterno("qryInterno", &FDb), qry("qry", &FDb), nxQry("nxQry", &FDb),
      nxQry1("nxQry1", &FDb)
{
    setObjectName("vBdDiag");
}

TvBdDiag::~TvBdDiag() { desconectar(); }

QString TvBdDiag::ArquivoBanco() const { return FAliasPath + "/kiro.db"; }

void TvBdDiag::Conectar()
{
    desconectar();
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(ArquivoBanco().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        throw ErroBanco(QString("%1 (%2)").arg(msg, ArquivoBanco()));
    }
    // Opening is lazy: read the catalogue now so a damaged file fails here, not at the first list.
    char *erro = nullptr;
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &erro) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(erro ? erro : sqlite3_errmsg(db));
        sqlite3_free(erro);
        sqlite3_close(db);
        throw ErroBanco(QString("%1 (%2)").arg(msg, ArquivoBanco()));
    }
    if (sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr, compararSemCaixa) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw ErroBanco(msg);
    }
    FDb = db;
}

void TvBdDiag::desconectar()
{
    for (TQuery *q : {&ibqAux, &ibqAux2, &ibqAux3, &ibqDiag, &qryInterno, &qry, &nxQry, &nxQry1})
        q->Close();
    if (FDb) {
        sqlite3_close_v2(FDb);
        FDb = nullptr;
    }
}

bool TvBdDiag::TabelaExiste(const QString &nome)
{
    if (!FDb)
        throw ErroBanco("o banco de dados não está conectado");
    sqlite3_stmt *s = nullptr;
    const char *sql = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE";
    if (sqlite3_prepare_v2(FDb, sql, -1, &s, nullptr) != SQLITE_OK)
        throw ErroBanco(QString::fromUtf8(sqlite3_errmsg(FDb)));
    const QByteArray n = nome.toUtf8();
    sqlite3_bind_text(s, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(s);
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw ErroBanco(QString::fromUtf8(sqlite3_errmsg(FDb)));
    return rc == SQLITE_ROW;
}

void TvBdDiag::CriaTabela(const QString &sql)
{
    qryInterno.LimparSQL();
    qryInterno.AdicionarSQL(sql);
    qryInterno.ExecSQL();
}

void TvBdDiag::Commit()
{
    if (FDb && !sqlite3_get_autocommit(FDb)) {
        char *erro = nullptr;
        if (sqlite3_exec(FDb, "COMMIT", nullptr, nullptr, &erro) != SQLITE_OK) {
            const QString msg = QString::fromUtf8(erro ? erro : "");
            sqlite3_free(erro);
            throw ErroBanco(msg);
        }
    }
}

// Ending the session ends the connection, and with it every result.
void TvBdDiag::close() { desconectar(); }

void ExecutaSql(TQuery *vDts, const QString &vSql)
{
    if (!vDts)
        throw ErroAcesso("Falha ao acessar TIBQuery");
    vDts->Close();
    vDts->LimparSQL();
    vDts->AdicionarSQL(vSql);
    if (vSql.toUpper().contains("SELECT"))
        vDts->Open();
    else
        vDts->ExecSQL();
}
