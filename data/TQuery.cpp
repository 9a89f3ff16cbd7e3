#include "data/TQuery.h"

#include <cmath>
#include <memory>
#include <sqlite3.h>

#include "support/Erros.h"

namespace {
struct FinalizaStmt {
    void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, FinalizaStmt>;

QString mensagemMotor(sqlite3 *db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

// The affinity rules of the engine, applied to the declared type.
TTipoCampo tipoDeDeclaracao(const char *decl)
{
    if (!decl)
        return TTipoCampo::Desconhecido;
    const QByteArray t = QByteArray(decl).toUpper();
    if (t.contains("INT"))
        return TTipoCampo::Inteiro;
    if (t.contains("CHAR") || t.contains("CLOB") || t.contains("TEXT"))
        return TTipoCampo::Texto;
    if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB") || t.contains("NUM") ||
        t.contains("DEC"))
        return TTipoCampo::Flutuante;
    return TTipoCampo::Desconhecido;
}

TTipoCampo tipoDeValor(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return TTipoCampo::Inteiro;
    case QMetaType::Double:
        return TTipoCampo::Flutuante;
    case QMetaType::QString:
        return TTipoCampo::Texto;
    default:
        return TTipoCampo::Desconhecido;
    }
}

QVariant lerValor(sqlite3_stmt *s, int col)
{
    switch (sqlite3_column_type(s, col)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(s, col)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, col));
    case SQLITE_NULL:
        return QVariant();
    default: {
        const auto *txt = reinterpret_cast<const char *>(sqlite3_column_text(s, col));
        return QVariant(QString::fromUtf8(txt, sqlite3_column_bytes(s, col)));
    }
    }
}

// Prepares the first statement of texto; 'resto' receives what follows it.
Stmt preparar(sqlite3 *db, const QByteArray &texto, int inicio, int &fim)
{
    sqlite3_stmt *s = nullptr;
    const char *tail = nullptr;
    const char *base = texto.constData();
    if (sqlite3_prepare_v2(db, base + inicio, int(texto.size()) - inicio, &s, &tail) != SQLITE_OK)
        throw ErroBanco(mensagemMotor(db));
    fim = int(tail - base);
    return Stmt(s);
}

bool soEspacos(const QByteArray &texto, int desde)
{
    for (int i = desde; i < texto.size(); ++i)
        if (!QChar::isSpace(uchar(texto[i])) && texto[i] != ';')
            return false;
    return true;
}
} // namespace

QString TCampo::AsString() const
{
    if (FValor.isNull())
        return {};
    if (FValor.typeId() == QMetaType::Double)
        return QString::number(FValor.toDouble(), 'g', 15);
    return FValor.toString();
}

int TCampo::AsInteger() const
{
    if (FValor.isNull())
        return 0;
    switch (FValor.typeId()) {
    case QMetaType::LongLong:
        return int(FValor.toLongLong());
    case QMetaType::Double:
        return int(std::lround(FValor.toDouble()));
    default: {
        const QString t = FValor.toString().trimmed();
        if (t.isEmpty())
            return 0;
        bool ok = false;
        const int v = t.toInt(&ok);
        if (!ok)
            throw ErroBanco(QString("'%1' não é um valor inteiro válido para o campo %2").arg(t, FNome));
        return v;
    }
    }
}

double TCampo::AsFloat() const
{
    if (FValor.isNull())
        return 0.0;
    if (FValor.typeId() == QMetaType::QString) {
        const QString t = FValor.toString().trimmed();
        if (t.isEmpty())
            return 0.0;
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok)
            throw ErroBanco(QString("'%1' não é um valor numérico válido para o campo %2").arg(t, FNome));
        return v;
    }
    return FValor.toDouble();
}

TQuery::TQuery(QString nome, sqlite3 *const *conexao) : FNome(std::move(nome)), FConexao(conexao) {}

sqlite3 *TQuery::conexao() const
{
    if (!FConexao || !*FConexao)
        throw ErroBanco(QString("%1: o banco de dados não está conectado").arg(FNome));
    return *FConexao;
}

void TQuery::Close()
{
    FAtiva = false;
    FColunas.clear();
    FNomesColunas.clear();
    FTipos.clear();
    FLinhas.clear();
    FLinha = 0;
}

void TQuery::Open()
{
    Close();
    sqlite3 *db = conexao();
    const QByteArray texto = TextoSQL().toUtf8();
    int fim = 0;
    Stmt s = preparar(db, texto, 0, fim);
    if (!s)
        throw ErroBanco(QString("%1: o texto não contém comando").arg(FNome));
    if (!soEspacos(texto, fim))
        throw ErroBanco(QString("%1: só um comando pode ser aberto de cada vez").arg(FNome));

    const int n = sqlite3_column_count(s.get());
    std::vector<std::vector<QVariant>> linhas;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        std::vector<QVariant> linha;
        linha.reserve(n);
        for (int c = 0; c < n; ++c)
            linha.push_back(lerValor(s.get(), c));
        linhas.push_back(std::move(linha));
    }
    if (rc != SQLITE_DONE)
        throw ErroBanco(mensagemMotor(db));

    for (int c = 0; c < n; ++c) {
        const QString nome = QString::fromUtf8(sqlite3_column_name(s.get(), c));
        FNomesColunas << nome;
        FColunas.insert(nome.toUpper(), FColunas.value(nome.toUpper(), c));
        TTipoCampo tipo = tipoDeDeclaracao(sqlite3_column_decltype(s.get(), c));
        // An expression has no declared type: the first value tells.
        for (size_t r = 0; tipo == TTipoCampo::Desconhecido && r < linhas.size(); ++r)
            tipo = tipoDeValor(linhas[r][c]);
        FTipos.push_back(tipo);
    }
    FLinhas = std::move(linhas);
    FAtiva = true;
}

void TQuery::ExecSQL()
{
    Close();
    sqlite3 *db = conexao();
    const QByteArray texto = TextoSQL().toUtf8();
    int inicio = 0;
    while (inicio < texto.size()) {
        int fim = 0;
        Stmt s = preparar(db, texto, inicio, fim);
        if (!s)
            break; // only blanks or comments were left
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            throw ErroBanco(mensagemMotor(db));
        inicio = fim;
    }
}

int TQuery::indiceColuna(const QString &nome) const
{
    const auto it = FColunas.constFind(nome.toUpper());
    if (it == FColunas.constEnd())
        throw ErroBanco(QString("%1: campo '%2' não encontrado").arg(FNome, nome));
    return it.value();
}

TCampo TQuery::FieldByName(const QString &nome) const
{
    const int c = indiceColuna(nome);
    if (Eof())
        return TCampo(nome, QVariant(), FTipos[c]);
    return TCampo(nome, FLinhas[FLinha][c], FTipos[c]);
}

TTipoCampo TQuery::TipoDeclarado(const QString &nome) const { return FTipos[indiceColuna(nome)]; }
