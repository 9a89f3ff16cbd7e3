// Looking a fault code up across every vehicle of a small installation.
#include <gtest/gtest.h>

#include "data/ListasSelecao.h"
#include "data/PesquisaCodigoFalha.h"
#include "data/TvBdDiag.h"
#include "tests/TestSupport.h"

using namespace PesquisaCodigoFalha;

namespace
{
// Company 0: automakers 1 (Zeta) and 2 (Alfa); 3 is released but not the company's, 4 is the
// company's but not released. Model 12 and system 9 are not released. Systems share fault group
// 50 (generic group 5); system 8 of Alfa has group 60. Group 70 holds 120 codes "U0000".."U0119".
const char *const Dados = R"SQL(
INSERT INTO assoc_empresa_montadora VALUES (0, '1'), (0, '2'), (0, '4'), (1, '3');
INSERT INTO MONTADORAS VALUES (1, 'Zeta', 'S', 'N'), (2, 'Alfa', 'S', 'N'), (3, 'Outra', 'S', 'N'),
  (4, 'Fechada', 'N', 'N');
INSERT INTO MODELOS VALUES (1, 10, 'Sedan', 'S', 'N'), (2, 11, 'Coupe', 'S', 'N'), (2, 12, 'Proto', 'N', 'N'),
  (3, 13, 'Van', 'S', 'N'), (4, 14, 'Caminhão', 'S', 'N'), (1, 15, 'Muitos', 'S', 'N');
INSERT INTO SISTEMAS VALUES (7, 'Injeção{EFI}', 'S', 'N', 'O'), (8, 'Freios', 'S', 'N', 'O'),
  (9, 'Novo', 'N', 'N', 'O'), (6, 'Rede', 'S', 'N', 'O');
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ano_de, ano_ate, id_grupo_info_falhas,
  CODIGO_GRUPO_FALHAS, USA_FALHAS_GENERICAS, id_grupo_ee, local_conect)
VALUES (10, 7, '2001', '--', 24, 50, 5, 31, '12'), (11, 8, '--', '--', 25, 60, 0, 0, ''),
  (11, 9, '--', '--', 0, 50, 0, 0, ''), (12, 7, '--', '--', 0, 50, 0, 0, ''), (13, 7, '--', '--', 0, 50, 0, 0, ''),
  (14, 7, '--', '--', 0, 50, 0, 0, ''), (15, 6, '--', '--', 0, 70, 0, 0, '');
INSERT INTO falhas VALUES (50, 335, 'P0335'), (50, 336, 'P0336'), (50, 300, 'p0300'), (50, 400, 'P0400'),
  (5, 9, 'P0339'), (60, 335, 'P0335'), (60, 1, 'P03_X'), (50, 777, 'P0377');
INSERT INTO traducao_falhas VALUES (50, 335, 1, 'Sensor de rotação'), (50, 336, 1, 'Sinal de rotação'),
  (50, 300, 1, 'Falha de ignição'), (50, 400, 1, 'EGR'), (5, 9, 1, 'Genérica'), (60, 335, 1, 'Rotação (freio)'),
  (60, 1, 1, 'Sublinhado'), (50, 777, 3, 'English only');
INSERT INTO INFO_FALHAS VALUES (24, 335, 'Texto 335', 'p0335.swf');
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 119)
  INSERT INTO falhas SELECT 70, 1000 + i, printf('U%04d', i) FROM n;
INSERT INTO traducao_falhas SELECT 70, codigo_falha_scanner, 1, 'Rede ' || codigo_falha_pc FROM falhas
  WHERE codigo_grupo_falhas = 70;
)SQL";

class PesquisaCodigo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(inst.valido());
        bd.setAliasPath(inst.pasta() + "db");
        bd.Conectar();
        empresa = ListasSelecao::LerMontadorasDaEmpresa(bd);
    }
    ResultadoPesquisa pesquisar(const QString &texto, int idioma = 1)
    {
        return Pesquisar(bd, texto, idioma, empresa);
    }
    QStringList linhas(const ResultadoPesquisa &r)
    {
        QStringList l;
        for (const Achado &a : r.achados)
            l << a.montadora + " / " + a.modelo + " / " + a.sistema + " / " + a.falha.CodPC + " " +
                     a.falha.Titulo;
        return l;
    }
    InstalacaoTeste inst{Dados};
    TvBdDiag bd;
    QVector<int> empresa;
};
} // namespace

