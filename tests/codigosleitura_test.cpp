// The codes read from a vehicle joined to the content: the chosen system's faults, and the table
// from a VIN's manufacturer to the installation's automakers.
#include <QDir>
#include <gtest/gtest.h>

#include "data/FalhasDoSistema.h"
#include "data/PastasConteudo.h"
#include "data/Selecao.h"
#include "data/TabelaVin.h"
#include "data/TvBdDiag.h"
#include "tests/TestSupport.h"

namespace
{
// System 1 lists fault group 21 and generic group 5; P0300 is in both, P0420 only in the generic
// group, P0171 has no Portuguese title, " p0113 " is stored with blanks and in small letters.
// Automakers 10 and 20 are offered; 30 is released but not the company's.
const char *const Dados = R"SQL(
INSERT INTO assoc_empresa_montadora VALUES (0, '10'), (0, '20');
INSERT INTO MONTADORAS VALUES (10, 'Aurora', 'S', 'N'), (20, 'Bravia', 'S', 'N'), (30, 'Cometa', 'S', 'N');
INSERT INTO falhas VALUES (21, 342, 'P0342'), (21, 300, 'P0300'), (5, 9300, 'P0300'), (5, 420, 'P0420'),
  (21, 171, 'P0171'), (21, 113, ' p0113 '), (21, 1, 'P03_2');
INSERT INTO traducao_falhas VALUES (21, 342, 1, 'Sensor de fase'), (21, 300, 1, 'Falha de ignição'),
  (5, 9300, 1, 'Falha de ignição (genérica)'), (5, 420, 1, 'Catalisador'), (21, 171, 3, 'Lean mixture'),
  (21, 113, 1, 'Temperatura do ar'), (21, 1, 1, 'Sublinhado');
INSERT INTO INFO_FALHAS VALUES (24, 342, 'Texto do sensor de fase', 'sensor_fase.swf');
)SQL";

class CodigosLeitura : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(inst.valido());
        banco.setAliasPath(inst.pasta() + "db");
        banco.Conectar();
        sistema.id_sistema = 1;
        sistema.codigo_grupo_falhas = 21;
        sistema.usa_falhas_genericas = 5;
        sistema.id_grupo_info_falhas = 24;
    }
    InstalacaoTeste inst{Dados};
    TvBdDiag banco;
    TSistemaRec sistema;
};
} // namespace

TEST_F(CodigosLeitura, EachCodeGetsItsFaultFromTheSystemsFaultList)
{
    const QStringList codigos{"P0342", "P0300", "P0420", "P0171", "P0113", "P0700", "P0302", "p0342"};
    const QHash<QString, TFalha> falhas = FalhasDoSistema::Ler(banco, sistema, codigos, 1);
    const struct {
        const char *codigo, *titulo;
    } casos[] = {
        {"P0342", "Sensor de fase"},
        {"P0300", "Falha de ignição"}, // the system's own group before the generic one
        {"P0420", "Catalisador"},      // the generic group's
        {"P0113", "Temperatura do ar"},
        {"p0342", "Sensor de fase"}, // letter case aside, keyed as given
    };
    for (const auto &c : casos) {
        ASSERT_TRUE(falhas.contains(c.codigo)) << c.codigo;
        EXPECT_EQ(falhas[c.codigo].Titulo.toStdString(), c.titulo) << c.codigo;
    }
    // No Portuguese title, not in the list, "_" no wildcard.
    for (const char *ausente : {"P0171", "P0700", "P0302"})
        EXPECT_FALSE(falhas.contains(ausente)) << ausente;
    EXPECT_EQ(falhas.size(), 5);

    // As the fault loader gives it: explanation, picture and their folder.
    const TFalha &fase = falhas["P0342"];
    EXPECT_EQ(fase.Cod, 342);
    EXPECT_EQ(fase.Texto, "Texto do sensor de fase");
    EXPECT_EQ(fase.Imagem, "sensor_fase.swf");
    EXPECT_EQ(fase.GrupoInfo, 24);
    EXPECT_EQ(fase.Pasta, PastaDoSistema(sistema, "INFO_FALHAS"));
    EXPECT_TRUE(falhas["P0420"].Texto.isEmpty());

    // In English only P0171 has a title.
    EXPECT_EQ(FalhasDoSistema::Ler(banco, sistema, codigos, 3).keys(), QStringList{"P0171"});
    // A system without a fault group of its own has its fault button disabled: nothing is joined.
    TSistemaRec semGrupo = sistema;
    semGrupo.codigo_grupo_falhas = 0;
    EXPECT_TRUE(FalhasDoSistema::Ler(banco, semGrupo, codigos, 1).isEmpty());
}

