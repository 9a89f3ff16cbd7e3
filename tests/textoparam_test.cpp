/*
 * Runs the composer of a system's test-mode text against small databases and compares the runs of
 * formatted text it gives. In the database tests a script of rows makes an installation, `sistema`
 * picks the group codes to look up, and `ler` connects the fixture's `bd` and collects the runs.
 * `linhas` then folds the runs into lines and `textos` keeps just their strings, which is what
 * most expectations compare. The last test needs no database: it compares the four statements and
 * their bound values as text.
 */
#include <QLocale>
#include <gtest/gtest.h>

#include "data/Selecao.h"
#include "data/TextoParam.h"
#include "data/TvBdDiag.h"
#include "support/Erros.h"
#include "tests/TestSupport.h"

using TextoParam::CorNavy;
using TextoParam::CorPreta;
using TextoParam::TTrecho;

namespace
{
// One item in each of the four test-mode groups (adjustments 31, actuators 30, graphed 29,
// continuous 28), with the blanks the texts must keep or lose.
const char *kUmDeCada = R"(
INSERT INTO ASSOCIACAO_GRUPO_AJUSTES VALUES (31, 1);
INSERT INTO TRADUCAO_AJUSTES VALUES (1, 1, 'Adaptação da borboleta '), (1, 2, 'Adaptación');
INSERT INTO ASSOCIACAO_GRUPO_ATUADORES VALUES (30, 1);
INSERT INTO TRADUCAO_ATUADORES VALUES (1, 1, '  Bomba de combustível');
INSERT INTO VISUALGRAPH VALUES (29, 1, 0, 8000);
INSERT INTO PARAMETROS_POR_GRUPO VALUES (28, 2);
INSERT INTO TRADUCAO_PARAMETRO VALUES (1, 1, ' Rotação do motor '), (2, 1, 'Tensão da bateria  ');
INSERT INTO UNIDADE_DOS_PARAMETROS VALUES (1, 1), (2, 2);
INSERT INTO TRADUCAO_UNIDADES VALUES (1, 1, ' rpm '), (2, 1, 'V'), (2, 3, 'Volt');
)";

// Titles missing in Portuguese, units missing or blank, limits of every kind.
const char *kCasosLimite = R"(
INSERT INTO ASSOCIACAO_GRUPO_AJUSTES VALUES (42, 5), (42, 6);
INSERT INTO TRADUCAO_AJUSTES VALUES (5, 2, 'Sólo en español'), (6, 1, 'Zerar aprendizado');
INSERT INTO ASSOCIACAO_GRUPO_ATUADORES VALUES (43, 7);
INSERT INTO TRADUCAO_ATUADORES VALUES (7, 3, 'English only');
INSERT INTO VISUALGRAPH VALUES (40, 10, 0.5, 16), (40, 11, NULL, -40), (40, 14, 150, 8000);
INSERT INTO PARAMETROS_POR_GRUPO VALUES (41, 12), (41, 13);
INSERT INTO TRADUCAO_PARAMETRO VALUES (10, 1, 'Pressão'), (11, 2, 'Sin título'), (14, 1, 'Rotação'),
  (12, 1, 'Carga'), (13, 1, 'Avanço');
INSERT INTO UNIDADE_DOS_PARAMETROS VALUES (14, 1), (12, 2);
INSERT INTO TRADUCAO_UNIDADES VALUES (1, 1, 'rpm'), (2, 1, '   ');
)";

// The same limits in columns declared integer.
const char *kLimitesInteiros = R"(
DROP TABLE VISUALGRAPH;
CREATE TABLE VISUALGRAPH (
  CODIGO_GRUPO_VISUALGRAPH INTEGER NOT NULL,
  CODIGO_PARAMETRO         INTEGER NOT NULL,
  LIMITE_INFERIOR          INTEGER,
  LIMITE_SUPERIOR          INTEGER
);
INSERT INTO VISUALGRAPH VALUES (40, 10, 0.5, 16), (40, 11, NULL, -40), (40, 14, 150, 8000);
INSERT INTO TRADUCAO_PARAMETRO VALUES (10, 1, 'Pressão'), (11, 1, 'Temperatura'), (14, 1, 'Rotação');
)";

