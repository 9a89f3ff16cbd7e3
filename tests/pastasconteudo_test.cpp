// The folder rules hold two statements of the same fact: the system's group a record carries
// (what the viewers use) and the group the database links a row's folder by (what the installation
// checker uses). With every group of the system a number of its own, each table's rows must fall
// in the folder of the very group the record names.
#include <gtest/gtest.h>

#include "data/Consulta.h"
#include "data/PastasConteudo.h"
#include "data/Selecao.h"
#include "data/TvBdDiag.h"
#include "tests/TestSupport.h"

namespace
{
const char *const Dados = R"SQL(
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ID_GRUPO_COMPONENTES, id_grupo_ee,
  id_grupo_info_falhas, id_grupo_terminais_sinais, ID_GRUPO_VERIFICACOES)
VALUES (101, 1, 11, 12, 13, 14, 15);
INSERT INTO COMPONENTES (ID_GRUPO_COMPONENTES, TITULO_COMPONENTE, ARQUIVO_IMAGEM_COMPONENTE) VALUES (11, 'Bobina', 'b.swf');
INSERT INTO ESQUEMA_ELETRICO VALUES (12, 'e.swf');
INSERT INTO INFO_FALHAS VALUES (13, 342, 'Texto', 'f.swf');
INSERT INTO TERMINAIS_SINAIS VALUES (14, '24', 'Sinal', 'Texto', 't.swf');
INSERT INTO VERIFICACOES (ID_GRUPO_VERIFICACOES, CODIGO_VERIFICACAO, ARQUIVO_VERIFICACAO) VALUES (15, 1, 'v.swf');
INSERT INTO VERIFICACOES_SINAIS VALUES (15, 1, 'Sinal', 's.swf');
)SQL";
} // namespace

TEST(PastasConteudo, TheRecordsGroupAndTheDatabasesLinkNameTheSameFolder)
{
    InstalacaoTeste inst{Dados};
    ASSERT_TRUE(inst.valido());
    TvBdDiag banco;
    banco.setAliasPath(inst.pasta() + "db");
    banco.Conectar();
    TSistemaRec sistema;
    sistema.id_grupo_componentes = 11;
    sistema.id_grupo_ee = 12;
    sistema.id_grupo_info_falhas = 13;
    sistema.id_grupo_terminais_sinais = 14;
    sistema.id_grupo_verificacoes = 15;
    for (const TRegraMidia &regra : RegrasMidia()) {
        SCOPED_TRACE(regra.tabela.toStdString());
        TConsulta q(banco, SqlLigado{QString::fromUtf8(regra.sqlGrupos), {}});
        int linhas = 0;
        while (q.Proxima()) {
            ++linhas;
            EXPECT_EQ(PastaDoGrupo(regra.pastaTipo, q.Inteiro("GRUPO")),
                      PastaDoSistema(sistema, regra.tabela));
        }
        EXPECT_EQ(linhas, 1);
    }
}
