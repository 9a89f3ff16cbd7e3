/*
 * Tests the database module on small SQLite files: how statements run, how fields convert, how
 * errors read and which files a connection accepts. Tests on the BancoDados fixture get a
 * connected installation with a few rows; the others build their own because they need different
 * rows, a damaged file or control over the connection. ExecutaSql runs a statement on one of the
 * query objects of TvBdDiag, leaving it open with a result or closed. Two tests use a helper
 * process, one to hold a lock and one to connect without root's rights.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "data/ListasSelecao.h"
#include "data/TvBdDiag.h"
#include "support/Erros.h"
#include "tests/TestSupport.h"

namespace
{
// googletest makes a new fixture object for each test, so nothing written by one reaches the next.
// The installation is declared before the connection and is therefore destroyed after it, when the
// database is no longer in use.
class BancoDados : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(inst.valido());
        bd.setAliasPath(inst.pasta() + "db");
        bd.Conectar();
    }
    // System 11 has NULL in its last column for the tests of empty fields, and system 10 has an
    // accented name to check that text survives the trip.
    InstalacaoTeste inst{"INSERT INTO SISTEMAS VALUES (10, 'INJEÇÃO', 'S', 'N', 'd');"
                         "INSERT INTO SISTEMAS VALUES (11, 'ABS', 'S', 'N', NULL);"
                         "INSERT INTO VISUALGRAPH VALUES (1, 5, 0.5, 12);"
                         "CREATE TABLE LIMITES_INTEIROS (LIMITE_INFERIOR INTEGER);"
                         "INSERT INTO LIMITES_INTEIROS VALUES (3);"};
    TvBdDiag bd;
};
} // namespace

TEST_F(BancoDados, SelectIsRecognisedOnAnUpperCasedCopy)
{
    ExecutaSql(&bd.ibqAux, "select * from sistemas order by codigo_sistema");
    EXPECT_TRUE(bd.ibqAux.Active());
    EXPECT_EQ(bd.ibqAux.RecordCount(), 2);
    // The literal comes back in lower case, which shows that the upper-cased text serves for
    // recognition only and is not what runs.
    ExecutaSql(&bd.ibqAux2, "SELECT 'no select here' AS t");
    EXPECT_TRUE(bd.ibqAux2.Active());
    EXPECT_EQ(bd.ibqAux2.FieldByName("T").AsString(), "no select here");

    // A statement that is not a query, with select only inside a literal, is opened: it runs
    // and leaves an open, empty result. The same statement without the word is executed.
    // Temporary tables are writable on the read-only connection.
    ExecutaSql(&bd.qry, "CREATE TEMP TABLE notas (texto TEXT DEFAULT 'select')");
    EXPECT_TRUE(bd.qry.Active());
    EXPECT_TRUE(bd.qry.Eof());
    EXPECT_EQ(bd.qry.RecordCount(), 0);
    ExecutaSql(&bd.qry, "INSERT INTO notas DEFAULT VALUES");
    EXPECT_FALSE(bd.qry.Active());
    // The row read back proves that both statements before it took effect: the table was created
    // and the insert stored the column's default.
    ExecutaSql(&bd.qry, "SELECT texto FROM notas");
    EXPECT_EQ(bd.qry.FieldByName("texto").AsString(), "select");
}

TEST_F(BancoDados, NonQueryIsExecutedAndWritesAreRefused)
{
    // The connection is read-only: a statement without SELECT runs without a result and fails.
    EXPECT_THROW(ExecutaSql(&bd.ibqAux, "DELETE FROM SISTEMAS"), ErroBanco);
    EXPECT_FALSE(bd.ibqAux.Active());
    // Counting 2 shows that the refused DELETE removed nothing, and that the same query object
    // works again after an error.
    ExecutaSql(&bd.ibqAux, "SELECT count(*) AS n FROM SISTEMAS");
    EXPECT_EQ(bd.ibqAux.FieldByName("n").AsInteger(), 2);
}

TEST_F(BancoDados, ANewStatementReplacesAnOpenResult)
{
    ExecutaSql(&bd.ibqAux, "SELECT * FROM SISTEMAS");
    // Moves to the second row on purpose. The next result has one row, so a position carried over
    // from here would already be past its end and Eof() would be true.
    bd.ibqAux.Next();
    ExecutaSql(&bd.ibqAux, "SELECT * FROM SISTEMAS WHERE CODIGO_SISTEMA = 10");
    EXPECT_EQ(bd.ibqAux.RecordCount(), 1);
    EXPECT_FALSE(bd.ibqAux.Eof());
    EXPECT_EQ(bd.ibqAux.FieldByName("nome_sistema").AsString(), "INJEÇÃO");
}

TEST_F(BancoDados, EmptyResultIsAtEndAtOnce)
{
    ExecutaSql(&bd.ibqAux, "SELECT * FROM SISTEMAS WHERE CODIGO_SISTEMA = 999");
    EXPECT_TRUE(bd.ibqAux.Eof());
    EXPECT_TRUE(bd.ibqAux.IsEmpty());
    EXPECT_EQ(bd.ibqAux.RecordCount(), 0);
    // A field of a result without rows reads as empty text and does not raise an error, since the
    // column itself exists.
    EXPECT_EQ(bd.ibqAux.FieldByName("OTTO_OU_DIESEL").AsString(), "");
}

TEST_F(BancoDados, FieldsReadByAnyCaseWithNullsAsEmptyOrZero)
{
    ExecutaSql(&bd.ibqAux, "SELECT * FROM SISTEMAS WHERE CODIGO_SISTEMA = 11");
    EXPECT_EQ(bd.ibqAux.FieldByName("codigo_sistema").AsInteger(), 11);
    EXPECT_EQ(bd.ibqAux.FieldByName("CODIGO_SISTEMA").AsString(), "11");
    EXPECT_EQ(bd.ibqAux.FieldByName("otto_ou_diesel").AsString(), "");
    // NULL reads as 0 here, so a caller cannot tell it from a stored zero by the value alone. An
    // unknown column name is different: it raises ErroBanco.
    EXPECT_EQ(bd.ibqAux.FieldByName("otto_ou_diesel").AsInteger(), 0);
    EXPECT_DOUBLE_EQ(bd.ibqAux.FieldByName("otto_ou_diesel").AsFloat(), 0.0);
    EXPECT_THROW(bd.ibqAux.FieldByName("nao_existe"), ErroBanco);
}

TEST_F(BancoDados, DeclaredTypeOfAColumnIsReported)
{
    ExecutaSql(&bd.ibqAux, "SELECT * FROM VISUALGRAPH");
    // LIMITE_INFERIOR exists in two tables, declared with a fraction here and as INTEGER in
    // LIMITES_INTEIROS. The answers differ, so the type comes from the table behind the result and
    // not from the column's name.
    EXPECT_EQ(bd.ibqAux.TipoDeclarado("LIMITE_INFERIOR"), TTipoCampo::Flutuante);
    EXPECT_DOUBLE_EQ(bd.ibqAux.FieldByName("LIMITE_INFERIOR").AsFloat(), 0.5);
    ExecutaSql(&bd.ibqAux2, "SELECT * FROM LIMITES_INTEIROS");
    EXPECT_EQ(bd.ibqAux2.TipoDeclarado("limite_inferior"), TTipoCampo::Inteiro);
}

TEST_F(BancoDados, EngineErrorsCarryTheEngineMessageAndLeaveNoResult)
{
    try {
        ExecutaSql(&bd.ibqAux, "SELECT * FROM SISTEMAS ORDER BY COLUNA_AUSENTE");
        FAIL() << "no error";
    } catch (const ErroBanco &e) {
        EXPECT_TRUE(e.mensagem().contains("no such column")) << e.mensagem().toStdString();
    }
    // After a failed statement the query is closed, so no code can read rows from it by mistake.
    EXPECT_FALSE(bd.ibqAux.Active());
    ExecutaSql(&bd.ibqAux, "SELECT * FROM SISTEMAS"); // the query still works
    EXPECT_EQ(bd.ibqAux.RecordCount(), 2);
}

TEST_F(BancoDados, MissingQueryRaisesTheAccessError)
{
    try {
        // A null query is refused with ErroAcesso and a fixed text, before the SQL matters.
        ExecutaSql(nullptr, "SELECT 1");
        FAIL() << "no error";
    } catch (const ErroAcesso &e) {
        EXPECT_EQ(e.mensagem(), "Falha ao acessar TIBQuery");
    }
}

TEST_F(BancoDados, TabelaExisteAsksTheCatalogue)
{
    EXPECT_TRUE(bd.TabelaExiste("SISTEMAS"));
    EXPECT_TRUE(bd.TabelaExiste("sistemas"));
    EXPECT_FALSE(bd.TabelaExiste("TABELA_AUSENTE"));
    // If the name were pasted into the catalogue statement, its OR '1'='1' would match every row
    // and the answer would be true. False shows that the whole text is compared as one name.
    EXPECT_FALSE(bd.TabelaExiste("SISTEMAS' OR '1'='1"));
}

TEST(BancoDadosOrdem, NamesOrderWithoutRegardToCaseOrAccents)
{
    // Plain byte order would give Beta, Zeta, alfa, eco, Élan. With case and accents ignored, É
    // sorts as e, and eco still precedes Élan because c comes before l.
    InstalacaoTeste inst("INSERT INTO MONTADORAS (CODIGO_MONTADORA, NOME_MONTADORA) VALUES "
                         "(1, 'Zeta'), (2, 'Élan'), (3, 'alfa'), (4, 'Beta'), (5, 'eco');");
    TvBdDiag bd;
    bd.setAliasPath(inst.pasta() + "db");
    bd.Conectar();
    ExecutaSql(&bd.ibqAux, "SELECT * FROM MONTADORAS ORDER BY NOME_MONTADORA");
    QStringList nomes;
    for (; !bd.ibqAux.Eof(); bd.ibqAux.Next())
        nomes << bd.ibqAux.FieldByName("NOME_MONTADORA").AsString();
    EXPECT_EQ(nomes, QStringList({"alfa", "Beta", "eco", "Élan", "Zeta"}));
}

TEST_F(BancoDados, DirectUseBuildsTheStatementLineByLine)
{
    TQuery &q = bd.nxQry;
    // AdicionarSQL appends, so the text is emptied first. The two lines must also stay separated:
    // joined directly they would read "nome_sistemafrom".
    q.LimparSQL();
    q.AdicionarSQL("select nome_sistema");
    q.AdicionarSQL("from sistemas where codigo_sistema = 10");
    q.setActive(true);
    EXPECT_EQ(q.FieldByName("NOME_SISTEMA").AsString(), "INJEÇÃO");
    q.setActive(false);
    EXPECT_FALSE(q.Active());
}

TEST_F(BancoDados, CloseEndsTheConnection)
{
    ExecutaSql(&bd.ibqAux, "SELECT * FROM SISTEMAS");
    bd.close();
    EXPECT_FALSE(bd.Conectado());
    EXPECT_FALSE(bd.ibqAux.Active());
    // Even a statement that reads no table is refused once the connection is closed.
    EXPECT_THROW(ExecutaSql(&bd.ibqAux, "SELECT 1"), ErroBanco);
}

TEST(BancoDadosConexao, MissingOrDamagedFileFailsWithTheEngineMessage)
{
    InstalacaoTeste inst;
    TvBdDiag bd;
    // The same object is used for both failures, so a failed Conectar must leave it ready for
    // another path.
    bd.setAliasPath(inst.pasta() + "sem_banco");
    EXPECT_THROW(bd.Conectar(), ErroBanco);
    EXPECT_FALSE(bd.Conectado());

    QFile f(inst.banco());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // These bytes lack the header that SQLite looks for, so the engine itself answers that the
    // file is not a database.
    f.write(QByteArray(4096, 'x'));
    f.close();
    bd.setAliasPath(inst.pasta() + "db");
    try {
        bd.Conectar();
        FAIL() << "a damaged file connected";
    } catch (const ErroBanco &e) {
        EXPECT_TRUE(e.mensagem().contains("not a database")) << e.mensagem().toStdString();
    }
}

TEST_F(BancoDados, AMissingTableIsNamedInPortuguese)
{
    const struct {
        const char *sql;
        QString mensagem;
    } casos[] = {
        {"SELECT * FROM TABELA_AUSENTE", "A tabela TABELA_AUSENTE não existe no banco de dados."},
        {"select s.* from sistemas s inner join modelos_velhos m on (m.codigo_sistema = s.codigo_sistema)",
         "A tabela modelos_velhos não existe no banco de dados."},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.sql);
        // The table is named as the statement spells it, upper case in the first case and lower
        // case in the second. The second also shows that the missing table is found in a join,
        // where the first table exists.
        EXPECT_EQ(mensagemDe([&] { ExecutaSql(&bd.ibqAux, caso.sql); }), caso.mensagem);
        EXPECT_FALSE(bd.ibqAux.Active());
    }
}

TEST(BancoDadosInteiros, WholeNumbersAreReadWholeOrRefusedNamingTheField)
{
    // The column valor has no declared type, so SQLite keeps each value in the form it was given:
    // quoted numbers stay text and 3e9 stays a real. That way every kind of conversion is
    // exercised.
    InstalacaoTeste inst("CREATE TABLE NUMEROS (nome TEXT, valor);"
                         "INSERT INTO NUMEROS VALUES ('max32', 2147483647), ('min32', -2147483648),"
                         "('acima32', 4294967313), ('abaixo32', -2147483649), ('texto', ' 4294967313 '),"
                         "('real', 3e9), ('arredonda', 2.6), ('acima64', '99999999999999999999'),"
                         "('realenorme', 1e30), ('palavra', 'doze');");
    TvBdDiag bd;
    bd.setAliasPath(inst.pasta() + "db");
    bd.Conectar();
    constexpr qint64 nao = std::numeric_limits<qint64>::min(); // does not fit 64 bits either
    const struct {
        const char *nome;
        qint64 valor; // as 64 bits
        bool cabe32;
    } casos[] = {
        {"max32", 2147483647, true},      {"min32", -2147483648LL, true},
        {"acima32", 4294967313LL, false}, {"abaixo32", -2147483649LL, false},
        {"texto", 4294967313LL, false},   {"real", 3000000000LL, false},
        {"arredonda", 3, true},           {"acima64", nao, false},
        {"realenorme", nao, false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The value is read under the alias id_grupo_ee, and the error has to name that alias, the
        // only name the reader of the result knows.
        ExecutaSql(&bd.ibqAux,
                   QString("SELECT valor AS id_grupo_ee FROM NUMEROS WHERE nome = '%1'").arg(caso.nome));
        const TCampo campo = bd.ibqAux.FieldByName("id_grupo_ee");
        // 4294967313 is 2^32 + 17, so it passes 32 bits but fits 64, as does 3e9. 2.6 rounds to 3.
        // Twenty nines exceed the 64-bit limit of about 9.22e18, so both readings refuse them.
        if (caso.cabe32) {
            EXPECT_EQ(campo.AsInteger(), caso.valor);
        } else {
            const QString m = mensagemDe([&] { campo.AsInteger(); });
            EXPECT_TRUE(m.contains("id_grupo_ee") && m.contains("não cabe")) << m.toStdString();
        }
        if (caso.valor != nao) {
            EXPECT_EQ(campo.AsLargeInt(), caso.valor);
        } else {
            const QString m = mensagemDe([&] { campo.AsLargeInt(); });
            EXPECT_TRUE(m.contains("id_grupo_ee") && m.contains("64 bits")) << m.toStdString();
        }
    }
    ExecutaSql(&bd.ibqAux, "SELECT valor AS quantidade FROM NUMEROS WHERE nome = 'palavra'");
    const QString m = mensagemDe([&] { bd.ibqAux.FieldByName("quantidade").AsInteger(); });
    // Text that is no number raises an error giving both the field and the text, instead of
    // reading as 0. Spaces around a number are accepted, as the 'texto' row above shows.
    EXPECT_TRUE(m.contains("quantidade") && m.contains("doze")) << m.toStdString();
}

TEST(BancoDadosInteiros, AGroupBeyond32BitsNeverOpensAnotherGroup)
{
    // 4294967313 wrapped to 17 and enabled the wiring diagrams of group 17.
    InstalacaoTeste inst("INSERT INTO SISTEMAS VALUES (10, 'INJEÇÃO', 'S', 'N', NULL);"
                         "INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, id_grupo_ee) "
                         "VALUES (1, 10, 4294967313);");
    TvBdDiag bd;
    bd.setAliasPath(inst.pasta() + "db");
    bd.Conectar();
    // The error comes while the list is being read, and it shows the full value, so no entry can
    // carry the shortened group.
    const QString m = mensagemDe([&] { ListasSelecao::LerSistemas(bd.ibqAux, 1, "Voltar"); });
    EXPECT_TRUE(m.contains("id_grupo_ee") && m.contains("4294967313")) << m.toStdString();
}

TEST(BancoDadosConexao, BadFilesAreRefusedWithTheirReason)
{
    // Builds a preparation step that resizes the database file. A negative size stands for half
    // the present one: cortar(-1) on a file of 40960 bytes leaves 20480.
    const auto cortar = [](qint64 tamanho) {
        return [tamanho](const InstalacaoTeste &inst) {
            QFile f(inst.banco());
            ASSERT_TRUE(f.resize(tamanho < 0 ? f.size() / 2 : tamanho));
        };
    };
    const struct {
        const char *oQue;
        std::function<void(const InstalacaoTeste &)> preparar;
        const char *motivo;
    } casos[] = {
        {"missing", [](const InstalacaoTeste &i) { QFile::remove(i.banco()); }, "não existe"},
        {"a folder",
         [](const InstalacaoTeste &i) {
             QFile::remove(i.banco());
             QDir().mkpath(i.banco());
         },
         "é uma pasta"},
        {"a named pipe",
         [](const InstalacaoTeste &i) {
             QFile::remove(i.banco());
             // Opening a pipe to read can block until something writes to it, so this case also
             // needs a refusal that does not wait for data.
             ASSERT_EQ(mkfifo(i.banco().toLocal8Bit().constData(), 0644), 0);
         },
         "não é um arquivo comum"},
        {"empty", cortar(0), "nenhuma das tabelas"},
        {"cut inside its header", cortar(60), "malformed"},
        {"truncated", cortar(-1), "malformed"},
        {"a foreign database",
         [](const InstalacaoTeste &i) {
             QFile::remove(i.banco());
             i.executar("CREATE TABLE clientes (id INTEGER, nome TEXT);");
         },
         "nenhuma das tabelas"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.oQue);
        InstalacaoTeste inst;
        caso.preparar(inst);
        TvBdDiag bd;
        bd.setAliasPath(inst.pasta() + "db");
        const QString m = mensagemDe([&] { bd.Conectar(); });
        // Cutting at 60 bytes falls inside SQLite's 100-byte header, while a file of zero bytes
        // opens as a valid database without tables. That is why the two get different reasons.
        EXPECT_TRUE(m.contains(caso.motivo)) << m.toStdString();
        // The path must be in the message too, so the user knows which file is meant.
        EXPECT_TRUE(m.contains(inst.banco())) << m.toStdString();
        EXPECT_FALSE(bd.Conectado());
    }
}

TEST(BancoDadosConexao, ADatabaseLackingSomeTablesConnectsAndNamesThem)
{
    InstalacaoTeste inst("INSERT INTO SISTEMAS VALUES (10, 'INJEÇÃO', 'S', 'N', 'D');"
                         "DROP TABLE MODELOS; DROP TABLE SINTOMAS;");
    TvBdDiag bd;
    bd.setAliasPath(inst.pasta() + "db");
    bd.Conectar();
    // Missing tables do not prevent the connection as long as some expected ones are present; they
    // are listed here and reported again when a statement needs them.
    EXPECT_EQ(bd.TabelasAusentes(), QStringList({"MODELOS", "SINTOMAS"}));
    EXPECT_EQ(mensagemDe([&] { ListasSelecao::LerModelos(bd.ibqAux, 10, "Voltar"); }),
              "A tabela MODELOS não existe no banco de dados.");
    // The query that failed serves the next statement.
    EXPECT_TRUE(ListasSelecao::LerSistemaDiesel(bd.ibqAux, 10));
}

TEST(BancoDadosConexao, ALockHeldByAnotherProgramIsWaitedFor)
{
    InstalacaoTeste inst("INSERT INTO SISTEMAS VALUES (10, 'INJEÇÃO', 'S', 'N', 'D');");
    QProcess outro;
    outro.start(KIRO_AJUDANTE_BANCO, {"bloquear", inst.banco()});
    // The helper prints its line after taking the lock, so the lock is certain to be held before
    // the first Conectar.
    ASSERT_TRUE(outro.waitForReadyRead(30000)) << outro.readAllStandardError().toStdString();
    ASSERT_EQ(outro.readLine().trimmed(), "bloqueado");

    TvBdDiag bd;
    bd.setAliasPath(inst.pasta() + "db");
    // Held past the wait: refused in Portuguese, and nothing stays connected.
    bd.setEsperaBloqueio(50);
    // The helper keeps the lock until it receives a line, so a wait of 50 ms is bound to run out.
    const QString m = mensagemDe([&] { bd.Conectar(); });
    EXPECT_TRUE(m.startsWith("O banco de dados " + inst.banco() + " está bloqueado por outro programa."))
        << m.toStdString();
    EXPECT_FALSE(bd.Conectado());

    // Let go while the start waits: the start goes on.
    bd.setEsperaBloqueio(kEsperaBloqueioPadraoMs);
    // The helper commits about 300 ms after this line, so the next Conectar meets the lock and
    // succeeds by waiting for it.
    outro.write("solte\n");
    outro.waitForBytesWritten();
    EXPECT_EQ(mensagemDe([&] { bd.Conectar(); }), "");
    EXPECT_TRUE(bd.Conectado());
    EXPECT_TRUE(ListasSelecao::LerSistemaDiesel(bd.ibqAux, 10));
    ASSERT_TRUE(outro.waitForFinished(30000));
    EXPECT_EQ(outro.exitCode(), 0) << outro.readAllStandardOutput().toStdString();
}

TEST(BancoDadosConexao, AnUnreadableFileIsRefused)
{
    InstalacaoTeste inst;
    // Takes away every permission, the owner's included; an ordinary user is then tested directly
    // in this process.
    ASSERT_TRUE(QFile::setPermissions(inst.banco(), QFileDevice::Permissions()));
    if (geteuid() != 0) {
        TvBdDiag bd;
        bd.setAliasPath(inst.pasta() + "db");
        const QString m = mensagemDe([&] { bd.Conectar(); });
        EXPECT_TRUE(m.contains("Sem permissão para ler")) << m.toStdString();
        return;
    }
    // Root reads every file: the start is tried by an ordinary user in a second process.
    const auto aberta = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadOther | QFileDevice::ExeOther;
    // A temporary folder is open to its owner only. Others need to pass through both folders, or
    // the helper would fail before reaching the file whose permissions are under test.
    ASSERT_TRUE(QFile::setPermissions(inst.pasta(), aberta));
    ASSERT_TRUE(QFile::setPermissions(inst.pasta() + "db", aberta));
    QProcess p;
    p.setChildProcessModifier([] {
        // The user changes last, because after giving up root the process could no longer change
        // its groups. Exit code 3 is not one the helper uses, so it marks a failed change of user.
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
    });
    p.start(KIRO_AJUDANTE_BANCO, {"conectar", inst.pasta() + "db"});
    ASSERT_TRUE(p.waitForFinished(30000));
    if (p.exitCode() == 3 || p.exitStatus() != QProcess::NormalExit)
        GTEST_SKIP() << "running as root, and no ordinary user (65534) to try the start as";
    const QString m = QString::fromUtf8(p.readAllStandardOutput());
    // The helper returns 1 when it catches an ErroKiro and prints the message, which is read here
    // from its output.
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(m.contains("Sem permissão para ler")) << m.toStdString();
}

TEST_F(BancoDados, ATextBeginningWithAByteOrderMarkReadsWhole)
{
    ExecutaSql(&bd.ibqAux, "SELECT char(65279) || 'Falta' AS t, char(65279, 65279) AS duas");
    // 65279 is U+FEFF, which a text decoder may drop at the start. The mark must survive, giving 6
    // characters for the first field and 2 for the second.
    EXPECT_EQ(bd.ibqAux.FieldByName("t").AsString(), QChar(0xFEFF) + QString("Falta"));
    EXPECT_EQ(bd.ibqAux.FieldByName("duas").AsString().size(), 2);
}
