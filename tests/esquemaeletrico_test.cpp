/*
 * Tests the wiring-diagram viewer at two levels: a live form driven through its buttons, and the
 * pure layout calculation driven by window sizes alone. The form tests load a list with
 * CarregaEsquemas, choose a page with LerSwf, and then read back the player's movie, zoom and
 * posted keys with the engine switched off. The layout tests compare the rectangles from
 * LayoutEsquemaEletrico::calcular with ones worked out by hand, then check a wider set of sizes
 * for overlap. The closing test joins both levels: it paints the form over a black parent and
 * reads the pixels where calcular puts the gap.
 */
#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "data/Contexto.h"
#include "player/TSwfPlayer.h"
#include "support/Estilo.h"
#include "support/Globais.h"
#include "support/TBotaoImagem.h"
#include "support/Toque.h"
#include "tests/PrincipalFalso.h"
#include "tests/TestSupport.h"
#include "viewers/LayoutEsquemaEletrico.h"
#include "viewers/TfrmEsquemaEletrico.h"

// GoogleTest finds this by argument-dependent lookup, so it must stand in QRect's own namespace,
// the global one. Inside the anonymous namespace below it would not be found, and a failed
// comparison would print raw bytes.
void PrintTo(const QRect &r, std::ostream *os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace
{
class EsquemaEletrico : public ::testing::Test
{
protected:
    // Runs once, before the first fixture is built, so no form of this suite is made with the
    // engine on.
    static void SetUpTestSuite() { TSwfPlayer::desligarMotor(true); }
    void SetUp() override { frm = new TfrmEsquemaEletrico(principal, nullptr); }
    // A form that a parent has already destroyed leaves the QPointer null, and deleting null does
    // nothing. The last test relies on this, because its local parent widget takes the form with
    // it.
    void TearDown() override { delete frm; }
    TBotaoImagem *botao(const char *nome) const
    {
        auto *b = frm->findChild<TBotaoImagem *>(nome);
        // The ASSERT_ macros need a function returning void, so a missing name is reported by
        // EXPECT and the null still goes back to the caller.
        EXPECT_NE(b, nullptr) << nome;
        return b;
    }
    TSwfPlayer *player() const { return frm->findChild<TSwfPlayer *>("swfEsqEletrico"); }
    // As a member it is in place before SetUp builds the form. The movie paths expected below are
    // this prefix followed by the list entry.
    TrocaPastaInstalacao instalacao{"/inst/"};
    std::pair<bool, bool> paginacao() const
    {
        return {botao("smbAnterior")->isEnabled(), botao("smbProximo")->isEnabled()};
    }

    PrincipalFalso principal;
    QPointer<TfrmEsquemaEletrico> frm;
};

// In the order they stand.
const char *const kNomesBotoes[] = {"smbAnterior",  "smbProximo", "smbZoomMais",
                                    "smbZoomMenos", "smbZoom100", "smbImprime"};
} // namespace

TEST_F(EsquemaEletrico, PagingButtonsFollowThePageShown)
{
    struct Caso {
        int n, pagina;
        bool anterior, proximo;
    };
    // Previous is enabled when the page is above 0, next when it is below n - 1: with 3 diagrams,
    // page 1 has both and page 2 only previous. With no diagrams page 0 has neither.
    const Caso casos[] = {
        {0, 0, false, false}, {1, 0, false, false}, {2, 0, false, true}, {2, 1, true, false},
        {3, 0, false, true},  {3, 1, true, true},   {3, 2, true, false},
    };
    for (const Caso &c : casos) {
        TArrayStr lista;
        for (int i = 0; i < c.n; ++i)
            lista << QString("swf/00003/00023/esq_%1.swf").arg(i);
        // One form serves every case, so loading must replace the list before it. Were entries
        // appended, page 1 of the two-diagram case would still have a next page.
        frm->CarregaEsquemas(lista);
        frm->LerSwf(c.pagina);
        SCOPED_TRACE(std::to_string(c.n) + " diagrams, page " + std::to_string(c.pagina));
        EXPECT_EQ(paginacao(), std::make_pair(c.anterior, c.proximo));
        EXPECT_EQ(frm->indiceAtual(), c.pagina);
        // With no diagrams there is no lista[0] to compare with.
        if (c.n > 0) {
            EXPECT_EQ(player()->Movie(), "/inst/" + lista[c.pagina]);
        }
    }
}

TEST_F(EsquemaEletrico, AnEmptyListReadsNoEntry)
{
    frm->CarregaEsquemas({});
    frm->LerSwf(0);
    EXPECT_EQ(paginacao(), std::make_pair(false, false));
    EXPECT_TRUE(player()->Movie().isEmpty());
}

TEST_F(EsquemaEletrico, AnEmptyEntryIsAPageWithoutDiagram)
{
    // The empty entry keeps its place in the count: next goes from 0 to 1, not straight to 2, and
    // both buttons stay enabled there because neighbours exist on both sides.
    frm->CarregaEsquemas({"swf/00003/00023/a.swf", "", "swf/00003/00023/c.swf"});
    frm->LerSwf(0);
    botao("smbProximo")->click();
    EXPECT_EQ(frm->indiceAtual(), 1);
    EXPECT_TRUE(player()->Movie().isEmpty());
    EXPECT_EQ(paginacao(), std::make_pair(true, true));
    botao("smbProximo")->click();
    EXPECT_EQ(player()->Movie(), "/inst/swf/00003/00023/c.swf");
    EXPECT_EQ(paginacao(), std::make_pair(true, false));
    botao("smbAnterior")->click();
    botao("smbAnterior")->click();
    EXPECT_EQ(player()->Movie(), "/inst/swf/00003/00023/a.swf");
    EXPECT_EQ(paginacao(), std::make_pair(false, true));
}

TEST_F(EsquemaEletrico, ZoomWorksOnThePlayerAndOnTheDiagramKeys)
{
    frm->CarregaEsquemas({"swf/00003/00023/a.swf"});
    frm->LerSwf(0);
    botao("smbZoomMais")->click();
    // One click does two things, scaling the player by 1.25 and posting a key to the diagram, so
    // both are checked.
    EXPECT_DOUBLE_EQ(player()->escalaZoom(), 1.25);
    EXPECT_EQ(player()->teclasPostadas(), QList<int>({0x6B}));
    botao("smbZoomMenos")->click();
    EXPECT_DOUBLE_EQ(player()->escalaZoom(), 1.0);
    EXPECT_EQ(player()->teclasPostadas(), QList<int>({0x6B, 0x6D}));
}

TEST_F(EsquemaEletrico, ZoomStepsInAndOutComeBackToTheFirstView)
{
    frm->CarregaEsquemas({"swf/00003/00023/a.swf"});
    frm->LerSwf(0);
    // The rounds share one form, so each must end at 1.0 for the next to start from there.
    // EXPECT_DOUBLE_EQ allows 4 units in the last place, which is all the rounding that five steps
    // in and five out may leave.
    for (const int passos : {1, 2, 5}) {
        for (int i = 0; i < passos; ++i)
            botao("smbZoomMais")->click();
        EXPECT_GT(player()->escalaZoom(), 1.2) << passos;
        for (int i = 0; i < passos; ++i)
            botao("smbZoomMenos")->click();
        EXPECT_DOUBLE_EQ(player()->escalaZoom(), 1.0) << passos;
    }
    // Out first and back in again, too.
    botao("smbZoomMenos")->click();
    botao("smbZoomMenos")->click();
    // Two steps out give 1 / 1.25 / 1.25 = 0.64. If the zoom stopped at 1.0 on the way out, the
    // two steps in would end at 1.5625 instead.
    EXPECT_LT(player()->escalaZoom(), 0.7);
    botao("smbZoomMais")->click();
    botao("smbZoomMais")->click();
    EXPECT_DOUBLE_EQ(player()->escalaZoom(), 1.0);
}

TEST_F(EsquemaEletrico, ExpandTogglesTheMainWindowMenus)
{
    botao("smbZoom100")->click();
    botao("smbZoom100")->click();
    EXPECT_EQ(principal.alternancias, 2);
}

TEST_F(EsquemaEletrico, PrintPutsTheWholeScreenOnThePreview)
{
    frm->resize(600, 900);
    frm->show();
    botao("smbImprime")->click();
    ASSERT_TRUE(principal.telas.Tela<TfrmRpt>());
    const QSize tela = QGuiApplication::primaryScreen()->size();
    // The image is measured in device pixels and the screen in logical ones: a 1920 x 1080 screen
    // at ratio 1.5 gives 2880 x 1620. The 600 x 900 form has no part in it.
    EXPECT_EQ(principal.telas.Tela<TfrmRpt>()->img().size(),
              tela * QGuiApplication::primaryScreen()->devicePixelRatio());
    // The preview opens once its printer is found, the interface free meanwhile.
    ASSERT_TRUE(esperar([&] { return principal.telas.Tela<TfrmRpt>()->previa() != nullptr; }));
    TfrmPrevia *previa = principal.telas.Tela<TfrmRpt>()->previa();
    EXPECT_TRUE(previa->isVisible());
    EXPECT_TRUE(previa->isMaximized());
    // The paper follows the screen, not the form, so this upright form still prints lying down on
    // a wide screen. A square screen counts as landscape.
    const QPageLayout::Orientation esperada =
        tela.height() > tela.width() ? QPageLayout::Portrait : QPageLayout::Landscape;
    EXPECT_EQ(previa->pagina->orientation(), esperada);
    previa->close();
}

TEST_F(EsquemaEletrico, WindowIsLaidOutOnEveryResize)
{
    frm->resize(600, 900);
    frm->show();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(botao(kNomesBotoes[i])->geometry(), QRect(5 + 85 * i, 0, 70, 52)) << kNomesBotoes[i];
    EXPECT_EQ(frm->findChild<QWidget *>("pnlBotoes")->geometry(), QRect(0, 840, 600, 60));
    // The strip takes 60 of the 900 in height, leaving 600 x 840. Three pixels off each side make
    // 594 x 834.
    EXPECT_EQ(player()->geometry(), QRect(3, 3, 594, 834));
    frm->resize(700, 700);
    EXPECT_EQ(frm->findChild<QWidget *>("pnlBotoes")->geometry(), QRect(0, 0, 62, 700));
    // Tops advance by the step plus 4, so the sixth button stands at 5 * (95 + 4) = 495.
    EXPECT_EQ(botao("smbImprime")->geometry(), QRect(0, 5 * 99, 60, 52)); // step (700 - 32) div 7 = 95
    for (const char *nome : kNomesBotoes)
        EXPECT_TRUE(botao(nome)->text().isEmpty()) << nome;
}

// The corners follow the button order and are relative to the strip, while pnlBotoes is in window
// coordinates. That is why a row at the bottom still has tops of 0.
struct CasoLayout {
    int largura, altura;
    bool retrato;
    std::array<QPoint, 6> cantos;
    QSize botao;
    QRect pnlBotoes;
};

// Global like CasoLayout itself, so that GoogleTest can find it and describe a parameter by its
// size.
void PrintTo(const CasoLayout &c, std::ostream *os)
{
    *os << c.largura << " x " << c.altura;
}

class LayoutEsquemaTest : public ::testing::TestWithParam<CasoLayout>
{
};

TEST_P(LayoutEsquemaTest, ButtonsStandInARowOrAColumn)
{
    const CasoLayout c = GetParam();
    const auto g = LayoutEsquemaEletrico::calcular(c.largura, c.altura);
    EXPECT_EQ(g.retrato, c.retrato);
    EXPECT_EQ(g.pnlBotoes, c.pnlBotoes);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(g.botoes[i], QRect(c.cantos[i], c.botao)) << "button " << i;
    // The player fills what the strip leaves, 3 pixels in.
    EXPECT_EQ(g.Panel1.united(g.pnlBotoes), QRect(0, 0, c.largura, c.altura));
    // The united rectangle is only a bounding box, which would also match if the two overlapped;
    // this rules that out.
    EXPECT_FALSE(g.Panel1.intersects(g.pnlBotoes));
    // The player's rectangle is relative to Panel1, hence the move to the origin before the margin
    // is taken off.
    EXPECT_EQ(g.player, g.Panel1.translated(-g.Panel1.topLeft()).adjusted(3, 3, -3, -3));
}

INSTANTIATE_TEST_SUITE_P(
    Orientacoes, LayoutEsquemaTest,
    ::testing::Values(
        // Step (600 - 40) div 7 = 80: each left is the previous one + 85.
        CasoLayout{600,
                   900,
                   true,
                   {{{5, 0}, {90, 0}, {175, 0}, {260, 0}, {345, 0}, {430, 0}}},
                   {70, 52},
                   {0, 840, 600, 60}},
        // A square counts as landscape: step (500 - 32) div 7 = 66, each top the previous one + 70.
        CasoLayout{500,
                   500,
                   false,
                   {{{0, 0}, {0, 70}, {0, 140}, {0, 210}, {0, 280}, {0, 350}}},
                   {60, 52},
                   {0, 0, 62, 500}},
        // The design size is portrait: step (439 - 40) div 7 = 57 would lay the 70-wide buttons over
        // each other; they close up side by side instead, 69 wide, 2 apart.
        CasoLayout{439,
                   544,
                   true,
                   {{{5, 0}, {76, 0}, {147, 0}, {218, 0}, {289, 0}, {360, 0}}},
                   {69, 52},
                   {0, 484, 439, 60}},
        // The view area of a 1024 x 768 main window: step (603 - 32) div 7 = 81.
        CasoLayout{1024,
                   603,
                   false,
                   {{{0, 0}, {0, 85}, {0, 170}, {0, 255}, {0, 340}, {0, 425}}},
                   {60, 52},
                   {0, 0, 62, 603}}),
    [](const auto &info) {
        // Test names must be unique and free of spaces and signs, so no two cases may share a
        // size. The first becomes W600H900.
        return "W" + std::to_string(info.param.largura) + "H" + std::to_string(info.param.altura);
    });

// Where the plan's steps would lay the buttons over each other (a short window lying down, a
// narrow one standing up), they close up, a finger's size each, in two lines if need be; always
// inside the strip and apart.
TEST(LayoutEsquema, ButtonsNeverOverlapNorShrinkBelowAFinger)
{
    // At 600 x 277 the step would be (277 - 32) div 7 = 35, plus 4, which is less than a button's
    // height of 52. At 1024 x 371 it is 48 + 4 = 52, so the buttons would just touch.
    for (const QSize janela : {QSize(1024, 603), QSize(600, 277), QSize(1024, 371), QSize(600, 200),
                               QSize(400, 900), QSize(260, 700), QSize(439, 544)}) {
        const auto g = LayoutEsquemaEletrico::calcular(janela.width(), janela.height());
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_TRUE(Toque::CabeODedo(g.botoes[i].size())) << janela.width() << "x" << janela.height();
            // Buttons are placed relative to the strip, so they are compared with its size set at
            // the origin, not with its place in the window.
            EXPECT_TRUE(QRect(QPoint(), g.pnlBotoes.size()).contains(g.botoes[i]))
                << janela.width() << "x" << janela.height() << " button " << i;
            // Taking j below i checks each pair once and never a button against itself.
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(g.botoes[i].intersects(g.botoes[j]))
                    << janela.width() << "x" << janela.height() << " buttons " << j << " and " << i;
        }
        EXPECT_FALSE(g.Panel1.intersects(g.pnlBotoes));
    }
}

TEST_F(EsquemaEletrico, NothingOfTheMainWindowShowsBetweenTheButtonsAndThePlayer)
{
    QWidget fundo; // the main window's black central panel, with its version label
    Estilo::PintarFundo(&fundo, Qt::black);
    fundo.resize(1024, 539);
    // The parent must be set before it is shown: the form is not shown by itself here and appears
    // together with its parent.
    frm->setParent(&fundo);
    frm->setGeometry(fundo.rect());
    fundo.show();
    const QImage imagem = fundo.grab().toImage();
    const auto g = LayoutEsquemaEletrico::calcular(1024, 539);
    // QRect::right() is the last column inside the strip, hence the + 1. The strip is 62 wide and
    // the player 3 pixels in, so x runs over 62, 63 and 64.
    for (int x = g.pnlBotoes.right() + 1; x < g.Panel1.left() + g.player.left(); ++x)
        for (int y : {2, 100, 400})
            EXPECT_EQ(imagem.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}
