#include <gtest/gtest.h>

#include "data/Selecao.h"

TEST(Selecao, NewSelectionIsEmpty)
{
    TSelecao s;
    EXPECT_FALSE(s.IsSistema());
    EXPECT_FALSE(s.IsModelo());
    EXPECT_FALSE(s.IsMontadora());
    EXPECT_EQ(s.Montadora().Codigo(), -1);
    EXPECT_EQ(s.Modelo().Codigo(), 0);
    EXPECT_EQ(s.Sistema().Codigo(), 0);
    EXPECT_EQ(s.Sistema().id_grupo_ee(), 0);
    EXPECT_FALSE(s.Sistema().DieselPesado());
}

TEST(Selecao, ClearKeepsTheGroupIdentifiersOfTheLastSystem)
{
    TSelecao s;
    s.Montadora().setCodigo(3);
    s.Montadora().setNome("ALFA");
    s.Modelo().setCodigo(30);
    s.Sistema().setCodigo(700);
    s.Sistema().setNome("INJEÇÃO (1997 ->)");
    s.Sistema().setDieselPesado(true);
    s.Sistema().setId_grupo_ee(17);
    s.Sistema().setLocal_conect("1-3");
    s.Clear();
    EXPECT_FALSE(s.IsSistema());
    EXPECT_EQ(s.Montadora().Codigo(), -1);
    EXPECT_TRUE(s.Montadora().Nome().isEmpty());
    EXPECT_TRUE(s.Sistema().Nome().isEmpty());
    EXPECT_FALSE(s.Sistema().DieselPesado());
    EXPECT_EQ(s.Sistema().id_grupo_ee(), 17);
    EXPECT_EQ(s.Sistema().local_conect(), "1-3");
}

TEST(Selecao, NegativeSystemCodeCountsAsChosen)
{
    TSelecao s;
    s.Sistema().setCodigo(-4);
    EXPECT_TRUE(s.IsSistema());
    s.Montadora().setCodigo(0);
    EXPECT_TRUE(s.IsMontadora());
}