// Given explicitly to the composer, so that the decimal commas expected below do not depend on the
// locale of the machine that runs the tests.
const QLocale kPortugues(QLocale::Portuguese, QLocale::Brazil);

// The four codes are plain integers, so swapped arguments still compile; their order is that of
// the sections in the text: adjustments, actuators, graphed parameters, continuous parameters.
TSistema sistema(int ajustes, int atuadores, int visualgraph, int parametros)
{
    TSistemaRec rec;
    rec.codigo_grupo_ajustes = ajustes;
    rec.codigo_grupo_atuadores = atuadores;
    rec.codigo_grupo_visualgraph = visualgraph;
    rec.codigo_grupo_parametros = parametros;
    TSistema s;
    s.Definir("INJEÇÃO", rec, false);
    return s;
}

// The lines of the text: a run written with a new line starts one.
struct Linha {
    QString texto;
    // Kept beside the joined text, so a test can check the format of a single run and how many
    // runs made the line.
    std::vector<TTrecho> trechos;
};
// Runs "A", "B" with pulaLinha and "C" without it give the lines "A" and "BC". The first run opens
// a line even without the flag, as the banner comes without it; otherwise back() would be called
// on an empty vector.
std::vector<Linha> linhas(const std::vector<TTrecho> &trechos)
{
    std::vector<Linha> r;
    for (const TTrecho &t : trechos) {
        if (t.pulaLinha || r.empty())
            r.push_back({});
        r.back().texto += t.texto;
        r.back().trechos.push_back(t);
    }
    return r;
}
QStringList textos(const std::vector<TTrecho> &trechos)
{
    QStringList r;
    for (const Linha &l : linhas(trechos))
        r << l.texto;
    return r;
}

// GoogleTest builds a new fixture for each test, so no connection passes from one test to the
// next.
class TextoParamTest : public ::testing::Test
{
protected:
    // The path is set before connecting, as it names the database to open. A test may call this
    // several times on the same `bd`, with other groups or another locale. An invalid installation
    // is recorded as a failure but does not stop the call.
    std::vector<TTrecho> ler(const InstalacaoTeste &inst, const TSistema &s,
                             const QLocale &local = kPortugues)
    {
        EXPECT_TRUE(inst.valido());
        bd.setAliasPath(inst.pasta() + "db");
        bd.Conectar();
        return TextoParam::LerTrechos(bd, s, local);
    }
    TvBdDiag bd;
};

const char *const kAjustes =
    "Esta opção é utilizada para realizar adaptações e/ou ajustes disponíveis no sistema "
    "testado. Neste modo é possível realizar o(s) seguinte(s) ajuste(s):";
const char *const kParametros = "Os parâmetros disponíveis neste sistema são:";
} // namespace

