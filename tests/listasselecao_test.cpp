// The automaker, model and system lists read from a small database, with their statements.
#include <gtest/gtest.h>

#include "data/ListasSelecao.h"
#include "data/TvBdDiag.h"
#include "tests/TestSupport.h"

using namespace ListasSelecao;

namespace
{
// Company 0 offers automakers 3, 7 and 12 (one value with blanks, one that is no number);
// automaker 9 is released but not the company's, 12 is not released.
class LeituraSelecao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(inst.valido());
        bd.setAliasPath(inst.pasta() + "db");
        bd.Conectar();
    }
    InstalacaoTeste inst{R"(
INSERT INTO assoc_empresa_montadora VALUES (0, '7'), (0, ' 3 '), (0, '12'), (0, 'x'), (1, '9');
INSERT INTO MONTADORAS VALUES (3, 'Zeta', 'S', 'N'), (7, 'alfa', 'S', 'N'), (9, 'Outra', 'S', 'N'),
  (12, 'Fechada', 'N', 'N');
INSERT INTO MODELOS VALUES (7, 70, 'Sedan', 'S', 'N'), (7, 71, 'Coupe', 'N', 'N'), (3, 30, 'Van', 'S', 'N');
INSERT INTO SISTEMAS VALUES (1, 'Injeção{EFI}', 'S', 'N', 'O'), (2, 'Freios', 'N', 'N', 'O'),
  (3, 'Diesel', 'S', 'N', 'd');
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ano_de, ano_ate, id_grupo_ee, local_conect,
  CODIGO_GRUPO_FALHAS, USA_FALHAS_GENERICAS)
  VALUES (70, 1, '2001', '--', 23, '12', 21, 5), (70, 2, '--', '--', 0, '', 0, 0), (70, 3, '--', '2010', 0, '', 0, 0);
)"};
    TvBdDiag bd;
};
} // namespace

TEST(ListasSelecaoSql, StatementsBindTheirNumbers)
{
    EXPECT_EQ(SqlEmpresaMontadoras(), "select * from assoc_empresa_montadora where id_empresa = 0");
    // One placeholder is written for each code, so the text changes with the length of the list.
    EXPECT_EQ(descreverSql(SqlMontadoras({3, 7, 12})),
              "SELECT * FROM MONTADORAS WHERE LIBERADO = 'S' AND CODIGO_MONTADORA IN (?,?,?) ORDER BY "
              "NOME_MONTADORA [3, 7, 12]");
    EXPECT_EQ(descreverSql(SqlModelos(7)),
              "SELECT * FROM MODELOS WHERE CODIGO_MONTADORA = ? AND LIBERADO = 'S' ORDER BY NOME_MODELO [7]");
    const SqlLigado sistemas = SqlSistemas(70);
    EXPECT_TRUE(sistemas.texto.startsWith("select associacao_modelo_grupos.codigo_modelo, "));
    EXPECT_TRUE(
        sistemas.texto.endsWith("\nwhere associacao_modelo_grupos.codigo_modelo = ?\nand LIBERADO = 'S'"));
    EXPECT_EQ(sistemas.texto.count('\n'), 14); // fifteen lines
    // The generic fault group too: the fault list reads it from the record, not again.
    EXPECT_TRUE(sistemas.texto.contains("\nassociacao_modelo_grupos.usa_falhas_genericas,\n"));
    EXPECT_EQ(sistemas.valores, QList<Valor>{70});
    EXPECT_EQ(descreverSql(SqlSistemaDiesel(3)), "SELECT * FROM SISTEMAS WHERE CODIGO_SISTEMA = ? [3]");
    // Blanks around a number are dropped and whatever is not a whole number is left out: x, the
    // empty string and 1.5 go, while 3, 7 and 12 keep their order.
    EXPECT_EQ(CodigosMontadoras({"3", " 7 ", "x", "", "1.5", "12"}), (QVector<int>{3, 7, 12}));
}

TEST_F(LeituraSelecao, ListsHoldTheReleasedEntriesOfTheCompanyInNameOrder)
{
    // The codes come in row order without regard to release: 12 is still here and falls out only
    // in the statement of LerMontadoras, while x is dropped as no number and 9 belongs to company
    // 1.
    EXPECT_EQ(LerMontadorasDaEmpresa(bd), (QVector<int>{7, 3, 12}));
    const Lista m = LerMontadoras(bd, "Voltar");
    EXPECT_EQ(m.entradas, (QStringList{"VOLTAR", "", "ALFA", "ZETA"}));
    // The return entry and the blank one carry code -1, so that entradas and codigos share their
    // indexes.
    EXPECT_EQ(m.codigos, (QVector<int>{-1, -1, 7, 3}));
    const Lista mod = LerModelos(bd, 7, "Voltar");
    EXPECT_EQ(mod.entradas, (QStringList{"VOLTAR", "", "SEDAN"}));
    EXPECT_EQ(mod.codigos, (QVector<int>{-1, -1, 70}));
    const Lista s = LerSistemas(bd, 70, "Voltar");
    // The part in braces is cut from the name, and '--' stands for an open year: 2001 to '--'
    // gives (2001 ->), '--' to 2010 gives (-> - 2010).
    EXPECT_EQ(s.entradas, (QStringList{"VOLTAR", "", "INJEÇÃO (2001 ->)", "DIESEL (-> - 2010)"}));
    // sistemas has a record for the two fixed entries as well, so index 2 is the first real
    // system, as in entradas.
    ASSERT_EQ(s.sistemas.size(), 4);
    EXPECT_EQ(s.sistemas[2].id_sistema, 1);
    EXPECT_EQ(s.sistemas[2].id_grupo_ee, 23);
    EXPECT_EQ(s.sistemas[2].local_conect, "12");
    EXPECT_EQ(s.sistemas[2].codigo_grupo_falhas, 21);
    EXPECT_EQ(s.sistemas[2].usa_falhas_genericas, 5);
    // System 3 holds a lower-case d in its last column and counts as diesel; system 1 holds O.
    EXPECT_TRUE(LerSistemaDiesel(bd, 3));
    EXPECT_FALSE(LerSistemaDiesel(bd, 1));
}

TEST_F(LeituraSelecao, ACompanyWithoutAutomakersGivesTheFixedEntriesOnly)
{
    // With no codes there is nothing to put in the IN list, and the reader must still give the
    // return and blank entries.
    inst.executar("DELETE FROM assoc_empresa_montadora WHERE id_empresa = 0");
    EXPECT_EQ(LerMontadoras(bd, "Voltar").entradas, (QStringList{"VOLTAR", ""}));
}
