/*
 * Checks what LerConectores returns for a model and system pair, against a few rows written as SQL
 * in the fixture. SetUp points the connection at the installation's db folder and opens it; the
 * data tests then read through ler and compare fields. The statement builders are compared as text
 * with their bound values, so a changed statement shows up separately from changed data.
 */
#include <gtest/gtest.h>

#include "data/DadosConectores.h"
#include "data/TvBdDiag.h"
#include "tests/TestSupport.h"

namespace
{
class DadosConectoresTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test reads from an
        // installation that was not set up.
        ASSERT_TRUE(inst.valido());
        bd.setAliasPath(inst.pasta() + "db");
        bd.Conectar();
    }
    DadosConectores ler(int modelo, int sistema) { return Conectores::LerConectores(bd, modelo, sistema); }
    // Model 5: system 1 with programmings 11, 99 (no adapter row), 12; system 700 with 76.
    // Model 6 has programmings but no association row.
    InstalacaoTeste inst{R"(
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, local_conect, codigo_modelo_diag)
VALUES (5, 1, ' 12-3 ', 42), (5, 700, '10', 3), (5, 2, NULL, NULL);
INSERT INTO programacao_modelo_sistema VALUES (5, 1, 11), (5, 1, 99), (5, 1, 12), (5, 700, 15), (6, 1, 11);
INSERT INTO adaptadores VALUES (11, 'Cabo A', 'cabo_a.png', 'P01'), (12, 'Cabo B', ' cabo_b.png ', ' P02 '),
  (15, 'Cabo 20', '', 'P04'), (76, 'Cabo do painel', 'painel.png', 'P76');
)"};
    // Declared after inst and so destroyed before it: the connection goes while the installation
    // still exists.
    TvBdDiag bd;
};
} // namespace

TEST_F(DadosConectoresTeste, StatementsAreWrittenAsTheWindowRunsThem)
{
    EXPECT_EQ(
        descreverSql(Conectores::SqlLocalConect(101, 7)),
        "select local_conect from associacao_modelo_grupos where  codigo_modelo = ? and codigo_sistema = ? "
        "[101, 7]");
    EXPECT_EQ(descreverSql(Conectores::SqlCodigoModeloDiag(101, 7)),
              "select codigo_modelo_diag\nfrom associacao_modelo_grupos where codigo_modelo = ? and "
              "codigo_sistema = ? [101, 7]");
    EXPECT_EQ(
        descreverSql(Conectores::SqlProgramacoes(101, 7)),
        "select programacao from programacao_modelo_sistema where codigo_modelo = ? and codigo_sistema = ? "
        "[101, 7]");
    EXPECT_EQ(descreverSql(Conectores::SqlAdaptador(76)),
              "select nome_adaptador_v3, arquivo_adaptador_v3, programacao_v3 from adaptadores where "
              "codigo_adaptador = ? [76]");
}

TEST_F(DadosConectoresTeste, ReadsLocationModelCodeAndEveryProgrammingInRowOrder)
{
    const DadosConectores d = ler(5, 1);
    EXPECT_EQ(d.localConect, " 12-3 ");
    EXPECT_EQ(d.codigoModeloDiag, 42);
    ASSERT_EQ(d.programacoes.size(), 3u);
    EXPECT_EQ(d.programacoes[0].codigo, 11);
    EXPECT_EQ(d.programacoes[0].nome, "Cabo A");
    EXPECT_EQ(d.programacoes[0].arquivo, "cabo_a.png");
    EXPECT_EQ(d.programacoes[0].programacao, "P01");
    // Stored texts come as they are; trimming is the window's.
    EXPECT_EQ(d.programacoes[2].arquivo, " cabo_b.png ");
    EXPECT_EQ(d.programacoes[2].programacao, " P02 ");
    EXPECT_FALSE(d.adaptadorPainel.has_value());
}

TEST_F(DadosConectoresTeste, ProgrammingWithoutAdapterRowReadsAsEmpty)
{
    // Code 99 comes from the programming row, so it survives although adaptadores has no match;
    // only the three texts are empty.
    const AdaptadorLido a = ler(5, 1).programacoes[1];
    EXPECT_EQ(a.codigo, 99);
    EXPECT_TRUE(a.nome.isEmpty());
    EXPECT_TRUE(a.arquivo.isEmpty());
    EXPECT_TRUE(a.programacao.isEmpty());
}

TEST_F(DadosConectoresTeste, PairWithoutAssociationRowReadsAnEmptyCodeAndModelZero)
{
    // Pair 6/1 has no association row, while 5/2 has one holding NULL in both columns. The two
    // must read alike.
    for (auto [modelo, sistema] : {std::pair{6, 1}, std::pair{5, 2}}) {
        const DadosConectores d = ler(modelo, sistema);
        EXPECT_TRUE(d.localConect.isEmpty()) << modelo << "/" << sistema;
        EXPECT_EQ(d.codigoModeloDiag, 0) << modelo << "/" << sistema;
    }
    // The programmings are read from their own table, so a missing association row does not hide
    // them.
    EXPECT_EQ(ler(6, 1).programacoes.size(), 1u);
}

TEST_F(DadosConectoresTeste, InstrumentPanelSystemAlsoReadsAdapter76)
{
    const DadosConectores d = ler(5, 700);
    // Adapter 76 arrives in adaptadorPainel and is not added to the list, which holds just the
    // stored programming 15.
    ASSERT_EQ(d.programacoes.size(), 1u);
    EXPECT_EQ(d.programacoes[0].codigo, 15);
    ASSERT_TRUE(d.adaptadorPainel.has_value());
    EXPECT_EQ(d.adaptadorPainel->codigo, 76);
    EXPECT_EQ(d.adaptadorPainel->arquivo, "painel.png");
    EXPECT_EQ(d.adaptadorPainel->programacao, "P76");
}