// Five lines for the banner and the fault mode, then four for each of the four groups (heading,
// introduction, one item, empty line): 5 + 4 * 4 = 21.
TEST_F(TextoParamTest, OneItemInEachGroupGivesTheTwentyOneLines)
{
    const InstalacaoTeste inst(kUmDeCada);
    const auto trechos = ler(inst, sistema(31, 30, 29, 28));
    // `escritas` is the number of runs that make the line; the format fields must hold for each of
    // them.
    struct Esperada {
        const char *texto;
        uint32_t cor;
        int tamanho;
        bool negrito;
        size_t escritas;
    };
    // Adjustment and actuator titles keep their blanks, so "  . " followed by a title with two
    // leading blanks shows three after the dot. Parameter titles and units are trimmed: ' rpm '
    // becomes "(rpm)". The empty line after the fault text has size 12, the other empty ones 10.
    const Esperada esperadas[] = {
        {"***SISTEMA DE TESTES***", CorNavy, 12, true, 1},
        {"", CorNavy, 10, true, 1},
        {"- MODO TESTE FALHAS -", CorNavy, 12, true, 1},
        {"Permite recuperar os códigos de falha armazenados na memória.", CorPreta, 12, false, 1},
        {"", CorNavy, 12, true, 1},
        {"- MODO TESTE AJUSTES -", CorNavy, 12, true, 1},
        {kAjustes, CorPreta, 12, false, 1},
        {"  . Adaptação da borboleta ", CorPreta, 12, true, 1},
        {"", CorNavy, 10, true, 1},
        {"- MODO TESTE ATUADORES -", CorNavy, 12, true, 1},
        {"Os atuadores disponíveis para teste neste sistema são:", CorPreta, 12, false, 1},
        {"  .   Bomba de combustível", CorPreta, 12, true, 1},
        {"", CorNavy, 10, true, 1},
        {"- MODO CONTÍNUO VISUALGRAPH -", CorNavy, 12, true, 1},
        {kParametros, CorPreta, 12, false, 1},
        {"  . Rotação do motor: 0,00 - 8000,00 (rpm)", CorPreta, 12, true, 4},
        {"", CorNavy, 10, true, 1},
        {"- MODO CONTÍNUO -", CorNavy, 12, true, 1},
        {kParametros, CorPreta, 12, false, 1},
        {"  . Tensão da bateria (V)", CorPreta, 12, true, 2},
        {"", CorNavy, 10, true, 1},
    };
    const auto ls = linhas(trechos);
    // Fatal on a mismatch, because the loop indexes `esperadas` by the lines found and would read
    // past its end.
    ASSERT_EQ(ls.size(), std::size(esperadas)) << textos(trechos).join('\n').toStdString();
    for (size_t i = 0; i < ls.size(); ++i) {
        const Esperada &e = esperadas[i];
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(ls[i].texto, QString::fromUtf8(e.texto));
        EXPECT_EQ(ls[i].trechos.size(), e.escritas);
        for (const TTrecho &t : ls[i].trechos) {
            EXPECT_EQ(t.cor, e.cor);
            EXPECT_EQ(t.tamanho, e.tamanho);
            EXPECT_EQ(t.negrito, e.negrito);
            EXPECT_EQ(t.fonte, "arial");
        }
    }
    // The banner opens the text on the first line; every other line starts with a new-line write.
    EXPECT_FALSE(trechos.front().pulaLinha);
    // Index 15 is the sixteenth line, the graphed parameter. Its lower limit is a run of its own
    // that carries the separator and continues the line.
    EXPECT_EQ(ls[15].trechos[1].texto, "0,00 - ");
    EXPECT_FALSE(ls[15].trechos[1].pulaLinha);
}

// A code of zero or below drops the whole section, heading included. That differs from a positive
// group with no item to show, which keeps its heading and introduction, as the actuators of the
// next test do.
TEST_F(TextoParamTest, AllGroupsZeroGivesOnlyTheFaultMode)
{
    const InstalacaoTeste inst(kUmDeCada);
    EXPECT_EQ(textos(ler(inst, sistema(0, 0, 0, 0))),
              QStringList({"***SISTEMA DE TESTES***", "", "- MODO TESTE FALHAS -",
                           "Permite recuperar os códigos de falha armazenados na memória.", ""}));
    EXPECT_EQ(textos(ler(inst, sistema(-1, -5, -1, -2))).size(), 5);
}

