/*
 * Checks how LerComponentes turns the rows of one component group into an ordered list, against a
 * database filled for the test. The fixture writes rows for groups 7 and 8 and connects bd to
 * them; a test then passes a TSistemaRec carrying a group number and looks at the order, kinds and
 * texts that come back. The positions used in the expectations rest on the sort, so a new row for
 * group 7 in the fixture shifts them.
 */
#include <gtest/gtest.h>

#include "data/ListaComponentes.h"
#include "data/Selecao.h"
#include "data/TvBdDiag.h"
#include "support/Erros.h"
#include "tests/TestSupport.h"

namespace
{
class ListaComponentes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp makes gtest skip the test body, so no test goes on with an
        // installation that was not made.
        ASSERT_TRUE(inst.valido());
        bd.setAliasPath(inst.pasta() + "db");
        bd.Conectar();
    }
    // Rows written out of order; group 8 is another system's.
    InstalacaoTeste inst{R"(
INSERT INTO COMPONENTES VALUES
  (7, '2', 'Sensor de rotação', 'Indutivo', 'rot.swf', 'v_rot.swf', 'Na partida', 's_rot.swf', 'vf_rot.swf', 'Meça'),
  (7, 'X', 'Unidade', 'Controla', 'uc.swf', '', '', '', '', ''),
  (7, '1', 'Válvula', 'Passo', 'val.swf', NULL, NULL, NULL, NULL, NULL),
  (7, '2', 'ângulo', 'Primeiro sensor', '', '', '', '', '', ''),
  (7, ' 1 ', 'Injetor', 'Bico', 'inj.swf', '', '', '', 'vf_inj.swf', 'Resistência'),
  (7, '', 'Chicote', 'Fios', '', '', '', '', '', ''),
  (8, '1', 'Outro sistema', '', '', '', '', '', '', '');
)"};
    // Declared after inst and so destroyed before it: the connection goes first, the installation
    // it reads from after.
    TvBdDiag bd;
};
TSistemaRec grupoComponentes(int grupo)
{
    TSistemaRec s;
    s.id_grupo_componentes = grupo;
    return s;
}
} // namespace

TEST_F(ListaComponentes, StatementNamesTheGroupAndTheOrder)
{
    // The group is a bound value: the statement keeps a question mark, and descreverSql shows the
    // value behind it in brackets.
    EXPECT_EQ(descreverSql(SqlComponentes(22)),
              "SELECT * FROM COMPONENTES WHERE ID_GRUPO_COMPONENTES = ? ORDER BY "
              "TIPO_COMPONENTE, TITULO_COMPONENTE [22]");
}

TEST_F(ListaComponentes, OrderedByKindCodeThenTitle)
{
    const TListaComponentes l = LerComponentes(bd, grupoComponentes(7));
    QStringList titulos;
    for (const TComponente &c : l)
        titulos << c.Titulo;
    // The codes sort as stored text (" 1 " before "1"); titles without regard to accents.
    EXPECT_EQ(titulos,
              QStringList({"Chicote", "Injetor", "Válvula", "ângulo", "Sensor de rotação", "Unidade"}));
    // The kind ignores blanks around the code although the sort does not: " 1 " comes before "1",
    // yet both are Atuador. An empty code and the unknown "X" both give Outros, at opposite ends
    // of the list.
    const std::vector<TTipoComp> tipos{TTipoComp::Outros, TTipoComp::Atuador, TTipoComp::Atuador,
                                       TTipoComp::Sensor, TTipoComp::Sensor,  TTipoComp::Outros};
    for (size_t i = 0; i < l.size(); ++i)
        EXPECT_EQ(l[i].Tipo, tipos[i]) << l[i].Titulo.toStdString();
}

TEST_F(ListaComponentes, EveryTextFieldComesFromItsColumn)
{
    const TListaComponentes l = LerComponentes(bd, grupoComponentes(7));
    ASSERT_EQ(l.size(), 6u);
    for (const TComponente &componente : l)
        EXPECT_EQ(componente.Pasta, "swf/00002/00007/"); // the folder of every file it names
    // Fifth in the sorted list, after Chicote, Injetor, Válvula and ângulo. Its row fills the text
    // columns with different values, so two swapped columns would show.
    const TComponente &c = l[4];
    EXPECT_EQ(c.Titulo, "Sensor de rotação");
    EXPECT_EQ(c.Texto, "Indutivo");
    EXPECT_EQ(c.Imagem, "rot.swf");
    EXPECT_EQ(c.Video, "v_rot.swf");
    EXPECT_EQ(c.Texto_Video, "Na partida");
    EXPECT_EQ(c.Sinal, "s_rot.swf");
    EXPECT_EQ(c.Imagem_Verif, "vf_rot.swf");
    EXPECT_EQ(c.Texto_Verif, "Meça");
    // Nulls read as empty texts.
    const TComponente &valvula = l[2];
    EXPECT_TRUE(valvula.Video.isEmpty());
    EXPECT_TRUE(valvula.Sinal.isEmpty());
    EXPECT_TRUE(valvula.Imagem_Verif.isEmpty());
}

TEST_F(ListaComponentes, GroupWithoutRowsGivesAnEmptyList)
{
    // A group that matches no row is a normal result, unlike the missing table below, which
    // throws.
    EXPECT_TRUE(LerComponentes(bd, grupoComponentes(99)).empty());
}

TEST_F(ListaComponentes, MissingTableReachesTheCaller)
{
    // The second connection is opened after the table is gone and outside the EXPECT_THROW, so the
    // exception has to come from reading the components.
    inst.executar("DROP TABLE COMPONENTES");
    TvBdDiag outro;
    outro.setAliasPath(inst.pasta() + "db");
    outro.Conectar();
    EXPECT_THROW(LerComponentes(outro, grupoComponentes(7)), ErroKiro);
}
