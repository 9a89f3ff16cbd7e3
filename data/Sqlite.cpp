/*
 * Wraps an SQLite connection and its prepared statements, and turns engine errors into Portuguese
 * messages thrown as ErroBanco. BancoSqlite opens the file and replaces the NOCASE collation;
 * ComandoSqlite compiles one statement on that connection, binds values, steps through the rows
 * and copies columns out as Valor. Failures of a statement go through BancoSqlite::falhar, which
 * records the engine's code so that erroDoArquivo can tell a fault of the file from one of the
 * statement. A statement holds a reference to its connection, so the connection object must
 * outlive its use.
 */
#include "data/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QUrl>
#include <cctype>
#include <cerrno>
#include <sqlite3.h>

#include "support/Erros.h"
#include "support/MotivoFalha.h"
#include "support/Trecho.h"

namespace
{
// Decomposes each accented letter into base letter and mark, drops the marks and folds the case:
// "Élan" becomes "elan", which sorts before "zeta".
QString chaveOrdem(const QString &t)
{
    QString r;
    r.reserve(t.size());
    for (QChar c : t.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.toCaseFolded();
}

// The engine's own NOCASE folds ASCII letters only, so "Élan" would sort after "Zeta". This
// one also ignores accents.
int compararSemCaixa(void *, int n1, const void *p1, int n2, const void *p2)
{
    const auto *a = static_cast<const unsigned char *>(p1);
    const auto *b = static_cast<const unsigned char *>(p2);
    // Bytes are compared directly only when both texts are pure ASCII; one byte of 0x80 or more in
    // either sends both through chaveOrdem, so the two sides are compared by the same rule.
    bool ascii = true;
    for (int i = 0; ascii && i < n1; ++i)
        ascii = a[i] < 0x80;
    for (int i = 0; ascii && i < n2; ++i)
        ascii = b[i] < 0x80;
    int r = 0;
    if (ascii) {
        for (int i = 0; r == 0 && i < qMin(n1, n2); ++i)
            r = std::tolower(a[i]) - std::tolower(b[i]);
        // With an equal common part the shorter text comes first: "abc" against "ABCD" gives 3 - 4
        // = -1.
        if (r == 0)
            r = n1 - n2;
    } else {
        r = chaveOrdem(QString::fromUtf8(reinterpret_cast<const char *>(a), n1))
                .compare(chaveOrdem(QString::fromUtf8(reinterpret_cast<const char *>(b), n2)));
    }
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// What went wrong with the file itself, in Portuguese and naming it; empty for errors of a
// statement. The engine's primary and extended codes share the low byte; erroSistema is the
// system's error behind a failed read or write.
QString problemaDoArquivo(int codigo, const QString &arquivo, int erroSistema = 0)
{
    const QString a = QDir::toNativeSeparators(arquivo);
    // Tested before the switches, which would give a full disk or quota only the general read or
    // write message.
    if ((codigo & 0xff) == SQLITE_IOERR && (erroSistema == ENOSPC || erroSistema == EDQUOT))
        return QStringLiteral("Erro de gravação no banco de dados %1: %2.")
            .arg(a, MotivoSemGravar(QFileInfo(arquivo).absolutePath(), erroSistema));
    // The extended codes must be matched before the low byte is taken: SQLITE_READONLY_ROLLBACK is
    // 776, and 776 & 0xff is 8, plain SQLITE_READONLY, whose message would hide the interrupted
    // write.
    switch (codigo) {
    case SQLITE_READONLY_ROLLBACK:
    case SQLITE_READONLY_RECOVERY:
        return QStringLiteral("O banco de dados %1 tem uma gravação interrompida a desfazer (o arquivo %2 ao "
                              "lado dele), o que este programa, que só lê o banco, não faz. Restaure o banco "
                              "da instalação ou abra-o uma vez com uma ferramenta que possa gravá-lo.")
            .arg(a, QDir::toNativeSeparators(arquivo + QStringLiteral("-journal")));
    case SQLITE_READONLY_CANTLOCK:
    case SQLITE_READONLY_CANTINIT:
    case SQLITE_READONLY_DIRECTORY:
        return QStringLiteral(
                   "O banco de dados %1 está no modo WAL, que precisa criar arquivos ao lado dele, "
                   "e a pasta dele não permite gravar.")
            .arg(a);
    default:
        break;
    }
    switch (codigo & 0xff) {
    case SQLITE_CORRUPT:
        return QStringLiteral("O arquivo de banco de dados %1 está danificado.").arg(a);
    case SQLITE_NOTADB:
        return QStringLiteral("O arquivo %1 não é um banco de dados.").arg(a);
    case SQLITE_READONLY:
        return QStringLiteral("O banco de dados %1 não pode ser gravado: o arquivo ou a pasta dele é somente "
                              "leitura.")
            .arg(a);
    case SQLITE_FULL:
        return QStringLiteral("Não há espaço em disco para gravar o banco de dados %1.").arg(a);
    case SQLITE_CANTOPEN:
        return QStringLiteral("Não foi possível abrir o arquivo de banco de dados %1.").arg(a);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("O banco de dados %1 está bloqueado por outro programa.").arg(a);
    case SQLITE_IOERR:
        return QStringLiteral("Erro de leitura ou gravação no arquivo de banco de dados %1.").arg(a);
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("Sem permissão para acessar o banco de dados %1.").arg(a);
    case SQLITE_NOMEM:
        return QStringLiteral("Memória insuficiente para ler o banco de dados %1.").arg(a);
    case SQLITE_PROTOCOL:
        return QStringLiteral("O banco de dados %1 está sendo alterado por outro programa.").arg(a);
    // An empty result is what marks an error as not of the file; erroDoArquivo and the constructor
    // rely on it, so a code added above also changes how its errors are reported.
    default:
        return {};
    }
}

QString erroDaConexao(sqlite3 *db, const QString &arquivo)
{
    return descreverErroSqlite(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)), arquivo,
                               sqlite3_system_errno(db));
}

// A database in WAL mode without its log beside it holds everything in its own file. Read as a
// file that does not change, the engine makes no log and no shared-memory file beside it; with
// a log there (a writer at work, or one that stopped), it is read as the engine reads it.
bool walSemLog(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The header starts with 16 bytes of signature, its final zero included; bytes 18 and 19 are
    // the write and read versions, 2 meaning WAL. The size test comes first, so a shorter file is
    // not indexed past its end.
    const QByteArray cabecalho = f.read(20);
    return cabecalho.size() == 20 && cabecalho.startsWith(QByteArrayView("SQLite format 3\0", 16)) &&
           cabecalho[18] == 2 && cabecalho[19] == 2 && !QFileInfo::exists(arquivo + QStringLiteral("-wal"));
}
} // namespace

