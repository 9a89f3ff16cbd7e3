#include <QFile>
#include <gtest/gtest.h>

#include "data/TvBdDiag.h"
#include "support/Erros.h"
#include "tests/TestSupport.h"

namespace {
class BancoDados : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(inst.valido());
        bd.setAliasPath(inst.pasta() + "db");
        bd.Conectar();
    }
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
    // Lower case, and SELECT only inside a literal of a statement that is not a query.
    ExecutaSql(&bd.ibqAux, "select * from sistemas order by codigo_sistema");
    EXPECT_TRUE(bd.ibqAux.Active());
    EXPECT_EQ(bd.ibqAux.RecordCount(), 2);
    ExecutaSql(&bd.ibqAux2, "SELECT 'no select here' AS t");
    EXPECT_TRUE(bd.ibqAux2.Active());
    EXPECT_EQ(bd.ibqAux2.FieldByName("T").AsString(), "no select here");
}

TEST_F(BancoDados, NonQueryIsExecutedAndWritesAreRefused)
{
    // The connection is read-only: a statement without SELECT runs without a result and fails.
    EXPECT_THROW(ExecutaSql(&bd.ibqAux, "DELETE FROM SISTEMAS"), ErroBanco);
    EXPECT_FALSE(bd.ibqAux.Active());
    ExecutaSql(&bd.ibqAux, "SELECT count(*) AS n FROM SISTEMAS");
    EXPECT_EQ(bd.ibqAux.FieldByName("n").AsInteger(), 2);
}

TEST_F(BancoDados, ANewStatementReplacesAnOpenResult)
{
    ExecutaSql(&bd.ibqAux, "SELECT * FROM SISTEMAS");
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
    EXPECT_EQ(bd.ibqAux.FieldByName("OTTO_OU_DIESEL").AsString(), "");
}

TEST_F(BancoDados, FieldsReadByAnyCaseWithNullsAsEmptyOrZero)
{
    ExecutaSql(&bd.ibqAux, "SELECT * FROM SISTEMAS WHERE CODIGO_SISTEMA = 11");
    EXPECT_EQ(bd.ibqAux.FieldByName("codigo_sistema").AsInteger(), 11);
    EXPECT_EQ(bd.ibqAux.FieldByName("CODIGO_SISTEMA").AsString(), "11");
    EXPECT_EQ(bd.ibqAux.FieldByName("otto_ou_diesel").AsString(), "");
    EXPECT_EQ(bd.ibqAux.FieldByName("otto_ou_diesel").AsInteger(), 0);
    EXPECT_DOUBLE_EQ(bd.ibqAux.FieldByName("otto_ou_diesel").AsFloat(), 0.0);
    EXPECT_THROW(bd.ibqAux.FieldByName("nao_existe"), ErroBanco);
}

TEST_F(BancoDados, DeclaredTypeOfAColumnIsReported)
{
    ExecutaSql(&bd.ibqAux, "SELECT * FROM VISUALGRAPH");
    EXPECT_EQ(bd.ibqAux.TipoDeclarado("LIMITE_INFERIOR"), TTipoCampo::Flutuante);
    EXPECT_DOUBLE_EQ(bd.ibqAux.FieldByName("LIMITE_INFERIOR").AsFloat(), 0.5);
    ExecutaSql(&bd.ibqAux2, "SELECT * FROM LIMITES_INTEIROS");
    EXPECT_EQ(bd.ibqAux2.TipoDeclarado("limite_inferior"), TTipoCampo::Inteiro);
}

TEST_F(BancoDados, EngineErrorsCarryTheEngineMessageAndLeaveNoResult)
{
    try {
        ExecutaSql(&bd.ibqAux, "SELECT * FROM TABELA_AUSENTE");
        FAIL() << "no error";
    } catch (const ErroBanco &e) {
        EXPECT_TRUE(e.mensagem().contains("no such table")) << e.mensagem().toStdString();
    }
    EXPECT_FALSE(bd.ibqAux.Active());
    ExecutaSql(&bd.ibqAux, "SELECT * FROM SISTEMAS"); // the query still works
    EXPECT_EQ(bd.ibqAux.RecordCount(), 2);
}

TEST_F(BancoDados, MissingQueryRaisesTheAccessError)
{
    try {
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
    EXPECT_FALSE(bd.TabelaExiste("SISTEMAS' OR '1'='1"));
}

TEST(BancoDadosOrdem, NamesOrderWithoutRegardToCaseOrAccents)
{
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
    EXPECT_THROW(ExecutaSql(&bd.ibqAux, "SELECT 1"), ErroBanco);
}

TEST(BancoDadosConexao, MissingOrDamagedFileFailsWithTheEngineMessage)
{
    InstalacaoTeste inst;
    TvBdDiag bd;
    bd.setAliasPath(inst.pasta() + "sem_banco");
    EXPECT_THROW(bd.Conectar(), ErroBanco);
    EXPECT_FALSE(bd.Conectado());

    QFile f(inst.banco());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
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
