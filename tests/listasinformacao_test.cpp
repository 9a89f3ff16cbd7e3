// Fault, symptom, check and terminal lists read from a small database, and the statements' reuse.
#include <gtest/gtest.h>

#include "data/ListasInformacao.h"
#include "data/Selecao.h"
#include "data/TvBdDiag.h"
#include "support/Erros.h"
#include "tests/TestSupport.h"

using namespace ListasInformacao;

namespace
{
// Fault group 21 goes with the generic group 5, which is lower, so its faults come first.
const char *const Dados = R"SQL(
INSERT INTO falhas VALUES (21, 300, 'P0300'), (21, 100, 'P0100'), (21, 200, 'p0200'), (5, 7, 'P0001'),
  (5, 8, 'B0002'), (99, 1, 'X0001');
INSERT INTO traducao_falhas VALUES (21, 300, 1, 'Falha de ignição'), (21, 100, 1, 'Sensor de massa de ar'),
  (21, 200, 1, 'Injetor'), (5, 7, 1, 'Genérica sete'), (5, 8, 1, 'Genérica oito'),
  (21, 300, 3, 'Misfire'), (21, 100, 3, 'Mass air flow sensor'), (21, 100, 2, 'Sensor de flujo');
INSERT INTO INFO_FALHAS VALUES (24, 300, 'Texto 300', 'ign.swf'), (24, 100, 'Texto 100', ''),
  (25, 200, 'Outro grupo', 'x.swf'), (24, 7, 'Texto 7', 'gen.swf');
INSERT INTO SINTOMAS VALUES (25, 'Marcha lenta irregular', 'Verifique ¤ a válvula'),
  (25, 'Falta de potência', ''), (26, 'Outro', 'x');
INSERT INTO VERIFICACOES VALUES (27, 1, 'Tensão', 'Meça', 'v.swf', 'vid.swf', 'Vídeo'),
  (27, 2, 'Aterramento', 'Verifique', '', NULL, NULL), (28, 1, 'Outro', '', '', '', '');
INSERT INTO VERIFICACOES_SINAIS VALUES (27, 1, 'Primeiro', 's1.swf'), (27, 1, 'Segundo', 's2.swf'),
  (28, 1, 'De outro grupo', 'z.swf'), (27, 3, 'Sem verificação', 'w.swf');
INSERT INTO TERMINAIS_SINAIS VALUES (26, '24', 'Massa', 'Sinal 24', 't24.swf'), (26, '1', 'Alimentação', 'Sinal 1', 't1.swf'),
  (26, 'A3', 'Sem traço', '', ''), (30, '9', 'Outro', '', '');
)SQL";

// Google Test builds a new fixture for every test, so each one works on its own installation
// filled from Dados, and a test may drop a table without disturbing the next.
class LeituraListas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(inst.valido());
        bd.setAliasPath(inst.pasta() + "db");
        bd.Conectar();
    }
    // A system with these fault, generic and information groups.
    static TSistemaRec sistema(int grupo, int generico, int info)
    {
        // The symptom, check and terminal groups are fixed at 25, 27 and 26, the ones Dados fills
        // with the rows the tests expect; fault tests only vary the other three.
        TSistemaRec s;
        s.id_sistema = 1;
        s.codigo_grupo_falhas = grupo;
        s.usa_falhas_genericas = generico;
        s.id_grupo_info_falhas = info;
        s.id_grupo_sintomas = 25;
        s.id_grupo_verificacoes = 27;
        s.id_grupo_terminais_sinais = 26;
        return s;
    }
    TListaFalhas falhas(int grupo, int generico, int info, int idioma)
    {
        return LerFalhas(bd, sistema(grupo, generico, info), idioma);
    }
    // Starts from the usual fault groups 21, 5 and 24 and replaces the other three, so a test can
    // pass a number such as 45, which no row uses, and get empty lists.
    TSistemaRec grupos(int sintomas, int verificacoes, int terminais)
    {
        TSistemaRec s = sistema(21, 5, 24);
        s.id_grupo_sintomas = sintomas;
        s.id_grupo_verificacoes = verificacoes;
        s.id_grupo_terminais_sinais = terminais;
        return s;
    }
    // Members are destroyed in reverse order, so bd goes before the installation whose db folder
    // it was pointed at; keep inst declared first.
    InstalacaoTeste inst{Dados};
    TvBdDiag bd;
};

