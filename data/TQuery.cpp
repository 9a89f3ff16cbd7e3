/*
 * Runs SQL texts over a connection and keeps a whole result in memory, from which fields are read
 * by name and converted on demand. Open drops the old result, takes a statement from a small
 * cache, binds the values and copies rows, column names and types; ExecSQL shares that path when
 * there are values and otherwise runs the text statement by statement. Conversion errors therefore
 * appear when a TCampo is read, not when the query opens. The cached statements belong to the
 * connection, so LiberarPreparados must be called before it is closed.
 */
#include "data/TQuery.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

#include "support/Erros.h"
#include "support/Trecho.h"

namespace
{
// The affinity rules of the engine, applied to the declared type.
TTipoCampo tipoDeDeclaracao(const QString &decl)
{
    if (decl.isEmpty())
        return TTipoCampo::Desconhecido;
    const QString t = decl.toUpper();
    // The order of the tests decides: a type named TEXT_INT counts as Inteiro although it also
    // contains TEXT.
    if (t.contains(QLatin1String("INT")))
        return TTipoCampo::Inteiro;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
        t.contains(QLatin1String("TEXT")))
        return TTipoCampo::Texto;
    // NUMERIC(10,2) and DECIMAL count as Flutuante. Names matching no test, such as DATE, stay
    // Desconhecido, and Open then judges by the values.
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("NUM")) ||
        t.contains(QLatin1String("DEC")))
        return TTipoCampo::Flutuante;
    return TTipoCampo::Desconhecido;
}

TTipoCampo tipoDeValor(const Valor &v)
{
    if (std::holds_alternative<qint64>(v))
        return TTipoCampo::Inteiro;
    if (std::holds_alternative<double>(v))
        return TTipoCampo::Flutuante;
    if (std::holds_alternative<QString>(v))
        return TTipoCampo::Texto;
    return TTipoCampo::Desconhecido;
}

bool soEspacos(const QByteArray &texto, qsizetype desde)
{
    // Semicolons count as blanks, so "SELECT 1; ;" passes, while a comment after the semicolon
    // does not. The cast keeps bytes above 0x7F from turning into negative characters.
    for (qsizetype i = desde; i < texto.size(); ++i)
        if (!QChar::isSpace(uchar(texto[i])) && texto[i] != ';')
            return false;
    return true;
}

[[noreturn]] void naoCabe(const QString &valor, const QString &campo, int bits)
{
    throw ErroBanco(QStringLiteral("O valor %1 do campo %2 não cabe em um inteiro de %3 bits.")
                        .arg(Trecho(valor), campo)
                        .arg(bits));
}

// The whole number a value holds, or an error naming the field.
qint64 inteiroDe(const Valor &valor, const QString &campo)
{
    // The caller must deal with null first, because the text branch below would fail on it.
    if (const auto *i = std::get_if<qint64>(&valor))
        return *i;
    if (const auto *d = std::get_if<double>(&valor)) {
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The range is tested before
        // the cast, which is undefined for a double that does not fit.
        const double r = std::round(*d);
        // 2^63 is the first double beyond the range; NaN fails both tests.
        if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
            naoCabe(QString::number(*d, 'g', 17), campo, 64);
        return qint64(r);
    }
    const QString t = std::get<QString>(valor).trimmed();
    // Blank text reads as 0, as a null does.
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (ok)
        return v;
    // Tells the two reasons for failure apart: "9223372036854775808" is a number too large, while
    // "12a" and "1.5" are not whole numbers at all.
    static const QRegularExpression algarismos(QStringLiteral("^[+-]?[0-9]+$"));
    if (algarismos.match(t).hasMatch())
        naoCabe(t, campo, 64);
    throw ErroBanco(
        QStringLiteral("'%1' não é um valor inteiro válido para o campo %2").arg(Trecho(t), campo));
}
} // namespace

QString TCampo::AsString() const
{
    if (IsNull())
        return {};
    if (const auto *i = std::get_if<qint64>(&FValor))
        return QString::number(*i);
    // Fifteen digits hide binary rounding: 0.1 + 0.2 is shown as 0.3.
    if (const auto *d = std::get_if<double>(&FValor))
        return QString::number(*d, 'g', 15);
    return std::get<QString>(FValor);
}

int TCampo::AsInteger() const
{
    if (IsNull())
        return 0;
    // Read as 64 bits first, so 3000000000 is refused as too large for 32 bits instead of
    // wrapping.
    const qint64 v = inteiroDe(FValor, FNome);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        naoCabe(QString::number(v), FNome, 32);
    return int(v);
}

qint64 TCampo::AsLargeInt() const
{
    return IsNull() ? 0 : inteiroDe(FValor, FNome);
}

double TCampo::AsFloat() const
{
    if (IsNull())
        return 0.0;
    if (const auto *i = std::get_if<qint64>(&FValor))
        return double(*i);
    if (const auto *d = std::get_if<double>(&FValor))
        return *d;
    const QString t = std::get<QString>(FValor).trimmed();
    if (t.isEmpty())
        return 0.0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        throw ErroBanco(
            QStringLiteral("'%1' não é um valor numérico válido para o campo %2").arg(Trecho(t), FNome));
    return v;
}