// File problems come first and keep the engine's own text in brackets. Otherwise a missing table
// is reworded, without its schema prefix: "no such table: main.Falhas" names the table Falhas.
// Other messages pass unchanged.
QString descreverErroSqlite(int codigo, const QString &mensagemMotor, const QString &arquivo, int erroSistema)
{
    if (const QString problema = problemaDoArquivo(codigo, arquivo, erroSistema); !problema.isEmpty())
        return QStringLiteral("%1 (SQLite: %2)").arg(problema, mensagemMotor);
    static const QString semTabela = QStringLiteral("no such table: ");
    if (mensagemMotor.startsWith(semTabela)) {
        QString tabela = mensagemMotor.mid(semTabela.size());
        if (tabela.startsWith(QLatin1String("main.")))
            tabela.remove(0, 5);
        return QStringLiteral("A tabela %1 não existe no banco de dados.").arg(Trecho(tabela, 80));
    }
    return mensagemMotor;
}

bool valorNulo(const Valor &valor)
{
    return std::holds_alternative<std::monostate>(valor);
}

// Reals carry a mark so that 1.0, shown as "1 (real)", differs from the integer 1. Quotes inside a
// text are not doubled, so the result is for reading and not for building SQL.
QString descreverValor(const Valor &valor)
{
    if (valorNulo(valor))
        return QStringLiteral("NULL");
    if (const auto *i = std::get_if<qint64>(&valor))
        return QString::number(*i);
    if (const auto *d = std::get_if<double>(&valor))
        return QString::number(*d, 'g', QLocale::FloatingPointShortest) + QStringLiteral(" (real)");
    return '\'' + std::get<QString>(valor) + '\'';
}

// Doubles each inner quote, so that a name such as a"b becomes "a""b" and stays one identifier.
QString identificadorSql(const QString &nome)
{
    QString n = nome;
    return '"' + n.replace('"', QStringLiteral("\"\"")) + '"';
}