QStringList codigos(const TListaFalhas &l)
{
    QStringList r;
    for (const TFalha &f : l)
        r << f.CodPC;
    return r;
}
} // namespace

// descreverSql puts the bound values in brackets after the text, so each comparison covers the
// wording, the number of placeholders and the order of the values.
TEST(ListasInformacaoSql, StatementsReadAsTheyAreGivenWithTheirNumbersBound)
{
    // The two groups are bound before the language, in the order of the placeholders: 21 and 5
    // fill the IN list and 3 the language.
    EXPECT_EQ(
        descreverSql(SqlFalhas(21, 5, 3)),
        "select falhas.codigo_grupo_falhas as grupo, falhas.codigo_falha_scanner as scanner, "
        "falhas.codigo_falha_pc as pc, traducao_falhas.codigo_idioma, traducao_falhas.titulo_falha as "
        "titulo\n"
        "from traducao_falhas\n"
        "   inner join falhas on (traducao_falhas.codigo_falha_scanner = falhas.codigo_falha_scanner) and "
        "(traducao_falhas.codigo_grupo_falhas = falhas.codigo_grupo_falhas)\n"
        "where falhas.codigo_grupo_falhas in (?, ?) and traducao_falhas.codigo_idioma = ?\n"
        "order by falhas.codigo_grupo_falhas, falhas.codigo_falha_pc [21, 5, 3]");
    EXPECT_EQ(descreverSql(SqlInfoFalhas(24, -7)),
              "SELECT * FROM INFO_FALHAS WHERE ID_GRUPO_INFO = ? AND CODIGO_FALHA_SCANNER = ? [24, -7]");
    EXPECT_EQ(descreverSql(SqlSintomas(25)),
              "SELECT * FROM SINTOMAS WHERE ID_GRUPO_SINTOMAS = ? ORDER BY TITULO_SINTOMA [25]");
    EXPECT_EQ(descreverSql(SqlVerificacoes(27)),
              "SELECT * FROM VERIFICACOES WHERE ID_GRUPO_VERIFICACOES = ? ORDER BY TITULO_VERIFICACAO [27]");
    EXPECT_EQ(descreverSql(SqlVerificacoesSinais(27, 2)),
              "SELECT * FROM VERIFICACOES_SINAIS WHERE ID_GRUPO_VERIFICACOES = ? AND CODIGO_VERIFICACAO = ? "
              "[27, 2]");
    EXPECT_EQ(descreverSql(SqlTerminais(26)),
              "SELECT * FROM TERMINAIS_SINAIS WHERE ID_GRUPO_TERMINAIS = ? [26]");
}

TEST_F(LeituraListas, GenericGroupComesFirstAndEachGroupIsOrderedByCode)
{
    const TListaFalhas l = falhas(21, 5, 24, 1);
    // Scanner code 8 comes before 7 because the order is by the pc code, B0002 before P0001. The
    // lower-case p0200 stays between P0100 and P0300, so case is ignored: a byte comparison would
    // put it last.
    EXPECT_EQ(codigos(l), (QStringList{"B0002", "P0001", "P0100", "p0200", "P0300"}));
    EXPECT_EQ(l[1].Cod, 7);
    EXPECT_EQ(l[1].Titulo, "Genérica sete");
    EXPECT_EQ(l[1].Texto, "Texto 7");
    EXPECT_EQ(l[1].Imagem, "gen.swf");
    EXPECT_EQ(l[2].Texto, "Texto 100");
    EXPECT_TRUE(l[2].Imagem.isEmpty());
    // No explanation row in the system's info group: text and picture stay empty.
    EXPECT_TRUE(l[3].Texto.isEmpty());
    // l[3] is scanner code 200, whose only explanation is in group 25 while the system asks for
    // 24; l[0], code 8, has no explanation in any group.
    EXPECT_TRUE(l[3].Imagem.isEmpty());
    EXPECT_TRUE(l[0].Texto.isEmpty());
}

