// Faults of the database file itself told in Portuguese, naming the file, with the engine's text
// after it; errors of a statement keep the statement.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/Sqlite.h"
#include "data/TvBdDiag.h"
#include "support/Erros.h"
#include "tests/TestSupport.h"

namespace
{
// A database of one table with enough rows to span many pages.
void criarBanco(const QString &arquivo, const QString &modoDiario = "DELETE")
{
    // The journal mode is set before the table is created. The recursive query then inserts 2000
    // rows of 200 digits each, about 400 KB, so the middle of the file is well past the first
    // page.
    BancoSqlite b(arquivo, BancoSqlite::Modo::Escrita);
    b.executar("PRAGMA journal_mode=" + modoDiario +
               "; CREATE TABLE t (x TEXT);"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
               "INSERT INTO t SELECT printf('%0200d', i) FROM n;");
    // Closed at once so that a test can alter or copy the file with no connection on it.
    b.fechar();
}

// A database copied while a write was under way: the copy holds a hot journal.
void criarDiarioQuente(const QString &arquivo)
{
    const QString origem = arquivo + ".origem";
    criarBanco(origem);
    BancoSqlite b(origem, BancoSqlite::Modo::Escrita);
    // With a cache of five pages the update cannot stay in memory, so SQLite has to write the
    // journal and changed pages to disk before any commit. The transaction is still open when the
    // copies are taken.
    b.executar("PRAGMA cache_size = 5; BEGIN; UPDATE t SET x = 'y' || x;");
    ASSERT_TRUE(QFile::copy(origem, arquivo));
    // SQLite looks for the journal under the database's own name plus "-journal", so the copy has
    // to follow the new name.
    ASSERT_TRUE(QFile::copy(origem + "-journal", arquivo + "-journal"));
}

// A database in WAL mode copied with its log while a writer was at work: a row is in the log alone.
void criarWalComLog(const QString &arquivo)
{
    const QString origem = arquivo + ".origem";
    criarBanco(origem, "WAL");
    BancoSqlite b(origem, BancoSqlite::Modo::Escrita);
    b.executar("PRAGMA wal_autocheckpoint = 0; INSERT INTO t VALUES ('do log');");
    ASSERT_TRUE(QFile::copy(origem, arquivo));
    ASSERT_TRUE(QFile::copy(origem + "-wal", arquivo + "-wal"));
}

// The files of a folder beside the databases.
QStringList aoLado(const QString &pasta)
{
    return QDir(pasta).entryList({"*-wal", "*-shm", "*-journal"}, QDir::Files);
}

// Returns the row count as text. The condition on x needs the value of each row, so the whole
// table is read and a damaged page in the middle is reached.
QString lerTudo(const QString &arquivo)
{
    BancoSqlite b(arquivo, BancoSqlite::Modo::Leitura);
    ComandoSqlite c(b, QStringLiteral("SELECT count(*) FROM t WHERE x <> ''"));
    c.proximo();
    return descreverValor(c.valor(0));
}
} // namespace

TEST(ErrosBanco, FaultsOfTheFileNameItInPortugueseWithTheEngineTextAfter)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // preparar leaves a file in the state wanted, usar runs the action that must fail. inicio
    // takes the file path in place of %1, and motor is the engine's own text.
    const struct {
        const char *caso;
        std::function<void(const QString &)> preparar;
        std::function<void(const QString &)> usar;
        QString inicio, motor;
    } casos[] = {
        {"a page in the middle overwritten",
         [](const QString &a) {
             criarBanco(a);
             QFile f(a);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // Integer division rounds down to the start of a 4096-byte block: a file of 430080
             // bytes gives 215040, then 52, then 212992. The header at the start stays intact, so
             // the file still opens as a database.
             f.seek(f.size() / 2 / 4096 * 4096);
             f.write(QByteArray(4096, '\xff'));
         },
         [](const QString &a) { lerTudo(a); }, "O arquivo de banco de dados %1 está danificado.",
         "database disk image is malformed"},
        {"not a database",
         [](const QString &a) {
             QFile f(a);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(4096, 'x'));
         },
         [](const QString &a) { lerTudo(a); }, "O arquivo %1 não é um banco de dados.",
         "file is not a database"},
        {"a full disk while the schema is written",
         [](const QString &a) {
             BancoSqlite b(a, BancoSqlite::Modo::Escrita);
             b.executar("PRAGMA max_page_count = 2");
         },
         [](const QString &a) {
             // The page limit belongs to the connection, so it has to be set again here.
             BancoSqlite b(a, BancoSqlite::Modo::Escrita);
             // Page 1 holds the schema and table um takes page 2, so the next table finds no page
             // left.
             b.executar(
                 "PRAGMA max_page_count = 2; CREATE TABLE um (x); CREATE TABLE dois (x); CREATE TABLE tres "
                 "(x); INSERT INTO um VALUES (zeroblob(9000));");
         },
         "Não há espaço em disco para gravar o banco de dados %1.", "database or disk is full"},
    };
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // A new file for each case, so the damage of one does not reach the next.
        const QString arquivo = pasta.filePath(QString("banco%1.db").arg(++n));
        c.preparar(arquivo);
        const QString m = mensagemDe([&] { c.usar(arquivo); });
        EXPECT_TRUE(m.startsWith(c.inicio.arg(arquivo))) << m.toStdString();
        EXPECT_TRUE(m.endsWith("(SQLite: " + c.motor + ")")) << m.toStdString();
        // The statement met the fault; the file is what the user must look at.
        EXPECT_FALSE(m.contains("CREATE") || m.contains("SELECT")) << m.toStdString();
    }
}