// A missing Portuguese title has two outcomes: adjustments and actuators are left out, while a
// parameter stays with an empty title. Rows come by title, not by code, so the untitled parameter
// is first and "Avanço" (13) precedes "Carga" (12).
TEST_F(TextoParamTest, MissingTitlesUnitsAndLimitsOfAFloatColumn)
{
    const InstalacaoTeste inst(kCasosLimite);
    // The first five lines, banner and fault mode, are the same for any groups and are skipped.
    const QStringList t = textos(ler(inst, sistema(42, 43, 40, 41))).mid(5);
    EXPECT_EQ(t, QStringList({
                     "- MODO TESTE AJUSTES -",
                     kAjustes,
                     "  . Zerar aprendizado", // the Spanish-only adjustment is left out
                     "",
                     "- MODO TESTE ATUADORES -",
                     "Os atuadores disponíveis para teste neste sistema são:",
                     "", // the English-only actuator is left out
                     "- MODO CONTÍNUO VISUALGRAPH -",
                     kParametros,
                     "  . : 0,00 - -40,00", // no Portuguese title; a null limit reads as zero
                     "  . Pressão: 0,50 - 16,00",
                     "  . Rotação: 150,00 - 8000,00 (rpm)",
                     "",
                     "- MODO CONTÍNUO -",
                     kParametros,
                     "  . Avanço", // no unit row
                     "  . Carga",  // a unit of blanks counts as none
                     "",
                 }));
}

TEST_F(TextoParamTest, LimitsOfAnIntegerColumnKeepTheirIntegerText)
{
    const InstalacaoTeste inst(kLimitesInteiros);
    const QStringList t = textos(ler(inst, sistema(0, 0, 40, 0)));
    // Five fixed lines, heading, introduction, three parameters and the closing empty line: 11.
    // The parameters therefore start at index 7.
    ASSERT_EQ(t.size(), 11);
    EXPECT_EQ(t.mid(7, 3), QStringList({
                               "  . Pressão: 0,50 - 16", // a fraction stored there is no integer text
                               "  . Rotação: 150 - 8000",
                               "  . Temperatura: 0,00 - -40", // a null integer is no integer text either
                           }));
}

TEST_F(TextoParamTest, DecimalSeparatorFollowsTheUserLocale)
{
    const InstalacaoTeste inst(kCasosLimite);
    struct Caso {
        QLocale local;
        const char *pressao;
    };
    // Brazil and Germany write a decimal comma, the United States a point; two decimals are kept
    // in all three.
    for (const Caso &c : {Caso{kPortugues, "  . Pressão: 0,50 - 16,00"},
                          Caso{QLocale(QLocale::English, QLocale::UnitedStates), "  . Pressão: 0.50 - 16.00"},
                          Caso{QLocale(QLocale::German, QLocale::Germany), "  . Pressão: 0,50 - 16,00"}}) {
        const QStringList t = textos(ler(inst, sistema(0, 0, 40, 0), c.local));
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.pressao))) << t.join('\n').toStdString();
        // Thousands are never grouped, whatever the locale's habit.
        EXPECT_TRUE(t.join('\n').contains("8000")) << c.local.name().toStdString();
    }
    // Without a locale argument the composer must follow the application's default. `ler` passes
    // one on every call, so the connection is made here by hand. The default is shared by the
    // whole process, hence it is saved first and put back before the expectation.
    const QLocale anterior;
    QLocale::setDefault(kPortugues);
    bd.setAliasPath(inst.pasta() + "db");
    bd.Conectar();
    const QStringList t = textos(TextoParam::LerTrechos(bd, sistema(0, 0, 40, 0)));
    QLocale::setDefault(anterior);
    EXPECT_TRUE(t.contains("  . Pressão: 0,50 - 16,00"));
}

// Compor hands over each run as it is made, so those written before the exception stay in
// `escritos`; a returned vector would be lost with the throw.
TEST_F(TextoParamTest, AFailingStatementStopsWithTheRunsWrittenSoFar)
{
    InstalacaoTeste inst(kUmDeCada);
    inst.executar("DROP TABLE TRADUCAO_ATUADORES;");
    bd.setAliasPath(inst.pasta() + "db");
    bd.Conectar();
    std::vector<TTrecho> escritos;
    EXPECT_THROW(
        TextoParam::Compor(
            bd, sistema(31, 30, 29, 28), [&](const TTrecho &t) { escritos.push_back(t); }, kPortugues),
        ErroBanco);
    const QStringList t = textos(escritos);
    // Five fixed lines and the four of the adjustments. The actuators' heading is absent too, so
    // their query has to run before anything of that section is written.
    ASSERT_EQ(t.size(), 9);
    EXPECT_EQ(t[7], "  . Adaptação da borboleta ");
    EXPECT_FALSE(t.join('\n').contains("ATUADORES"));
}