TEST_F(LeituraListas, TitlesComeInTheLanguageAsked)
{
    // A fault appears only if it has a title in the language asked, since titles and faults are
    // inner joined. Language 3 has titles for 300 and 100 alone, which leaves two faults out of
    // five, and language 4 has none.
    const struct {
        int idioma;
        QStringList codigos;
        QString primeiroTitulo;
    } casos[] = {
        {1, {"B0002", "P0001", "P0100", "p0200", "P0300"}, "Genérica oito"},
        {3, {"P0100", "P0300"}, "Mass air flow sensor"},
        {2, {"P0100"}, "Sensor de flujo"},
        {4, {}, {}},
    };
    for (const auto &c : casos) {
        const TListaFalhas l = falhas(21, 5, 24, c.idioma);
        EXPECT_EQ(codigos(l), c.codigos) << c.idioma;
        if (!l.empty()) {
            EXPECT_EQ(l[0].Titulo, c.primeiroTitulo) << c.idioma;
        }
    }
}

TEST_F(LeituraListas, EmptyResultsGiveEmptyLists)
{
    EXPECT_TRUE(falhas(0, 0, 24, 1).empty());  // no fault group
    EXPECT_TRUE(falhas(99, 0, 24, 1).empty()); // a group without titles
    EXPECT_EQ(codigos(falhas(21, 0, 24, 1)), (QStringList{"P0100", "p0200", "P0300"})); // no generic group
    EXPECT_TRUE(LerSintomas(bd, grupos(45, 45, 45)).empty());
    EXPECT_TRUE(LerVerificacoes(bd, grupos(45, 45, 45)).empty());
    EXPECT_TRUE(LerTerminais(bd, grupos(45, 45, 45)).empty());
}

TEST_F(LeituraListas, SymptomsChecksAndTerminals)
{
    // The order is by title, not by insertion: Falta de potência was inserted second and comes
    // first. The row of group 26 is left out, hence two.
    const TListaSintomas s = LerSintomas(bd, grupos(25, 27, 26));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Titulo, "Falta de potência");
    EXPECT_EQ(s[1].Texto, "Verifique ¤ a válvula");

    const TListaVerificacoes v = LerVerificacoes(bd, grupos(25, 27, 26));
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].Titulo, "Aterramento");
    EXPECT_TRUE(v[0].Sinais.empty());
    // The Aterramento row holds NULL for its video, which reads as an empty string.
    EXPECT_TRUE(v[0].Video.isEmpty());
    const TVerificacao &t = v[1];
    EXPECT_EQ(t.Texto, "Meça");
    EXPECT_EQ(t.Imagem, "v.swf");
    EXPECT_EQ(t.Video, "vid.swf");
    EXPECT_EQ(t.Texto_Video, "Vídeo");
    // Group 27 also has a signal for check 3, which has no check row, and group 28 has one for
    // check 1; neither may reach this check, so group and check code must both match.
    ASSERT_EQ(t.Sinais.size(), 2u);
    EXPECT_EQ(t.Sinais[0].Texto, "Primeiro");
    EXPECT_EQ(t.Sinais[0].Imagem, "s1.swf");
    EXPECT_EQ(t.Sinais[1].Imagem, "s2.swf");

    const TListaTerminais term = LerTerminais(bd, grupos(25, 27, 26));
    ASSERT_EQ(term.size(), 3u);
    EXPECT_EQ(term[0].Pino, "24"); // row order: no ordering asked
    EXPECT_EQ(term[1].Pino, "1");
    EXPECT_EQ(term[1].Descricao, "Alimentação");
    EXPECT_EQ(term[1].Sinal.Texto, "Sinal 1");
    EXPECT_EQ(term[1].Sinal.Imagem, "t1.swf");
    const TTerminalUCE copia = term[0];
    EXPECT_EQ(copia.Sinal.Imagem, "t24.swf");
}

