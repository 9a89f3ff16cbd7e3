#include <gtest/gtest.h>

#include "app/LayoutPrincipal.h"

struct CasoLayout {
    int W;
    int larguraOpcao;
    std::vector<int> leftsOpcao, topsOpcao; // tops empty: all at 6
    int alturaBarra;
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
    EXPECT_EQ(LayoutPrincipal::alturaMenuInferior(c.W), c.alturaBarra);
    for (size_t i = 0; i < opcao.size(); ++i) {
        EXPECT_EQ(opcao[i].width(), c.larguraOpcao);
        EXPECT_EQ(opcao[i].top(), c.topsOpcao.empty() ? 6 : c.topsOpcao[i]) << "button " << i;
        EXPECT_EQ(opcao[i].height(), 89);
        EXPECT_LT(opcao[i].right(), c.W) << "button " << i;
        EXPECT_LE(opcao[i].bottom(), c.alturaBarra - 5) << "button " << i;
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

// The design width; the narrowest with nine in a row; and a window standing up (or one lying down
// as narrow), where nine in a row would be 61 wide with captions a finger cannot read: two rows of
// five places about as wide as at the design width, the close button alone at the right of the
// second.
INSTANTIATE_TEST_SUITE_P(
    Modos, LayoutPrincipalTest,
    ::testing::Values(
        CasoLayout{1024, 108, {5, 118, 231, 344, 457, 570, 683, 796, 909}, {}, 100, 330, {8, 346, 684}},
        CasoLayout{945, 100, {5, 110, 215, 320, 425, 530, 635, 740, 845}, {}, 100, 304, {8, 320, 632}},
        CasoLayout{944,
                   182,
                   {5, 192, 379, 566, 753, 5, 192, 379, 753},
                   {6, 6, 6, 6, 6, 100, 100, 100, 100},
                   194,
                   304,
                   {8, 320, 632}},
        CasoLayout{600,
                   114,
                   {5, 124, 243, 362, 481, 5, 124, 243, 481},
                   {6, 6, 6, 6, 6, 100, 100, 100, 100},
                   194,
                   189,
                   {8, 205, 402}}),
    [](const auto &info) { return "W" + std::to_string(info.param.W); });

TEST(LayoutPrincipal, LogoTitleAndModesButtonShareTheBar)
{
    EXPECT_EQ(LayoutPrincipal::logo(1024), QRect(823, 0, 200, 64));
    EXPECT_EQ(LayoutPrincipal::titulo(1024), QRect(10, 0, 813, 40));
    for (const int W : {600, 1024, 1365}) {
        const QRect modo = LayoutPrincipal::botaoModo(W);
        EXPECT_GE(modo.width(), 44);
        EXPECT_GE(modo.height(), 44);
        EXPECT_LT(modo.right(), LayoutPrincipal::logo(W).left()) << W;
        EXPECT_TRUE(QRect(0, 0, W, LayoutPrincipal::AlturaTopo).contains(modo)) << W;
    }
}

TEST(LayoutPrincipal, FaultCodeEntrySitsUnderTheLogoInsideThePanel)
{
    // First case: x is (1024 - 760) / 2 = 132, and y is the centred logo's top 229 plus its height
    // 80 plus 10, giving 319. At height 300 that sum would be 200, so the entry moves up to 300 -
    // 110 - 10 = 180.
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

TEST(LayoutPrincipal, TheReadingsButtonsSitInTheTitleBarBeforeTheModesButton)
{
    // Wide: full-sized buttons ending before the modes' button; narrow: they share what the title
    // leaves.
    EXPECT_EQ(LayoutPrincipal::botoesTopo(1024, 2),
              (std::vector<QRect>{QRect(387, 3, 180, 58), QRect(573, 3, 180, 58)}));
    EXPECT_EQ(LayoutPrincipal::botoesTopo(1024, 1), (std::vector<QRect>{QRect(573, 3, 180, 58)}));
    for (int W : {600, 768, 1024, 1920})
        for (int n : {1, 2}) {
            const auto r = LayoutPrincipal::botoesTopo(W, n);
            ASSERT_EQ(int(r.size()), n);
            EXPECT_GE(r.front().left(), LayoutPrincipal::LarguraTituloMinima) << W;
            EXPECT_LT(r.back().right(), LayoutPrincipal::botaoModo(W).left()) << W;
            // Wide enough for a caption's word beside its picture even at 600.
            EXPECT_GE(r.front().width(), 100) << W;
            EXPECT_GE(r.front().height(), 44) << W;
            EXPECT_LE(r.back().bottom(), LayoutPrincipal::AlturaTopo) << W;
            for (size_t k = 1; k < r.size(); ++k)
                EXPECT_FALSE(r[k].intersects(r[k - 1])) << W;
        }
}

// With the on-screen keyboard open along the window's bottom, the start screen lives in the part
// of the panel above it: the entry above the keys, the logo hidden where the entry would cover it.
TEST(LayoutPrincipal, TheStartScreenMakesRoomForTheKeyboard)
{
    const QSize painel(1024, 539), logo(270, 90);
    const auto livre = LayoutPrincipal::inicio(painel, logo, 760, 110, painel.height());
    EXPECT_EQ(livre.entrada, LayoutPrincipal::entradaCodigo(painel, logo, 760, 110));
    EXPECT_EQ(livre.areaLogo, QRect(QPoint(0, 0), painel));
    EXPECT_TRUE(livre.logoVisivel);
    for (const int topoTeclado : {400, 298, 239, 150}) {
        const auto p = LayoutPrincipal::inicio(painel, logo, 760, 110, topoTeclado);
        EXPECT_LE(p.entrada.bottom(), qMax(topoTeclado, 110) - 1) << topoTeclado;
        EXPECT_GE(p.entrada.top(), 0) << topoTeclado;
        EXPECT_EQ(p.areaLogo.height(), topoTeclado);
        QRect figura(QPoint(0, 0), logo);
        figura.moveCenter(p.areaLogo.center());
        EXPECT_EQ(p.logoVisivel, !figura.intersects(p.entrada)) << topoTeclado;
    }
    EXPECT_FALSE(LayoutPrincipal::inicio(painel, logo, 760, 110, 239).logoVisivel);
}