TEST_F(PesquisaCodigo, AWholeCodeOrItsStartFindsItInEveryReleasedVehicle)
{
    const struct {
        const char *texto;
        QStringList linhas;
    } casos[] = {
        // One code in two systems of different automakers, in automaker order.
        {"P0335",
         {"ALFA / COUPE / FREIOS (-> ->) / P0335 Rotação (freio)",
          "ZETA / SEDAN / INJEÇÃO (2001 ->) / P0335 Sensor de rotação"}},
        // A start matching several codes, without regard to case; the generic group's code too;
        // P0377 has a title only in English; "_" is no wildcard.
        {"p033",
         {"ALFA / COUPE / FREIOS (-> ->) / P0335 Rotação (freio)",
          "ZETA / SEDAN / INJEÇÃO (2001 ->) / P0335 Sensor de rotação",
          "ZETA / SEDAN / INJEÇÃO (2001 ->) / P0336 Sinal de rotação",
          "ZETA / SEDAN / INJEÇÃO (2001 ->) / P0339 Genérica"}},
        {"P0339", {"ZETA / SEDAN / INJEÇÃO (2001 ->) / P0339 Genérica"}},
        {"P0377", {}},
        {"P03_", {"ALFA / COUPE / FREIOS (-> ->) / P03_X Sublinhado"}},
        {"P0%", {}},
        {"0335", {}},   // the code's start, not any part of it
        {" P0335", {}}, // blanks count, as in the fault search
        {"P04", {"ZETA / SEDAN / INJEÇÃO (2001 ->) / P0400 EGR"}},
    };
    for (const auto &c : casos) {
        const ResultadoPesquisa r = pesquisar(c.texto);
        EXPECT_EQ(linhas(r), c.linhas) << c.texto;
        EXPECT_FALSE(r.haMais);
        EXPECT_FALSE(r.pesquisaVazia);
    }
}

TEST_F(PesquisaCodigo, ARowCarriesWhatSetsTheSelectionAndOpensTheDetail)
{
    const ResultadoPesquisa r = pesquisar("P0335");
    // Stops the test here if a row is absent, because the lines below index rows 0 and 1 directly.
    ASSERT_EQ(r.achados.size(), 2u);
    // Row 1 is Zeta's, since Alfa sorts first. The values expected below are those of model 10
    // with system 7 in ASSOCIACAO_MODELO_GRUPOS.
    const Achado &a = r.achados[1];
    EXPECT_EQ(a.codigoMontadora, 1);
    EXPECT_EQ(a.codigoModelo, 10);
    EXPECT_EQ(a.sistemaRec.id_sistema, 7);
    EXPECT_EQ(a.sistemaRec.id_grupo_info_falhas, 24);
    EXPECT_EQ(a.sistemaRec.codigo_grupo_falhas, 50);
    EXPECT_EQ(a.sistemaRec.id_grupo_ee, 31);
    EXPECT_EQ(a.sistemaRec.local_conect, "12");
    // The same fault record as the fault loader of that system builds.
    EXPECT_EQ(a.falha.Cod, 335);
    EXPECT_EQ(a.falha.Texto, "Texto 335");
    EXPECT_EQ(a.falha.Imagem, "p0335.swf");
    // Alfa's system points to info group 25, and INFO_FALHAS has a row only for group 24. The same
    // code 335 therefore comes without text: the text belongs to the info group, not to the code.
    EXPECT_TRUE(r.achados[0].falha.Texto.isEmpty());
}

TEST_F(PesquisaCodigo, TitlesInTheLanguageAskedAndAtMostAHundredRows)
{
    EXPECT_EQ(linhas(pesquisar("P0377", 3)),
              QStringList{"ZETA / SEDAN / INJEÇÃO (2001 ->) / P0377 English only"});
    const ResultadoPesquisa muitos = pesquisar("U");
    EXPECT_EQ(muitos.achados.size(), size_t(MaximoAchados));
    EXPECT_TRUE(muitos.haMais);
    EXPECT_EQ(muitos.achados.back().falha.CodPC, "U0099");
    const int preparadas = bd.Preparacoes();
    const ResultadoPesquisa cem = pesquisar("U00");
    EXPECT_EQ(cem.achados.size(), 100u);
    EXPECT_FALSE(cem.haMais);
    // The hundred explanations come from one statement run again, not a statement each.
    EXPECT_LT(bd.Preparacoes() - preparadas, 25);
}