namespace
{
// The message of acao run by a user who may not write into pasta. Root writes anywhere, so as root
// it runs in a child process as the unprivileged user "nobody".
QString mensagemSemGravarEm(const QString &pasta, const std::function<void()> &acao)
{
    // Everyone may list and enter the folder but nobody may write. This also opens the private
    // temporary folder to the other user. The permissions stay like this on return, and the caller
    // has to restore them.
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                     QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    if (geteuid() != 0)
        return mensagemDe(acao);
    // The child has its own memory, so its message can only come back through the pipe.
    int tubo[2];
    if (pipe(tubo) != 0)
        return "pipe failed";
    const pid_t filho = fork();
    if (filho == 0) {
        close(tubo[0]);
        // The group is changed first, because after setuid the process no longer has the right to
        // do so.
        const QByteArray m = (setgid(65534) == 0 && setuid(65534) == 0) ? mensagemDe(acao).toUtf8()
                                                                        : QByteArray("setuid failed");
        [[maybe_unused]] const auto escritos = write(tubo[1], m.constData(), size_t(m.size()));
        // Leaves without running destructors or exit handlers, so the child neither deletes the
        // parent's temporary folder nor goes on with the tests.
        _exit(0);
    }
    // While the parent holds its own write end, read would never report the end and the loop would
    // hang.
    close(tubo[1]);
    QByteArray m;
    char bloco[512];
    for (ssize_t n; (n = read(tubo[0], bloco, sizeof bloco)) > 0;)
        m.append(bloco, n);
    close(tubo[0]);
    // Waits only after reading everything, since a child blocked on a full pipe would never
    // finish.
    waitpid(filho, nullptr, 0);
    return QString::fromUtf8(m);
}
} // namespace

TEST(ErrosBanco, AHotJournalOrAWalDatabaseInAFolderThatCannotBeWrittenIsExplained)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString diario = pasta.filePath("diario.db"), wal = pasta.filePath("wal.db"),
                  comLog = pasta.filePath("comlog.db");
    criarDiarioQuente(diario);
    criarBanco(wal, "WAL");
    criarWalComLog(comLog);
    const QString textoDiario = "O banco de dados " + diario + " tem uma gravação interrompida a desfazer";
    // The program reads only, so a hot journal stops it even where the folder could be written.
    QString m = mensagemDe([&] { lerTudo(diario); });
    EXPECT_TRUE(m.startsWith(textoDiario)) << m.toStdString();
    EXPECT_TRUE(m.contains(diario + "-journal")) << m.toStdString();
    m = mensagemSemGravarEm(pasta.path(), [&] { lerTudo(diario); });
    EXPECT_TRUE(m.startsWith(textoDiario)) << m.toStdString();
    // A WAL database whose log is not there holds all in its file, and is read even where the
    // folder cannot be written...
    const QStringList antes = aoLado(pasta.path());
    EXPECT_EQ(mensagemSemGravarEm(pasta.path(), [&] { EXPECT_EQ(lerTudo(wal), "2000"); }), "");
    // ...while one with its log beside it needs a file the folder does not let it make.
    m = mensagemSemGravarEm(pasta.path(), [&] { lerTudo(comLog); });
    EXPECT_TRUE(m.contains(comLog + '.')) << m.toStdString();
    QFile::setPermissions(pasta.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Where it may, it reads the log too; the database without one still gets nothing beside it.
    EXPECT_EQ(lerTudo(wal), "2000");
    EXPECT_EQ(aoLado(pasta.path()), antes);
    EXPECT_EQ(lerTudo(comLog), "2001");
}

