/*
 * Checks how the SQLite database is read through TvBdDiag and TConsulta: rows, bound values,
 * nulls, number ranges and name order, and the refusal of files that cannot serve. A test builds
 * its own installation from the schema, sets the folder with setAliasPath, calls Conectar and then
 * compares values or the error text that mensagemDe catches. Where one process is not enough, for
 * a lock held elsewhere or a reader without root's rights, the helper program ajudante_banco is
 * started as a second one.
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

#include "data/Consulta.h"
#include "data/ListasSelecao.h"
#include "data/TvBdDiag.h"
#include "support/Erros.h"
#include "tests/TestSupport.h"

namespace
{
class BancoDados : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running on a broken installation.
        ASSERT_TRUE(inst.valido());
        bd.setAliasPath(inst.pasta() + "db");
        bd.Conectar();
    }
    // Declared before bd, so the folder exists before the connection and is removed only after the
    // connection is gone. The tests count on exactly these two systems, on the NULL of system 11,
    // and on LIMITE_INFERIOR being in two tables.
    InstalacaoTeste inst{"INSERT INTO SISTEMAS VALUES (10, 'INJEÇÃO', 'S', 'N', 'd');"
                         "INSERT INTO SISTEMAS VALUES (11, 'ABS', 'S', 'N', NULL);"
                         "INSERT INTO VISUALGRAPH VALUES (1, 5, 0.5, 12);"
                         "CREATE TABLE LIMITES_INTEIROS (LIMITE_INFERIOR INTEGER);"
                         "INSERT INTO LIMITES_INTEIROS VALUES (3);"};
    TvBdDiag bd;
};
} // namespace

TEST_F(BancoDados, AStatementIsReadRowByRowWithItsBoundValues)
{
    // The bound 10 lets both systems through, and the ordering puts 10 before 11.
    TConsulta q(bd, {"select * from sistemas where codigo_sistema >= ? order by codigo_sistema", {10}});
    EXPECT_FALSE(q.NaLinha());
    EXPECT_EQ(q.Texto("nome_sistema"), ""); // before the first row every field is null
    ASSERT_TRUE(q.Proxima());
    EXPECT_EQ(q.Texto("nome_sistema"), "INJEÇÃO");
    ASSERT_TRUE(q.Proxima());
    EXPECT_EQ(q.Inteiro("CODIGO_SISTEMA"), 11);
    EXPECT_FALSE(q.Proxima());
    EXPECT_FALSE(q.NaLinha());
    EXPECT_EQ(q.Texto("nome_sistema"), "");

    // The same statement again with another value, from its first row, prepared once.
    const int preparadas = bd.Preparacoes();
    // With 11 bound one system is left; a second row would mean that the old value 10 was still in
    // force.
    q.Executar({11});
    ASSERT_TRUE(q.Proxima());
    EXPECT_EQ(q.Inteiro("codigo_sistema"), 11);
    EXPECT_FALSE(q.Proxima());
    EXPECT_EQ(bd.Preparacoes(), preparadas);
}

TEST_F(BancoDados, OnlyOneStatementIsRunAndWritesAreRefused)
{
    // The lambda below only constructs the query, so these texts have to be refused before any row
    // is asked for. The DELETE behind "SELECT 1;" must therefore never run, which the count of 2
    // further down confirms.
    const struct {
        const char *sql;
        const char *motivo;
    } casos[] = {
        {"", "não contém comando"},
        {" -- só um comentário", "não contém comando"},
        {"SELECT 1; SELECT 2", "Só um comando"},
        {"SELECT 1; DELETE FROM SISTEMAS", "Só um comando"},
    };
    for (const auto &c : casos)
        EXPECT_TRUE(mensagemDe([&] { TConsulta q(bd, {c.sql, {}}); }).contains(c.motivo)) << c.sql;
    // A trailing semicolon is no second statement.
    TConsulta contagem(bd, {"SELECT count(*) AS n FROM SISTEMAS;", {}});
    ASSERT_TRUE(contagem.Proxima());
    EXPECT_EQ(contagem.Inteiro("n"), 2);
    // The connection is read-only: a write fails when it runs, and the rows stay.
    TConsulta apagar(bd, {"DELETE FROM SISTEMAS", {}});
    EXPECT_THROW(apagar.Proxima(), ErroBanco);
    // Counted over the same connection, which also shows that a refused write leaves it usable.
    TConsulta depois(bd, {"SELECT count(*) AS n FROM SISTEMAS", {}});
    ASSERT_TRUE(depois.Proxima());
    EXPECT_EQ(depois.Inteiro("n"), 2);
}

TEST_F(BancoDados, FieldsReadByAnyCaseWithNullsAsEmptyOrZero)
{
    TConsulta q(bd, {"SELECT * FROM SISTEMAS WHERE CODIGO_SISTEMA = 11", {}});
    ASSERT_TRUE(q.Proxima());
    EXPECT_EQ(q.Inteiro("codigo_sistema"), 11);
    EXPECT_EQ(q.Texto("CODIGO_SISTEMA"), "11");
    // The same NULL reads as "", 0 or 0.0, depending on the type asked for.
    EXPECT_EQ(q.Texto("otto_ou_diesel"), "");
    EXPECT_EQ(q.Inteiro("otto_ou_diesel"), 0);
    EXPECT_DOUBLE_EQ(q.Campo("otto_ou_diesel").AsFloat(), 0.0);
    // An unknown field raises instead of passing for a null, so a misspelt name does not read as
    // an empty value.
    EXPECT_THROW(q.Campo("nao_existe"), ErroBanco);
}

TEST_F(BancoDados, DeclaredTypeOfAColumnIsReported)
{
    TConsulta q(bd, {"SELECT * FROM VISUALGRAPH", {}});
    ASSERT_TRUE(q.Proxima());
    EXPECT_EQ(q.TipoDeclarado("LIMITE_INFERIOR"), TTipoCampo::Flutuante);
    EXPECT_DOUBLE_EQ(q.Campo("LIMITE_INFERIOR").AsFloat(), 0.5);
    // Same column name as in VISUALGRAPH but declared INTEGER: the type has to come from the table
    // queried, not from the name.
    TConsulta inteiros(bd, {"SELECT * FROM LIMITES_INTEIROS", {}});
    ASSERT_TRUE(inteiros.Proxima());
    EXPECT_EQ(inteiros.TipoDeclarado("limite_inferior"), TTipoCampo::Inteiro);
    // An expression has no declared type: its value tells.
    TConsulta expressao(bd, {"SELECT 2 * 3 AS seis", {}});
    ASSERT_TRUE(expressao.Proxima());
    EXPECT_EQ(expressao.TipoDeclarado("seis"), TTipoCampo::Inteiro);
}

TEST_F(BancoDados, EngineErrorsCarryTheEngineMessageAndTheConnectionGoesOn)
{
    // A missing column keeps SQLite's own words, unlike a missing table, which gets a Portuguese
    // message.
    const QString m = mensagemDe([&] {
        TConsulta q(bd, {"SELECT * FROM SISTEMAS ORDER BY COLUNA_AUSENTE", {}});
    });
    EXPECT_TRUE(m.contains("no such column")) << m.toStdString();
    TConsulta q(bd, {"SELECT * FROM SISTEMAS", {}});
    EXPECT_TRUE(q.Proxima());
}

TEST(BancoDadosOrdem, NamesOrderWithoutRegardToCaseOrAccents)
{
    // Plain byte order would give Beta, Zeta, alfa, eco, Élan, with capitals first and the
    // accented letter last. Taken as "elan", Élan falls after eco because c comes before l.
    InstalacaoTeste inst("INSERT INTO MONTADORAS (CODIGO_MONTADORA, NOME_MONTADORA) VALUES "
                         "(1, 'Zeta'), (2, 'Élan'), (3, 'alfa'), (4, 'Beta'), (5, 'eco');");
    TvBdDiag bd;
    bd.setAliasPath(inst.pasta() + "db");
    bd.Conectar();
    // The statement names no collation, so the order has to come from the schema or the
    // connection.
    TConsulta q(bd, {"SELECT * FROM MONTADORAS ORDER BY NOME_MONTADORA", {}});
    QStringList nomes;
    while (q.Proxima())
        nomes << q.Texto("NOME_MONTADORA");
    EXPECT_EQ(nomes, QStringList({"alfa", "Beta", "eco", "Élan", "Zeta"}));
}

TEST_F(BancoDados, CloseEndsTheConnection)
{
    bd.close();
    EXPECT_FALSE(bd.Conectado());
    EXPECT_THROW(TConsulta(bd, {"SELECT 1", {}}), ErroBanco);
}

TEST(BancoDadosConexao, MissingOrDamagedFileFailsWithTheEngineMessage)
{
    InstalacaoTeste inst;
    TvBdDiag bd;
    // No such folder was made, so there is no database to open. The same object connects again
    // below, so a failed attempt must leave it able to take another path.
    bd.setAliasPath(inst.pasta() + "sem_banco");
    EXPECT_THROW(bd.Conectar(), ErroBanco);
    EXPECT_FALSE(bd.Conectado());

    QFile f(inst.banco());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // These bytes lack the signature with which an SQLite file begins.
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
    // The message repeats the table as the statement spells it, small letters included, and not
    // its alias m.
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
        EXPECT_EQ(mensagemDe([&] {
                      // Construction and first row are both inside, so the test does not depend on
                      // which of them raises the error.
                      TConsulta q(bd, {caso.sql, {}});
                      q.Proxima();
                  }),
                  caso.mensagem);
    }
}

TEST(BancoDadosInteiros, WholeNumbersAreReadWholeOrRefusedNamingTheField)
{
    // The column valor has no declared type, so SQLite keeps each value as it was given: '
    // 4294967313 ' stays text with its spaces and 3e9 stays a real.
    InstalacaoTeste inst("CREATE TABLE NUMEROS (nome TEXT, valor);"
                         "INSERT INTO NUMEROS VALUES ('max32', 2147483647), ('min32', -2147483648),"
                         "('acima32', 4294967313), ('abaixo32', -2147483649), ('texto', ' 4294967313 '),"
                         "('real', 3e9), ('arredonda', 2.6), ('acima64', '99999999999999999999'),"
                         "('realenorme', 1e30), ('palavra', 'doze');");
    TvBdDiag bd;
    bd.setAliasPath(inst.pasta() + "db");
    bd.Conectar();
    // Marks a case with no 64-bit reading; no case has this lowest number as its true value.
    constexpr qint64 nao = std::numeric_limits<qint64>::min(); // does not fit 64 bits either
    // The cases sit on both sides of the 32-bit limits. A real is rounded, not cut, so 2.6 gives
    // 3, and spaces around a number in text are ignored.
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
        // The alias differs from the column's real name, and it is the alias that the error
        // messages must carry.
        TConsulta q(bd, {"SELECT valor AS id_grupo_ee FROM NUMEROS WHERE nome = ?", {QString(caso.nome)}});
        ASSERT_TRUE(q.Proxima());
        const TCampo campo = q.Campo("id_grupo_ee");
        if (caso.cabe32) {
            EXPECT_EQ(campo.AsInteger(), caso.valor);
        } else {
            const QString m = mensagemDe([&] { campo.AsInteger(); });
            EXPECT_TRUE(m.contains("id_grupo_ee") && m.contains("não cabe")) << m.toStdString();
        }
        // Refused as 32 bits does not mean refused as 64: 3e9 fails in AsInteger but AsLargeInt
        // gives 3000000000.
        if (caso.valor != nao) {
            EXPECT_EQ(campo.AsLargeInt(), caso.valor);
        } else {
            const QString m = mensagemDe([&] { campo.AsLargeInt(); });
            EXPECT_TRUE(m.contains("id_grupo_ee") && m.contains("64 bits")) << m.toStdString();
        }
    }
    // A text that is no number raises, quoting the text, where a NULL would read as 0.
    TConsulta q(bd, {"SELECT valor AS quantidade FROM NUMEROS WHERE nome = 'palavra'", {}});
    ASSERT_TRUE(q.Proxima());
    const QString m = mensagemDe([&] { q.Inteiro("quantidade"); });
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
    // 4294967313 is 4294967296 + 17, which is why its low 32 bits alone say 17. Reading the list
    // has to raise with the whole number in the message, not return a system carrying another
    // group.
    const QString m = mensagemDe([&] { ListasSelecao::LerSistemas(bd, 1, "Voltar"); });
    EXPECT_TRUE(m.contains("id_grupo_ee") && m.contains("4294967313")) << m.toStdString();
}

TEST(BancoDadosConexao, BadFilesAreRefusedWithTheirReason)
{
    // Makes a step that resizes the database file; a negative size stands for half its present
    // length. The 60 used below ends inside SQLite's header of 100 bytes.
    const auto cortar = [](qint64 tamanho) {
        return [tamanho](const InstalacaoTeste &inst) {
            QFile f(inst.banco());
            ASSERT_TRUE(f.resize(tamanho < 0 ? f.size() / 2 : tamanho));
        };
    };
    // To SQLite an empty file is a valid database without tables, so it is refused for the same
    // reason as the foreign one and not as damaged.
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
             // A pipe has to be recognised by its type: an ordinary open for reading would wait
             // until some writer came.
             ASSERT_EQ(mkfifo(i.banco().toLocal8Bit().constData(), 0644), 0);
         },
         "não é um arquivo comum"},
        {"empty", cortar(0), "nenhuma das tabelas"},
        {"cut inside its header", cortar(60), "malformed"},
        {"truncated", cortar(-1), "malformed"},
        {"a foreign database",
         [](const InstalacaoTeste &i) {
             QFile::remove(i.banco());
             // Run on the path just removed, so the new file holds clientes and none of the
             // schema's tables.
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
        EXPECT_TRUE(m.contains(caso.motivo)) << m.toStdString();
        // Every refusal names the full path of the file besides its reason.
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
    // Lacking some tables does not stop the connection, lacking all of them does. The failure
    // comes later, when a statement needs one of the missing tables.
    EXPECT_EQ(bd.TabelasAusentes(), QStringList({"MODELOS", "SINTOMAS"}));
    EXPECT_EQ(mensagemDe([&] { ListasSelecao::LerModelos(bd, 10, "Voltar"); }),
              "A tabela MODELOS não existe no banco de dados.");
    // The query that failed serves the next statement.
    EXPECT_TRUE(ListasSelecao::LerSistemaDiesel(bd, 10));
}

TEST(BancoDadosConexao, ALockHeldByAnotherProgramIsWaitedFor)
{
    InstalacaoTeste inst("INSERT INTO SISTEMAS VALUES (10, 'INJEÇÃO', 'S', 'N', 'D');");
    QProcess outro;
    outro.start(KIRO_AJUDANTE_BANCO, {"bloquear", inst.banco()});
    ASSERT_TRUE(outro.waitForReadyRead(30000)) << outro.readAllStandardError().toStdString();
    // The helper prints this only after BEGIN EXCLUSIVE has succeeded, so from here on the lock is
    // held.
    ASSERT_EQ(outro.readLine().trimmed(), "bloqueado");

    TvBdDiag bd;
    bd.setAliasPath(inst.pasta() + "db");
    // Held past the wait: refused in Portuguese, and nothing stays connected.
    bd.setEsperaBloqueio(50);
    // Cannot succeed by luck: the helper keeps the lock until it reads a line, and none has been
    // sent yet.
    const QString m = mensagemDe([&] { bd.Conectar(); });
    EXPECT_TRUE(m.startsWith("O banco de dados " + inst.banco() + " está bloqueado por outro programa."))
        << m.toStdString();
    EXPECT_FALSE(bd.Conectado());

    // Let go while the start waits: the start goes on.
    bd.setEsperaBloqueio(kEsperaBloqueioPadraoMs);
    // After reading the line the helper sleeps 300 ms before its COMMIT, which gives Conectar time
    // to meet the lock and wait.
    outro.write("solte\n");
    // Sends the line now; QProcess buffers writes, and no event loop runs here to pass them on
    // during Conectar.
    outro.waitForBytesWritten();
    EXPECT_EQ(mensagemDe([&] { bd.Conectar(); }), "");
    EXPECT_TRUE(bd.Conectado());
    EXPECT_TRUE(ListasSelecao::LerSistemaDiesel(bd, 10));
    ASSERT_TRUE(outro.waitForFinished(30000));
    // Code 0 means that the helper's COMMIT went through; a database error would have given 1.
    EXPECT_EQ(outro.exitCode(), 0) << outro.readAllStandardOutput().toStdString();
}

TEST(BancoDadosConexao, AnUnreadableFileIsRefused)
{
    InstalacaoTeste inst;
    // Takes away every permission, the owner's included.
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
    // QTemporaryDir makes its folder for the owner alone. Others are let through it and through
    // db, so that the file's own permissions are what stops the second process.
    ASSERT_TRUE(QFile::setPermissions(inst.pasta(), aberta));
    ASSERT_TRUE(QFile::setPermissions(inst.pasta() + "db", aberta));
    QProcess p;
    // Runs in the child before the helper starts. The user is changed last, because after setuid
    // the process could no longer change its groups. Code 3 cannot be mistaken for the helper's
    // own, which are 0, 1 and 2.
    p.setChildProcessModifier([] {
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
    });
    p.start(KIRO_AJUDANTE_BANCO, {"conectar", inst.pasta() + "db"});
    ASSERT_TRUE(p.waitForFinished(30000));
    if (p.exitCode() == 3 || p.exitStatus() != QProcess::NormalExit)
        GTEST_SKIP() << "running as root, and no ordinary user (65534) to try the start as";
    const QString m = QString::fromUtf8(p.readAllStandardOutput());
    // Code 1 is the helper's answer to a caught ErroKiro, whose message it has printed in UTF-8.
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(m.contains("Sem permissão para ler")) << m.toStdString();
}

TEST_F(BancoDados, ATextBeginningWithAByteOrderMarkReadsWhole)
{
    // 65279 is U+FEFF. A conversion that took a leading mark for a sign of the encoding would drop
    // it, giving 5 characters instead of 6 for t and 1 instead of 2 for duas.
    TConsulta q(bd, {"SELECT char(65279) || 'Falta' AS t, char(65279, 65279) AS duas", {}});
    ASSERT_TRUE(q.Proxima());
    EXPECT_EQ(q.Texto("t"), QChar(0xFEFF) + QString("Falta"));
    EXPECT_EQ(q.Texto("duas").size(), 2);
}