// Keeps the address of the module's pointer, not of the connection, so the query follows a
// reconnection. That pointer must outlive the query.
TQuery::TQuery(QString nome, const std::unique_ptr<BancoSqlite> *conexao)
    : FNome(std::move(nome)), FConexao(conexao)
{
}

BancoSqlite &TQuery::conexao() const
{
    if (!FConexao || !*FConexao)
        throw ErroBanco(QString("%1: o banco de dados não está conectado").arg(FNome));
    return **FConexao;
}

void TQuery::Close()
{
    // The SQL, its values and the prepared statements stay, so the query can be opened again.
    FAtiva = false;
    FColunas.clear();
    FNomesColunas.clear();
    FTipos.clear();
    FLinhas.clear();
    FLinha = 0;
}

ComandoSqlite &TQuery::preparado(BancoSqlite &banco, const QByteArray &texto)
{
    for (auto it = FPreparados.begin(); it != FPreparados.end(); ++it)
        if (it->first == texto) {
            // Moves the hit to the end: with A, B, C kept, asking for A leaves B, C, A. Rotating
            // moves only the owning pointers, so references to the commands stay good.
            std::rotate(it, it + 1, FPreparados.end());
            return *FPreparados.back().second;
        }
    qsizetype fim = 0;
    auto comando = std::make_unique<ComandoSqlite>(banco, texto, 0, &fim);
    ++FPreparacoes;
    if (comando->vazio())
        throw ErroBanco(QString("%1: o texto não contém comando").arg(FNome));
    // Both refusals come before the text is stored, so a rejected one never enters the cache,
    // though it has been counted.
    if (!soEspacos(texto, fim))
        throw ErroBanco(QString("%1: só um comando pode ser aberto de cada vez").arg(FNome));
    // A ninth text drops the front entry, the one unused for longest, and finalizes its statement.
    constexpr size_t Guardados = 8;
    if (FPreparados.size() >= Guardados)
        FPreparados.erase(FPreparados.begin());
    FPreparados.emplace_back(texto, std::move(comando));
    return *FPreparados.back().second;
}

// Prepares (or reuses) the one statement of the text, binds the values and hands it to passos;
// the statement goes back to its start however this ends, so it holds no read open.
template <class Passos> void TQuery::executarLigado(Passos passos)
{
    ComandoSqlite &comando = preparado(conexao(), TextoSQL().toUtf8());
    struct Reiniciar {
        ComandoSqlite &c;
        ~Reiniciar()
        {
            // An exception leaving a destructor would end the program.
            try {
                c.reiniciar();
            } catch (const ErroBanco &) {
                // the step's own error is the one reported
            }
        }
    } reiniciar{comando};
    // The guard already exists here, so a value refused halfway through also leaves the statement
    // reset and its bindings cleared.
    comando.ligarTodos(FValores);
    passos(comando);
}

void TQuery::Open()
{
    Close();
    executarLigado([this](ComandoSqlite &comando) {
        const int n = comando.colunas();
        // Rows gather in a local and the members are filled after the last step, so a failure
        // midway leaves the query closed and empty.
        std::vector<std::vector<Valor>> linhas;
        while (comando.proximo()) {
            std::vector<Valor> linha;
            linha.reserve(n);
            for (int c = 0; c < n; ++c)
                linha.push_back(comando.valor(c));
            linhas.push_back(std::move(linha));
        }
        for (int c = 0; c < n; ++c) {
            const QString nome = comando.nomeColuna(c);
            FNomesColunas << nome;
            // A repeated name keeps its first index: for CODIGO at columns 0 and 5, value() finds
            // 0 and stores it again.
            FColunas.insert(nome.toUpper(), FColunas.value(nome.toUpper(), c));
            TTipoCampo tipo = tipoDeDeclaracao(comando.tipoDeclarado(c));
            // An expression has no declared type: the first value tells.
            for (size_t r = 0; tipo == TTipoCampo::Desconhecido && r < linhas.size(); ++r)
                tipo = tipoDeValor(linhas[r][c]);
            FTipos.push_back(tipo);
        }
        FLinhas = std::move(linhas);
    });
    // Reached only when everything above succeeded.
    FAtiva = true;
}

void TQuery::ExecSQL()
{
    Close();
    // With values the text must hold a single statement, since preparado rejects more.
    if (!FValores.isEmpty()) {
        executarLigado([](ComandoSqlite &comando) {
            while (comando.proximo()) {
            }
        });
        return;
    }
    BancoSqlite &banco = conexao();
    const QByteArray texto = TextoSQL().toUtf8();
    qsizetype inicio = 0;
    while (inicio < texto.size()) {
        qsizetype fim = 0;
        // Prepared only when its turn comes, so a statement can use a table created by the one
        // before it. These commands are not cached.
        ComandoSqlite comando(banco, texto, inicio, &fim);
        if (comando.vazio())
            break; // only blanks or comments were left
        while (comando.proximo()) {
        }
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
    // Past the last row, or with no rows, the field is null and reads as "" or 0. An unknown name
    // has already thrown, as any name does after Close.
    if (Eof())
        return TCampo(nome, Valor(), FTipos[c]);
    return TCampo(nome, FLinhas[FLinha][c], FTipos[c]);
}

TTipoCampo TQuery::TipoDeclarado(const QString &nome) const
{
    return FTipos[indiceColuna(nome)];
}
