/*
 * Checks how the data read about a vehicle's connectors becomes a plan of what to show, without
 * opening a viewer. The planning tests fill a DadosConectores, pass it to PlanejarConectores and
 * examine the result: the location code, the panels from left to right and the total width. The
 * location code goes on to RecursoLocalizacao, whose answer is loaded as a picture to see that it
 * exists. The tests share no state, so each can be read and run alone.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "viewers/PlanoConectores.h"

namespace
{
// The picture has a default because most cases turn on the adapter's number and its programming
// code alone.
AdaptadorLido adaptador(int codigo, const char *programacao, const char *arquivo = "cabo.png")
{
    return {codigo, "Cabo", arquivo, programacao};
}

std::vector<int> codigos(const PlanoConectores &p)
{
    std::vector<int> r;
    for (const PainelAdaptador &a : p.adaptadores)
        r.push_back(a.cAdaptador);
    return r;
}

// The stored location, the code expected from it and the expected resource path. An empty recurso
// means that no picture may be found.
struct CasoLocal {
    const char *localConect;
    const char *codigo;
    const char *recurso;
};
} // namespace

class CodigoDeLocal : public ::testing::TestWithParam<CasoLocal>
{
};

// Blanks around the code are dropped, dashes become underscores and the letter case is kept: "
// 12-3 " gives "12_3". Upper case appears only in the resource path.
TEST_P(CodigoDeLocal, NamesItsPicture)
{
    const CasoLocal c = GetParam();
    DadosConectores d;
    d.localConect = c.localConect;
    const PlanoConectores p = PlanejarConectores(d);
    EXPECT_EQ(p.codigoLocalizacao, c.codigo);
    EXPECT_FALSE(p.dependeCarroceria);
    EXPECT_EQ(RecursoLocalizacao(p.codigoLocalizacao), c.recurso);
    // Loads the picture, so a path that is well formed but has no file behind it fails too. Where
    // no resource is expected, the image must be null.
    EXPECT_EQ(QImage(RecursoLocalizacao(p.codigoLocalizacao)).isNull(), QString(c.recurso).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Codigos, CodigoDeLocal,
    ::testing::Values(CasoLocal{"1-3", "1_3", ":/LOC_GEN_1_3"}, CasoLocal{" 12-3 ", "12_3", ":/LOC_GEN_12_3"},
                      CasoLocal{"", "", ":/LOC_GEN_"}, CasoLocal{"--", "__", ":/LOC_GEN___"},
                      // Resource names compare without regard to case.
                      CasoLocal{"e-b", "e_b", ":/LOC_GEN_E_B"},
                      CasoLocal{"Kombi", "Kombi", ":/LOC_GEN_KOMBI"},
                      // A code without a picture of its own, or one shaped like a path, has none
                      // (never the picture without arrows, which says something else).
                      CasoLocal{"Z-9", "Z_9", ""}, CasoLocal{"../1", "../1", ""}),
    [](const auto &info) { return "caso" + std::to_string(info.index); });

TEST(PlanoConectores, PlusMeansTheBodyStyleDecides)
{
    DadosConectores d;
    // Blanks around the plus do not count.
    d.localConect = " + ";
    EXPECT_TRUE(PlanejarConectores(d).dependeCarroceria);
}

// A code is compared with the one before it, not with all those seen so far: X, X, Y gives panels
// 1 and 3, while X, Y, X gives three panels because the second X is again a change.
TEST(PlanoConectores, OnePanelPerChangeOfProgrammingCode)
{
    struct Caso {
        std::vector<AdaptadorLido> linhas;
        std::vector<int> paineis;
    };
    const Caso casos[] = {
        {{adaptador(1, "X"), adaptador(2, "X"), adaptador(3, "Y")}, {1, 3}},
        {{adaptador(1, "X"), adaptador(2, "Y"), adaptador(3, "X")}, {1, 2, 3}},
        // An empty code met before any panel is skipped; after one it is a change.
        {{adaptador(1, ""), adaptador(2, "X"), adaptador(3, "")}, {2, 3}},
        // The codes are compared as stored.
        {{adaptador(1, "X"), adaptador(2, " X ")}, {1, 2}},
        {{}, {}},
    };
    for (const Caso &c : casos) {
        DadosConectores d;
        d.programacoes = c.linhas;
        EXPECT_EQ(codigos(PlanejarConectores(d)), c.paineis);
    }
}

TEST(PlanoConectores, PanelsSitSideBySideAfterTheLocation)
{
    DadosConectores d;
    d.codigoModeloDiag = 42;
    d.programacoes = {adaptador(11, " P01 ", " cabo_a.png "), adaptador(13, "P02", ""), adaptador(16, "P05")};
    const PlanoConectores p = PlanejarConectores(d);
    ASSERT_EQ(p.adaptadores.size(), 3u);
    // The first panel starts at 350 and each next one 460 further on: 350, 810, 1270. The width
    // grows by the same step from the 340 of a plan without panels: 340 + 3 * 460 = 1720.
    EXPECT_EQ(p.adaptadores[0].esquerda, 350);
    EXPECT_EQ(p.adaptadores[1].esquerda, 810);
    EXPECT_EQ(p.adaptadores[2].esquerda, 1270);
    EXPECT_EQ(p.largura, 1720);
    EXPECT_EQ(p.adaptadores[0].nome, "adp11");
    // The blanks are removed for the panel, although the comparison that decides on a new panel
    // uses the code as stored.
    EXPECT_EQ(p.adaptadores[0].progMultiplex, "P01");
    EXPECT_EQ(p.adaptadores[0].arquivoImagem, "cabo_a.png");
    EXPECT_EQ(p.adaptadores[0].codigoModeloDiag, 42);
    // An empty picture name shows the generic adapter.
    EXPECT_EQ(p.adaptadores[1].arquivoImagem, "obd.png");
    EXPECT_EQ(PlanejarConectores({}).largura, 340);
}

TEST(PlanoConectores, InstrumentPanelSystemEndsWithAdapter76)
{
    DadosConectores d;
    d.codigoModeloDiag = 9;
    d.programacoes = {adaptador(15, "P04"), adaptador(76, "P76")};
    d.adaptadorPainel = adaptador(76, "P76", "painel.png");
    const PlanoConectores p = PlanejarConectores(d);
    // The extra adapter is added at the end without being compared with the row before it, so 76
    // appears twice although the programming code is the same.
    EXPECT_EQ(codigos(p), (std::vector<int>{15, 76, 76}));
    const PainelAdaptador &ultimo = p.adaptadores.back();
    // The added panel carries model code 1 instead of the vehicle's 9.
    EXPECT_EQ(ultimo.codigoModeloDiag, 1);
    EXPECT_EQ(ultimo.esquerda, 1270);
    EXPECT_EQ(ultimo.arquivoImagem, "painel.png");
    // Every panel keeps a name of its own.
    EXPECT_EQ(p.adaptadores[1].nome, "adp76");
    EXPECT_EQ(ultimo.nome, "adp76_2");
}

TEST(PlanoConectores, AdapterComingBackGetsANameOfItsOwn)
{
    DadosConectores d;
    d.programacoes = {adaptador(11, "X"), adaptador(12, "Y"), adaptador(11, "X"), adaptador(12, "Y")};
    const PlanoConectores p = PlanejarConectores(d);
    QStringList nomes;
    for (const PainelAdaptador &a : p.adaptadores)
        nomes << a.nome;
    // The suffix counts the appearances of each adapter by itself: 11 and 12 both come back as
    // "_2", whatever number of panels lies between.
    EXPECT_EQ(nomes, QStringList({"adp11", "adp12", "adp11_2", "adp12_2"}));
}

TEST(PlanoConectores, PicturesShrinkOnlyWhenLargerThanTheirArea)
{
    const QSize area(444, 415);
    // One factor serves both sides, so the proportions stay. 640x480 is limited by its width, 444
    // / 640, which gives a height of 333; 300x830 is limited by its height, 415 / 830, which
    // halves it to 150x415. A picture that fits is not enlarged.
    const std::pair<QSize, QSize> casos[] = {
        {{200, 100}, {200, 100}}, {{444, 415}, {444, 415}}, {{640, 480}, {444, 333}},
        {{300, 830}, {150, 415}}, {{888, 100}, {444, 50}},
    };
    for (const auto &[imagem, esperado] : casos)
        EXPECT_EQ(TamanhoNaArea(imagem, area), esperado) << imagem.width() << "x" << imagem.height();
}