// Each record carries the folder of its files and the group it came from, whatever the selection
// is later: a check's signals lie in the system's terminal group, not in the check's own.
TEST_F(LeituraListas, RecordsCarryTheFolderOfTheirFiles)
{
    TSistemaRec s = grupos(25, 27, 26);
    s.id_grupo_info_falhas = 24;
    const TListaFalhas f = LerFalhas(bd, s, 1);
    ASSERT_FALSE(f.empty());
    for (const TFalha &falha : f) {
        // Folder numbers are padded to five digits, so information group 24 becomes 00024 below
        // 00004. The other kinds differ in the first number: 00006 for checks, 00005 for their
        // signals and 00007 for terminals.
        EXPECT_EQ(falha.GrupoInfo, 24);
        EXPECT_EQ(falha.Pasta, "swf/00004/00024/");
    }
    const TListaVerificacoes v = LerVerificacoes(bd, s);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].Pasta, "swf/00006/00027/");
    ASSERT_EQ(v[1].Sinais.size(), 2u);
    EXPECT_EQ(v[1].Sinais[0].Pasta, "swf/00005/00026/");
    const TListaTerminais t = LerTerminais(bd, s);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0].Sinal.Pasta, "swf/00007/00026/");
}

TEST_F(LeituraListas, MissingTableRaisesTheEngineMessage)
{
    inst.executar("DROP TABLE INFO_FALHAS");
    bd.Conectar();
    try {
        // The fault statement does not touch the dropped table, so the error arises at the
        // explanation of a fault; falhas must throw here for the catch to check the message.
        falhas(21, 5, 24, 1);
        FAIL() << "no error";
    } catch (const ErroBanco &e) {
        EXPECT_TRUE(e.mensagem().contains("INFO_FALHAS", Qt::CaseInsensitive)) << e.mensagem().toStdString();
    }
    // A list without faults reads no explanation; the connection still answers the other lists.
    EXPECT_TRUE(falhas(99, 0, 24, 1).empty());
    EXPECT_EQ(LerSintomas(bd, grupos(25, 27, 26)).size(), 2u);
}

// ---- Statements kept prepared

TEST_F(LeituraListas, APerRowStatementIsPreparedOnceAndEachRunReadsItsOwnValues)
{
    // Five faults, one explanation statement each: the list and the explanation are prepared once.
    int antes = bd.Preparacoes();
    // Only the difference of the counter matters: one for the list and one for the explanation,
    // where preparing anew for each fault would give six.
    const TListaFalhas l = falhas(21, 5, 24, 1);
    EXPECT_EQ(l.size(), 5u);
    EXPECT_EQ(bd.Preparacoes() - antes, 2);
    // Codes 7 and 300 read their own texts through the same prepared statement, so values from an
    // earlier run must not linger.
    EXPECT_EQ(l[1].Texto, "Texto 7");
    EXPECT_EQ(l[4].Texto, "Texto 300");
    // Two checks, one signals statement each.
    antes = bd.Preparacoes();
    const TListaVerificacoes v = LerVerificacoes(bd, grupos(25, 27, 26));
    EXPECT_EQ(bd.Preparacoes() - antes, 2);
    EXPECT_TRUE(v[0].Sinais.empty());
    EXPECT_EQ(v[1].Sinais.size(), 2u);
}

TEST_F(LeituraListas, BoundValuesAreCheckedAgainstTheStatement)
{
    // More values than parameters is a fault of the caller, not a silent drop.
    EXPECT_THROW(TConsulta(bd, {"SELECT * FROM SINTOMAS WHERE ID_GRUPO_SINTOMAS = ?", {25, 26}}), ErroBanco);
    // A text column compared with a bound number reads as one written into the text.
    TConsulta q(bd, {SqlTerminais(26).texto + " AND CODIGO_TERMINAL = ?", {26, 24}});
    // Of the three terminals in group 26 only the one stored as the text '24' matches the number
    // 24; the second Proxima returns false because no row is left.
    ASSERT_TRUE(q.Proxima());
    EXPECT_EQ(q.Texto("TITULO_TERMINAL"), "Massa");
    EXPECT_FALSE(q.Proxima());
}
