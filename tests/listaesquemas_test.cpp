/*
 * Checks the list of diagram files read for one group, and the lookup of a named file inside its
 * content folder. The fixture writes both sides: rows in the database and small files on disk that
 * agree with them, differ in letter case, are absent, or lie in another group's folder.
 * LerEsquemas is judged by the relative paths it gives back, ResolverConteudo by the full path or
 * the empty text it answers.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "data/ListaEsquemas.h"
#include "data/Selecao.h"
#include "data/TvBdDiag.h"
#include "support/ConteudoMidia.h"
#include "tests/TestSupport.h"

namespace
{
class ListaEsquemasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(inst.valido());
        bd.setAliasPath(inst.pasta() + "db");
        bd.Conectar();
        const QString grupo = inst.pasta() + "swf/00003/00023/";
        // There are files for the first and third diagrams of group 23 but none for
        // esq_02_ignicao.swf, which has a row all the same.
        gravarArquivo(grupo + "esq_01_alimentacao.swf", "FWS");
        gravarArquivo(grupo + "esq_03_injecao.swf", "FWS");
        gravarArquivo(inst.pasta() + "swf/00003/00007/Painel.SWF", "FWS");
        // This file really exists, so the row '../00008/fora.swf' of group 9 is refused for its
        // name and not because nothing is there.
        gravarArquivo(inst.pasta() + "swf/00003/00008/fora.swf", "FWS");
    }
    // Rows written out of order, the second file missing; names that reach outside their folder.
    InstalacaoTeste inst{R"(
INSERT INTO ESQUEMA_ELETRICO VALUES (23, 'esq_03_injecao.swf'), (23, 'esq_01_alimentacao.swf'),
  (23, 'esq_02_ignicao.swf'), (7, 'painel.swf'), (9, '../00008/fora.swf'), (9, '..'), (9, ''), (9, NULL);
)"};
    TvBdDiag bd;
};

TSistemaRec grupoEe(int grupo)
{
    TSistemaRec s;
    s.id_grupo_ee = grupo;
    return s;
}
} // namespace

// The player marks the missing one with its name.
TEST_F(ListaEsquemasTest, AMissingFileKeepsItsEntryInItsPlace)
{
    EXPECT_EQ(ListaEsquemas::LerEsquemas(bd, grupoEe(23)),
              QStringList({"swf/00003/00023/esq_01_alimentacao.swf", "swf/00003/00023/esq_02_ignicao.swf",
                           "swf/00003/00023/esq_03_injecao.swf"}));
}

TEST_F(ListaEsquemasTest, FilesAreFoundWhateverTheirLetterCase)
{
    // The list keeps the spelling of the row, "painel.swf", while ResolverConteudo answers with
    // the spelling on disk, "Painel.SWF", whatever case it was asked for.
    EXPECT_EQ(ListaEsquemas::LerEsquemas(bd, grupoEe(7)), QStringList({"swf/00003/00007/painel.swf"}));
    EXPECT_EQ(ResolverConteudo(inst.pasta(), "swf/00003/00007/", "PAINEL.swf"),
              inst.pasta() + "swf/00003/00007/Painel.SWF");
}

TEST_F(ListaEsquemasTest, NamesOutsideTheirFolderAndEmptyNamesNameNoFile)
{
    // The four rows of group 9 still give four entries, each an empty text, so a refused name does
    // not shorten the list. A group without rows gives no entries at all.
    EXPECT_EQ(ListaEsquemas::LerEsquemas(bd, grupoEe(9)), QStringList({"", "", "", ""}));
    EXPECT_TRUE(ListaEsquemas::LerEsquemas(bd, grupoEe(99)).isEmpty());
    // A folder is no diagram file.
    ASSERT_TRUE(QDir().mkpath(inst.pasta() + "swf/00003/00023/antigos"));
    EXPECT_TRUE(ResolverConteudo(inst.pasta(), "swf/00003/00023/", "antigos").isEmpty());
    EXPECT_TRUE(ResolverConteudo(inst.pasta(), "swf/00003/00023/", "sub\\esq_01_alimentacao.swf").isEmpty());
}

TEST(ListaEsquemasSql, StatementNamesTheGroupAndTheOrder)
{
    // Sorting by file name is what puts esq_01, esq_02 and esq_03 in sequence, since the fixture
    // inserts esq_03 first.
    EXPECT_EQ(descreverSql(ListaEsquemas::SqlEsquemas(23)),
              "SELECT * FROM ESQUEMA_ELETRICO WHERE CODIGO_GRUPO = ? ORDER BY ARQUIVO_ESQ_ELETRICO [23]");
}