TEST_F(CodigosLeitura, TheVinTableKeepsItsSoundLinesAndNamesTheOthers)
{
    const TabelaVin::TTabela t = TabelaVin::LerTexto("# comentário\n"
                                                     "wmi;codigo_montadora\n"
                                                     "9BW;10\n"
                                                     "\n"
                                                     " 9br , 20 \r\n"
                                                     "9BW;20\n"
                                                     "9B;10\n"
                                                     "9OW;10\n"
                                                     "VF9;zero\n"
                                                     "VF8;-3\n"
                                                     "VF7;10;x\n"
                                                     "sozinho\n");
    EXPECT_TRUE(t.existe);
    EXPECT_EQ(t.montadoras, (QHash<QString, int>{{"9BW", 10}, {"9BR", 20}}));
    QList<int> linhas;
    for (const TabelaVin::TProblema &p : t.problemas)
        linhas << p.linha;
    EXPECT_EQ(linhas, (QList<int>{6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(t.problemas[0].motivo.contains("repetido (já na linha 3)"))
        << t.problemas[0].motivo.toStdString();

    // A header after the first entry is a bad line; no file is no table and no fault.
    EXPECT_EQ(TabelaVin::LerTexto("9BW;10\nwmi;codigo_montadora\n").problemas.size(), 1);
    const TabelaVin::TTabela nenhuma = TabelaVin::LerDaPasta(inst.pasta() + "db/");
    EXPECT_FALSE(nenhuma.existe);
    EXPECT_TRUE(nenhuma.problemas.isEmpty());
    // A folder where the file should be, and a file beyond the limit, are not read.
    QDir().mkpath(inst.pasta() + "db/" + TabelaVin::Arquivo);
    EXPECT_EQ(TabelaVin::LerDaPasta(inst.pasta() + "db/").problemas.size(), 1);
    QDir().rmdir(inst.pasta() + "db/" + TabelaVin::Arquivo);
    gravarArquivo(inst.pasta() + "db/" + TabelaVin::Arquivo, QByteArray(TabelaVin::TamanhoMaximo + 1, '#'));
    const TabelaVin::TTabela grande = TabelaVin::LerDaPasta(inst.pasta() + "db/");
    ASSERT_EQ(grande.problemas.size(), 1);
    EXPECT_EQ(grande.problemas[0].linha, 0);
}

TEST_F(CodigosLeitura, TheVinNamesAnAutomakerOnlyWhenTheAutomakerListOffersIt)
{
    const TabelaVin::TTabela t = TabelaVin::LerTexto("9BW;10\n9BR;20\nVF9;30\nZZZ;99\n");
    const auto nome = [&](const QString &vin) {
        const auto m = TabelaVin::MontadoraDoVin(banco, t, vin);
        return m ? QStringLiteral("%1 %2").arg(m->codigo).arg(m->nome) : QStringLiteral("-");
    };
    EXPECT_EQ(nome("9BWZZZ377VT004251"), "10 AURORA");
    EXPECT_EQ(nome("9brZZZ377VT004251"), "20 BRAVIA");
    EXPECT_EQ(nome("VF9ZZZ377VT004251"), "-"); // released, but not the company's
    EXPECT_EQ(nome("ZZZZZZ377VT004251"), "-"); // no such automaker
    EXPECT_EQ(nome("WVWZZZ377VT004251"), "-"); // not in the table
    EXPECT_EQ(nome(""), "-");
}