// descreverSql gives the statement followed by its bound values in brackets; the group must appear
// there and as "?" in the text, not be pasted into it.
TEST(TextoParamSql, StatementsAskForLanguageOneAndBindTheGroup)
{
    EXPECT_EQ(
        descreverSql(TextoParam::SqlAjustes(31)),
        "SELECT ASS.*, AJ.* FROM ASSOCIACAO_GRUPO_AJUSTES ASS LEFT OUTER JOIN TRADUCAO_AJUSTES AJ ON "
        "AJ.CODIGO_AJUSTES = ASS.CODIGO_AJUSTES WHERE AJ.CODIGO_IDIOMA = 1 AND ASS.CODIGO_GRUPO_AJUSTES = ? "
        "ORDER BY TITULO_AJUSTE [31]");
    EXPECT_EQ(
        descreverSql(TextoParam::SqlAtuadores(30)),
        "SELECT ASS.*, ATU.* FROM ASSOCIACAO_GRUPO_ATUADORES ASS LEFT OUTER JOIN TRADUCAO_ATUADORES ATU ON "
        "ATU.CODIGO_ATUADOR = ASS.CODIGO_ATUADOR WHERE ATU.CODIGO_IDIOMA = 1 AND "
        "ASS.CODIGO_GRUPO_ATUADORES = ? ORDER BY TITULO_ATUADOR [30]");
    // Here the language is tested inside the joins, unlike the two statements above, which test it
    // in WHERE. In WHERE a row without a translation is dropped; in ON it survives with null title
    // or unit, so a parameter can still be listed.
    EXPECT_EQ(
        descreverSql(TextoParam::SqlVisualGraph(29)),
        "SELECT VG.*, PAR.*, UND.* FROM VISUALGRAPH VG LEFT OUTER JOIN TRADUCAO_PARAMETRO PAR ON "
        "PAR.CODIGO_PARAMETRO = VG.CODIGO_PARAMETRO AND PAR.CODIGO_IDIOMA = 1 LEFT OUTER JOIN "
        "UNIDADE_DOS_PARAMETROS UP ON VG.CODIGO_PARAMETRO = UP.CODIGO_PARAMETRO LEFT OUTER JOIN "
        "TRADUCAO_UNIDADES UND ON UND.CODIGO_UNIDADE = UP.CODIGO_UNIDADE AND UND.CODIGO_IDIOMA = 1 WHERE "
        "VG.CODIGO_GRUPO_VISUALGRAPH = ? ORDER BY TITULO_PARAMETRO [29]");
    EXPECT_EQ(
        descreverSql(TextoParam::SqlParametros(28)),
        "SELECT PG.*, PAR.*, UND.* FROM PARAMETROS_POR_GRUPO PG LEFT OUTER JOIN TRADUCAO_PARAMETRO PAR ON "
        "PAR.CODIGO_PARAMETRO = PG.CODIGO_PARAMETRO AND PAR.CODIGO_IDIOMA = 1 LEFT OUTER JOIN "
        "UNIDADE_DOS_PARAMETROS UP ON PG.CODIGO_PARAMETRO = UP.CODIGO_PARAMETRO LEFT OUTER JOIN "
        "TRADUCAO_UNIDADES UND ON UND.CODIGO_UNIDADE = UP.CODIGO_UNIDADE AND UND.CODIGO_IDIOMA = 1 WHERE "
        "PG.CODIGO_GRUPO_PARAMETROS = ? ORDER BY TITULO_PARAMETRO [28]");
}
