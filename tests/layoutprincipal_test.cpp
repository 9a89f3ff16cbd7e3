#include <gtest/gtest.h>

#include "app/LayoutPrincipal.h"

struct CasoLayout {
    int W;
    int larguraOpcao;
    std::vector<int> leftsOpcao;
    int larguraSelecao;
    std::vector<int> leftsSelecao;
};

class LayoutPrincipalTest : public ::testing::TestWithParam<CasoLayout>
{
};

TEST_P(LayoutPrincipalTest, ButtonsFollowTheWindowWidth)
{
    const CasoLayout c = GetParam();
    const auto opcao = LayoutPrincipal::menuInferior(c.W);
    for (size_t i = 0; i < opcao.size(); ++i) {
        EXPECT_EQ(opcao[i].width(), c.larguraOpcao);
        EXPECT_EQ(opcao[i].top(), 6);
        EXPECT_EQ(opcao[i].height(), 89);
        if (!c.leftsOpcao.empty()) {
            EXPECT_EQ(opcao[i].left(), c.leftsOpcao[i]) << "button " << i;
        }
    }
    const auto selecao = LayoutPrincipal::menuSuperior(c.W);
    for (size_t i = 0; i < selecao.size(); ++i) {
        EXPECT_EQ(selecao[i].width(), c.larguraSelecao);
        EXPECT_EQ(selecao[i].left(), c.leftsSelecao[i]);
        EXPECT_EQ(selecao[i].top(), selecao[0].top());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modos, LayoutPrincipalTest,
    ::testing::Values(CasoLayout{1024, 108, {5, 118, 231, 344, 457, 570, 683, 796, 909}, 330, {8, 346, 684}},
                      CasoLayout{600, 61, {5, 71, 137, 203, 269, 335, 401, 467, 533}, 189, {8, 205, 402}}),
    [](const auto &info) { return "W" + std::to_string(info.param.W); });

TEST(LayoutPrincipal, LogoAndTitleShareTheBar)
{
    EXPECT_EQ(LayoutPrincipal::logo(1024), QRect(823, 0, 200, 64));
    EXPECT_EQ(LayoutPrincipal::titulo(1024), QRect(10, 0, 813, 40));
}

TEST(LayoutPrincipal, FaultCodeEntrySitsUnderTheLogoInsideThePanel)
{
    const struct {
        QSize painel, logo;
        QRect entrada;
    } casos[] = {
        {{1024, 539}, {200, 80}, {132, 319, 760, 110}}, // under the centred logo
        {{600, 859}, {200, 80}, {10, 479, 580, 110}},   // a narrow panel narrows it
        {{1024, 300}, {200, 80}, {132, 180, 760, 110}}, // a short one keeps it inside
        {{1024, 100}, {200, 80}, {132, 0, 760, 110}},   // shorter than the entry: from the top
    };
    for (const auto &c : casos)
        EXPECT_EQ(LayoutPrincipal::entradaCodigo(c.painel, c.logo, 760, 110), c.entrada) << c.painel.height();
}

TEST(LayoutPrincipal, TheReadingsButtonsSitInTheTitleBarBeforeTheLogo)
{
    // Wide: full-sized buttons ending before the logo; narrow: they share what the title leaves.
    EXPECT_EQ(LayoutPrincipal::botoesTopo(1024, 2),
              (std::vector<QRect>{QRect(451, 3, 180, 58), QRect(637, 3, 180, 58)}));
    EXPECT_EQ(LayoutPrincipal::botoesTopo(1024, 1), (std::vector<QRect>{QRect(637, 3, 180, 58)}));
    for (int W : {600, 1024, 1920})
        for (int n : {1, 2}) {
            const auto r = LayoutPrincipal::botoesTopo(W, n);
            ASSERT_EQ(int(r.size()), n);
            EXPECT_GE(r.front().left(), LayoutPrincipal::LarguraTituloMinima) << W;
            EXPECT_LT(r.back().right(), LayoutPrincipal::logo(W).left()) << W;
            EXPECT_GE(r.front().width(), 120) << W; // a finger's width even at 600
            EXPECT_LE(r.back().bottom(), LayoutPrincipal::AlturaTopo) << W;
            for (size_t k = 1; k < r.size(); ++k)
                EXPECT_FALSE(r[k].intersects(r[k - 1])) << W;
        }
}