// A WAL database on a full disk: without its log it is read without a byte written; with it, the
// message says that the disk is full and names the folder.
TEST(ErrosBanco, AWalDatabaseOnAFullDiskSaysTheDiskIsFull)
{
    const std::optional<QString> r = emDiscoProprio([](const QString &disco) {
        const QString wal = disco + "/wal.db", comLog = disco + "/comlog.db";
        criarBanco(wal, "WAL");
        criarWalComLog(comLog);
        encherDisco(disco);
        QString lido;
        const QString m = mensagemDe([&] { lido = lerTudo(wal); });
        return QStringList{m, lido, mensagemDe([&] { lerTudo(comLog); })}.join('\n').replace(disco, "DISCO");
    });
    if (!r)
        GTEST_SKIP() << "no mount namespace can be made here";
    const QStringList partes = r->split('\n');
    ASSERT_EQ(partes.size(), 3) << r->toStdString();
    EXPECT_EQ(partes[0].toStdString(), "");
    EXPECT_EQ(partes[1].toStdString(), "2000");
    EXPECT_TRUE(partes[2].startsWith(
        "Erro de gravação no banco de dados DISCO/comlog.db: não há espaço livre no disco da pasta DISCO."))
        << partes[2].toStdString();
}

TEST(ErrosBanco, ErrorsOfAStatementKeepTheStatement)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("b.db");
    BancoSqlite b(arquivo, BancoSqlite::Modo::Escrita);
    // The first statement is valid and the second is not; the message must still quote the script
    // from its beginning.
    const QString m = mensagemDe([&] { b.executar("CREATE TABLE x (a); CREATE TABEL y (b);"); });
    EXPECT_TRUE(m.contains("syntax error") && m.contains("CREATE TABLE x")) << m.toStdString();
    // A syntax error says nothing about the state of the file.
    EXPECT_FALSE(b.erroDoArquivo());
}

TEST(ErrosBanco, EachCommonResultCodeHasItsPortugueseMessage)
{
    // Used only as text in the messages; nothing is opened.
    const QString arquivo = "/inst/db/kiro.db";
    // Extended codes carry the basic code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 255 is 11, SQLITE_CORRUPT, with the same message. The two extended forms of
    // SQLITE_READONLY need texts of their own, so they must be recognised before the code is
    // reduced.
    const struct {
        int codigo;
        const char *inicio;
    } casos[] = {
        {SQLITE_CORRUPT, "O arquivo de banco de dados /inst/db/kiro.db está danificado."},
        {SQLITE_CORRUPT_INDEX, "O arquivo de banco de dados /inst/db/kiro.db está danificado."},
        {SQLITE_NOTADB, "O arquivo /inst/db/kiro.db não é um banco de dados."},
        {SQLITE_READONLY, "O banco de dados /inst/db/kiro.db não pode ser gravado"},
        {SQLITE_READONLY_ROLLBACK,
         "O banco de dados /inst/db/kiro.db tem uma gravação interrompida a desfazer"},
        {SQLITE_READONLY_CANTINIT, "O banco de dados /inst/db/kiro.db está no modo WAL"},
        {SQLITE_FULL, "Não há espaço em disco para gravar o banco de dados /inst/db/kiro.db."},
        {SQLITE_CANTOPEN, "Não foi possível abrir o arquivo de banco de dados /inst/db/kiro.db."},
        {SQLITE_BUSY, "O banco de dados /inst/db/kiro.db está bloqueado por outro programa."},
        {SQLITE_LOCKED, "O banco de dados /inst/db/kiro.db está bloqueado por outro programa."},
        {SQLITE_IOERR_READ, "Erro de leitura ou gravação no arquivo de banco de dados /inst/db/kiro.db."},
        {SQLITE_PERM, "Sem permissão para acessar o banco de dados /inst/db/kiro.db."},
        {SQLITE_NOMEM, "Memória insuficiente para ler o banco de dados /inst/db/kiro.db."},
    };
    for (const auto &c : casos) {
        const QString m = descreverErroSqlite(c.codigo, "engine text", arquivo);
        EXPECT_TRUE(m.startsWith(QString::fromUtf8(c.inicio))) << m.toStdString();
        EXPECT_TRUE(m.endsWith("(SQLite: engine text)")) << m.toStdString();
    }
    // Errors of a statement keep the engine's text alone.
    EXPECT_EQ(descreverErroSqlite(SQLITE_ERROR, "near \"TABEL\": syntax error", arquivo),
              "near \"TABEL\": syntax error");
}