BancoSqlite::BancoSqlite(const QString &arquivo, Modo modo, int esperaBloqueioMs) : FArquivo(arquivo)
{
    int flags = modo == Modo::Leitura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    QByteArray nome = arquivo.toUtf8();
    if (modo == Modo::Leitura && walSemLog(arquivo)) {
        flags |= SQLITE_OPEN_URI;
        // The path is made absolute and percent-encoded because a "?" or "#" in a folder name
        // would otherwise end the path part of the URI. With immutable=1 the engine takes no locks
        // and looks for no changes.
        nome = QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath()).toEncoded() + "?immutable=1";
    }
    const int rc = sqlite3_open_v2(nome.constData(), &FDb, flags, nullptr);
    int codigo = SQLITE_OK, erroSistema = 0;
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the more exact code; without
        // one, only rc is known.
        codigo = FDb ? sqlite3_extended_errcode(FDb) : rc;
        erroSistema = FDb ? sqlite3_system_errno(FDb) : 0;
    } else if (sqlite3_create_collation(FDb, "NOCASE", SQLITE_UTF8, nullptr, compararSemCaixa) != SQLITE_OK)
        codigo = sqlite3_extended_errcode(FDb);
    if (codigo != SQLITE_OK) {
        // The message is copied before the close, as its memory belongs to the connection.
        const QString motor =
            FDb ? QString::fromUtf8(sqlite3_errmsg(FDb)) : QString::fromUtf8(sqlite3_errstr(rc));
        // The destructor does not run for an object whose constructor throws, so the handle has to
        // be closed here.
        sqlite3_close(FDb);
        FDb = nullptr;
        const QString erro = descreverErroSqlite(codigo, motor, arquivo, erroSistema);
        // Messages about the file already name it; the others get the path added.
        if (!problemaDoArquivo(codigo, arquivo).isEmpty())
            throw ErroBanco(erro);
        throw ErroBanco(QStringLiteral("%1 (%2)").arg(erro, arquivo));
    }
    sqlite3_extended_result_codes(FDb, 1);
    // A locked database is retried for up to this many milliseconds before SQLITE_BUSY is
    // reported.
    sqlite3_busy_timeout(FDb, esperaBloqueioMs);
}

BancoSqlite::~BancoSqlite()
{
    // Unlike the close in fechar, this form accepts statements not yet finalized and frees the
    // connection after the last of them.
    if (FDb)
        sqlite3_close_v2(FDb);
}

void BancoSqlite::falhar(const QString &contexto) const
{
    // Must be set before erroDoArquivo is asked below, which judges by this code.
    FUltimoCodigo = FDb ? sqlite3_extended_errcode(FDb) : SQLITE_MISUSE;
    const QString erro = FDb ? erroDaConexao(FDb, FArquivo) : QStringLiteral("o banco de dados está fechado");
    // A fault of the file is told by the file, not by the statement that met it.
    if (contexto.isEmpty() || erroDoArquivo())
        throw ErroBanco(erro);
    throw ErroBanco(QStringLiteral("%1 (%2)").arg(erro, Trecho(contexto, 200)));
}

// Runs a text of several statements in order, each compiled only after the previous one has run,
// so a later statement can use a table created by an earlier one. Result rows are stepped over and
// discarded.
void BancoSqlite::executar(const QString &sql)
{
    if (!FDb)
        falhar();
    const QByteArray texto = sql.toUtf8();
    try {
        qsizetype inicio = 0;
        while (inicio < texto.size()) {
            qsizetype fim = 0;
            ComandoSqlite comando(*this, texto, inicio, &fim);
            // Trailing blanks or comments compile to no statement, which ends the loop.
            if (comando.vazio())
                break;
            while (comando.proximo()) {
            }
            inicio = fim;
        }
    } catch (const ErroBanco &e) {
        if (erroDoArquivo())
            throw;
        // With the statement, for the tools' messages.
        throw ErroBanco(QStringLiteral("%1 (%2)").arg(e.mensagem(), Trecho(sql, 200)));
    }
}

bool BancoSqlite::erroDoArquivo() const
{
    return !problemaDoArquivo(FUltimoCodigo, FArquivo).isEmpty();
}

bool BancoSqlite::emTransacao() const
{
    // The engine leaves autocommit mode at BEGIN and returns to it at COMMIT or ROLLBACK.
    return FDb && !sqlite3_get_autocommit(FDb);
}

void BancoSqlite::fechar()
{
    if (!FDb)
        return;
    // The engine refuses to close while a statement is unfinalized; FDb is then kept and the error
    // thrown, so the connection stays usable.
    if (sqlite3_close(FDb) != SQLITE_OK)
        falhar(QStringLiteral("close"));
    FDb = nullptr;
}

// Compiles only the first statement of the text. When preparation fails the engine leaves FStmt
// null, so throwing from here leaks nothing.
ComandoSqlite::ComandoSqlite(BancoSqlite &banco, const QString &sql) : FBanco(banco), FSql(sql)
{
    const QByteArray texto = sql.toUtf8();
    if (!banco.handle())
        banco.falhar();
    if (sqlite3_prepare_v2(banco.handle(), texto.constData(), int(texto.size()), &FStmt, nullptr) !=
        SQLITE_OK)
        banco.falhar();
}