TEST_F(PesquisaCodigo, AnEmptySearchIsRecognisedAndTheTypedTextIsBound)
{
    EXPECT_TRUE(pesquisar("").pesquisaVazia);
    const SqlLigado grupos = SqlGruposDoCodigo("P0'; DROP", 3);
    EXPECT_FALSE(grupos.texto.contains("DROP"));
    EXPECT_EQ(grupos.valores, (QList<Valor>{3, QString("P0'; DROP%")}));
    const SqlLigado falhas = SqlFalhasDoCodigo(50, 5, 3, "P0'; DROP");
    EXPECT_FALSE(falhas.texto.contains("DROP"));
    EXPECT_EQ(falhas.valores, (QList<Valor>{50, 5, 3, QString("P0'; DROP%"), MaximoAchados + 1}));
    EXPECT_EQ(SqlSistemasDosGrupos(2, {50, 5}, 7).valores, (QList<Valor>{2, 50, 5, 50, 5, 7}));
    EXPECT_TRUE(pesquisar("P0'; DROP").achados.empty());
    EXPECT_TRUE(Pesquisar(bd, "P0335", 1, {}).achados.empty());
}

// A system with a generic fault group but none of its own has its fault button disabled: its
// faults are not offered here either, whatever the generic group holds.
TEST(PesquisaCodigoFalhasDesabilitadas, ASystemWithoutItsOwnFaultGroupIsNotListed)
{
    InstalacaoTeste inst(R"SQL(
INSERT INTO assoc_empresa_montadora VALUES (0, '1');
INSERT INTO MONTADORAS VALUES (1, 'Zeta', 'S', 'N');
INSERT INTO MODELOS VALUES (1, 10, 'Sedan', 'S', 'N'), (1, 11, 'Coupe', 'S', 'N');
INSERT INTO SISTEMAS VALUES (7, 'Injeção', 'S', 'N', 'O');
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ano_de, ano_ate, CODIGO_GRUPO_FALHAS,
  USA_FALHAS_GENERICAS) VALUES (10, 7, '--', '--', 0, 5), (11, 7, '--', '--', 50, 5);
INSERT INTO falhas VALUES (5, 9, 'P0339');
INSERT INTO traducao_falhas VALUES (5, 9, 1, 'Genérica');
)SQL");
    TvBdDiag bd;
    bd.setAliasPath(inst.pasta() + "db");
    bd.Conectar();
    const ResultadoPesquisa r = Pesquisar(bd, "P0339", 1, ListasSelecao::LerMontadorasDaEmpresa(bd));
    ASSERT_EQ(r.achados.size(), 1u);
    EXPECT_EQ(r.achados[0].modelo, "COUPE");
    EXPECT_EQ(r.achados[0].sistemaRec.codigo_grupo_falhas, 50);
}

TEST_F(PesquisaCodigo, TheVehiclesWithACodeAreCountedForTheExactCodeAlone)
{
    const struct {
        const char *codigo;
        int idioma, veiculos;
    } casos[] = {
        {"P0335", 1, 2}, // two released systems of the company's automakers
        {"p0335", 1, 2}, {" P0335 ", 1, 2}, {"P0339", 1, 1}, // the generic group's
        {"P0300", 1, 1},                                     // stored in small letters
        {"P033", 1, 0},                                      // the code whole, not its start
        {"P03_", 1, 0},  {"P03_X", 1, 1},   {"P0377", 1, 0}, {"P0377", 3, 1}, {"U0005", 1, 1}, {"", 1, 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ContarVeiculos(bd, c.codigo, c.idioma, empresa), c.veiculos) << c.codigo;
    EXPECT_EQ(ContarVeiculos(bd, "P0335", 1, {}), 0);

    // As many as the look-up finds rows with exactly that code.
    for (const char *codigo : {"P0335", "P0336", "P0339", "P0300", "P0400", "U0119"}) {
        int achados = 0;
        for (const Achado &a : pesquisar(codigo).achados)
            achados += a.falha.CodPC.compare(QString(codigo), Qt::CaseInsensitive) == 0;
        EXPECT_EQ(ContarVeiculos(bd, codigo, 1, empresa), achados) << codigo;
    }
}