ComandoSqlite::ComandoSqlite(BancoSqlite &banco, const QByteArray &texto, qsizetype inicio, qsizetype *fim)
    : FBanco(banco)
{
    if (!banco.handle())
        banco.falhar();
    const char *base = texto.constData();
    // The engine points resto just past the compiled statement. *fim counts bytes from the start
    // of the whole text: in "BEGIN;COMMIT;" with inicio 6 it becomes 13, which executar takes as
    // the next inicio.
    const char *resto = nullptr;
    if (sqlite3_prepare_v2(banco.handle(), base + inicio, int(texto.size() - inicio), &FStmt, &resto) !=
        SQLITE_OK)
        banco.falhar();
    *fim = resto ? resto - base : texto.size();
    FSql = QString::fromUtf8(base + inicio, *fim - inicio);
}

ComandoSqlite::~ComandoSqlite()
{
    sqlite3_finalize(FStmt);
}

void ComandoSqlite::falhar() const
{
    FBanco.falhar();
}

// Positions count from 1, as the engine numbers parameters; a position the statement lacks is an
// error and throws.
void ComandoSqlite::ligar(int posicao, const Valor &valor)
{
    int rc = SQLITE_OK;
    if (valorNulo(valor)) {
        rc = sqlite3_bind_null(FStmt, posicao);
    } else if (const auto *i = std::get_if<qint64>(&valor)) {
        rc = sqlite3_bind_int64(FStmt, posicao, *i);
    } else if (const auto *d = std::get_if<double>(&valor)) {
        rc = sqlite3_bind_double(FStmt, posicao, *d);
    } else {
        const QByteArray texto = std::get<QString>(valor).toUtf8();
        // SQLITE_TRANSIENT makes the engine copy the bytes, needed because texto is destroyed at
        // the end of this branch.
        rc = sqlite3_bind_text64(FStmt, posicao, texto.constData(), sqlite3_uint64(texto.size()),
                                 SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    if (rc != SQLITE_OK)
        falhar();
}

void ComandoSqlite::ligarTodos(const QList<Valor> &valores)
{
    for (int i = 0; i < valores.size(); ++i)
        ligar(i + 1, valores[i]);
}

// True while there is a row to read, false at the end or without a statement; any other result
// throws.
bool ComandoSqlite::proximo()
{
    if (!FStmt)
        return false;
    const int rc = sqlite3_step(FStmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    falhar();
}

void ComandoSqlite::reiniciar()
{
    // The result is not checked because it only repeats the error of the last step, which proximo
    // has already thrown. Resetting keeps the bound values, hence the separate clearing.
    sqlite3_reset(FStmt);
    if (sqlite3_clear_bindings(FStmt) != SQLITE_OK)
        falhar();
}

int ComandoSqlite::colunas() const
{
    return FStmt ? sqlite3_column_count(FStmt) : 0;
}

QString ComandoSqlite::nomeColuna(int coluna) const
{
    return QString::fromUtf8(sqlite3_column_name(FStmt, coluna));
}

// Empty for a column computed by an expression, as the engine has a declared type only for table
// columns.
QString ComandoSqlite::tipoDeclarado(int coluna) const
{
    return QString::fromUtf8(sqlite3_column_decltype(FStmt, coluna));
}

Valor ComandoSqlite::valor(int coluna) const
{
    // Goes by the type stored in the current row, not the declared one, so one column may give
    // different kinds from row to row. Columns count from 0, unlike parameters.
    switch (sqlite3_column_type(FStmt, coluna)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(FStmt, coluna));
    case SQLITE_FLOAT:
        return sqlite3_column_double(FStmt, coluna);
    default: {
        // Blobs read as their bytes taken for text. QString::fromUtf8 would drop a leading
        // U+FEFF, which belongs to the stored text.
        const auto *texto = reinterpret_cast<const char *>(sqlite3_column_text(FStmt, coluna));
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        // The size is asked after the text, so that it counts the UTF-8 bytes; passing it keeps
        // any zero byte inside the value.
        return QString(utf8.decode(QByteArrayView(texto, sqlite3_column_bytes(FStmt, coluna))));
    }
    }
}

// Needs a current row, so call it after proximo returned true. The values are copies and stay
// valid when the statement moves on.
QList<Valor> ComandoSqlite::linha() const
{
    QList<Valor> valores;
    const int n = colunas();
    valores.reserve(n);
    for (int i = 0; i < n; ++i)
        valores.append(valor(i));
    return valores;
}
