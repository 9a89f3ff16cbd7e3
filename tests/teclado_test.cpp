// The on-screen keyboard: its keys, where it stands at each screen size, when it opens by itself,
// and a search typed on it against the same search typed on a physical keyboard.
#include <QApplication>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

#include "app/LayoutPrincipal.h"
#include "player/TSwfPlayer.h"
#include "support/LayoutTeclado.h"
#include "support/TBotaoImagem.h"
#include "support/TTecladoTela.h"
#include "support/Toque.h"
#include "tests/PrincipalFalso.h"
#include "viewers/LayoutListas.h"
#include "viewers/TfrmListas.h"

namespace
{
// Checks the on-screen keyboard first as plain layout functions, with no window, and then as a
// live widget beside the search box of the lists window. The live tests press keys with mouse
// clicks through tocar and send physical typing as key events, so both ways reach the same box and
// their results can be compared. Whether a tap opens the keyboard depends on two things that
// outlive a test: the KIRO_TECLADO_TELA variable and the memory of a physical key having been
// typed. SetUp therefore resets both before it builds the window.
TFalha falha(const QString &pc, const QString &titulo)
{
    TFalha f;
    f.CodPC = pc;
    f.Titulo = titulo;
    f.Texto = "Texto";
    return f;
}

TListaFalhas falhas()
{
    // Chosen so that each search below finds something: accents (ÉLAN, Memória), a space (Rede
    // CAN), a slash (dianteira/esquerda) and several codes that begin with P0.
    return {falha("P0100", "Sensor de massa de ar"), falha("P0200", "Injetor"),
            falha("P0605", "Memória da unidade"),    falha("U0001", "Rede CAN"),
            falha("B1000", "ÉLAN sensor óptico"),    falha("C0035", "Roda dianteira/esquerda")};
}

// Looks through the whole top-level window, not just the box's parent, and gives the first
// keyboard found, or null if there is none.
TTecladoTela *tecladoDe(QLineEdit *caixa)
{
    for (auto *t : caixa->window()->findChildren<TTecladoTela *>())
        return t;
    return nullptr;
}

// Keys as a physical keyboard sends them, accented ones included.
void digitarFisico(QWidget *alvo, const QString &texto)
{
    // The key code comes from the capital letter and the text from the letter as typed: "é" is
    // sent as the key of É with the text "é". Qt's key codes for these Latin letters equal the
    // Unicode values of the capitals.
    for (const QChar ch : texto)
        QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
}

class Teclado : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TSwfPlayer::desligarMotor(true); }
    // The window must be shown before the tests run, as isVisible is false for any child of a
    // hidden window. A fatal failure in here makes the test body be skipped, so the tests may use
    // teclado without checking it for null.
    void SetUp() override
    {
        qunsetenv("KIRO_TECLADO_TELA");
        TTecladoTela::EsquecerTeclaFisica();
        principal.telas.Embutida<TfrmListas>();
        principal.janela.show();
        l().PreparaFalhas(falhas());
        l().show();
        teclado = tecladoDe(l().edtPesquisar);
        ASSERT_NE(teclado, nullptr);
    }
    // Runs before principal is destroyed. The last test has already deleted the window itself;
    // Tela must then give null, on which delete does nothing.
    void TearDown() override { delete principal.telas.Tela<TfrmListas>(); }
    // Looks the window up at each call and needs it to exist, so it must not be called once the
    // window has been deleted.
    TfrmListas &l() { return *principal.telas.Tela<TfrmListas>(); }
    // Flattens the first two columns row by row into one list, so that two searches can be
    // compared with a single equality. Cells without an item are left out.
    QStringList linhas()
    {
        QStringList r;
        for (int i = 0; i < l().stgListas->rowCount(); ++i)
            for (int c = 0; c < 2; ++c)
                if (QTableWidgetItem *it = l().stgListas->item(i, c))
                    r << it->text();
        return r;
    }
    // A failed ASSERT leaves only this function, not the test that called it, so the test goes on
    // without the key having been pressed.
    void tocar(const QString &nome)
    {
        TBotaoImagem *b = teclado->tecla(nome);
        ASSERT_NE(b, nullptr) << nome.toStdString();
        ASSERT_TRUE(b->isVisible()) << nome.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    PrincipalFalso principal;
    TTecladoTela *teclado = nullptr;
};
} // namespace

TEST(LayoutTeclado, EveryKeyHasANameAndTheLettersTheSearchNeeds)
{
    QStringList nomesLargo;
    for (const LayoutTeclado::Arranjo &a :
         {LayoutTeclado::ArranjoLargo(), LayoutTeclado::ArranjoEstreito()}) {
        QStringList nomes;
        // The cells already taken, as row and column. A key at column 2 that is 3 columns wide
        // takes columns 2, 3 and 4 of its row; insert reports false for a cell that an earlier key
        // holds.
        std::set<std::pair<int, int>> ocupadas;
        for (const auto &t : a.teclas) {
            EXPECT_FALSE(t.nome.isEmpty());
            EXPECT_LE(t.coluna + t.colunas, a.colunas) << t.nome.toStdString();
            EXPECT_LT(t.linha, a.linhas) << t.nome.toStdString();
            for (int c = t.coluna; c < t.coluna + t.colunas; ++c)
                EXPECT_TRUE(ocupadas.insert({t.linha, c}).second)
                    << "two keys in one place: " << t.nome.toStdString();
            nomes << t.nome;
        }
        for (const QChar n : QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ÁÂÃÀÉÊÍÓÔÕÚÇ"))
            EXPECT_EQ(nomes.count(QString(n)), 1) << QString(n).toStdString();
        // The key that puts the keyboard away is not taken for the program's own "Fechar".
        for (const char *n : {"Espaço", "Apagar", "Limpar", "Pesquisar", "Ocultar teclado", "Dois pontos"})
            EXPECT_EQ(nomes.count(QString::fromUtf8(n)), 1) << n;
        EXPECT_FALSE(nomes.contains("Fechar"));
        // A set drops repeats, so equal sizes mean that no name is used twice. That matters
        // because keys are looked up by name.
        EXPECT_EQ(nomes.size(), QSet<QString>(nomes.begin(), nomes.end()).size());
        nomes.sort();
        // The first pass stores its sorted names and then compares them with themselves; the real
        // comparison comes on the second pass. Sorting leaves out the order of the keys, which may
        // differ.
        if (nomesLargo.isEmpty())
            nomesLargo = nomes;
        EXPECT_EQ(nomes, nomesLargo) << "both arrangements have the same keys";
    }
}

TEST(LayoutTeclado, KeysAreAFingerWideOnEveryScreen)
{
    for (const int largura : {600, 700, 768, 1024, 1366}) {
        const LayoutTeclado::Arranjo a = LayoutTeclado::ArranjoPara(largura);
        // The distance between the left edges of two neighbouring columns includes one gap, so
        // taking Espaco off leaves the width of a key one column wide.
        const int tecla = LayoutTeclado::EsquerdaDaColuna(a, largura, 1) -
                          LayoutTeclado::EsquerdaDaColuna(a, largura, 0) - LayoutTeclado::Espaco;
        EXPECT_GE(tecla, LayoutTeclado::AlturaMinimaTecla) << largura;
        // Column a.colunas is one past the last, so its left edge marks where the row of keys
        // ends.
        EXPECT_LE(LayoutTeclado::EsquerdaDaColuna(a, largura, a.colunas), largura) << largura;
    }
    EXPECT_EQ(LayoutTeclado::ArranjoPara(1024).colunas, 15);
    EXPECT_EQ(LayoutTeclado::ArranjoPara(600).colunas, 11);
}

TEST(LayoutTeclado, OpensByItselfOnlyWithoutAPhysicalKeyboardUnlessTheMachineSaysSo)
{
    using namespace LayoutTeclado;
    EXPECT_EQ(ModoDoAmbiente(""), Modo::Automatico);
    // Spaces, line ends and capitals around the word do not matter. An unknown word, like "talvez"
    // below, counts as no setting at all.
    EXPECT_EQ(ModoDoAmbiente(" Sempre\n"), Modo::Sempre);
    EXPECT_EQ(ModoDoAmbiente("nunca"), Modo::Nunca);
    EXPECT_EQ(ModoDoAmbiente("talvez"), Modo::Automatico);
    // The second argument tells whether a physical key has been seen. It decides in Automatico,
    // while Sempre opens in spite of one and Nunca stays shut even without one.
    EXPECT_TRUE(AbrirAoTocar(Modo::Automatico, false));
    EXPECT_FALSE(AbrirAoTocar(Modo::Automatico, true));
    EXPECT_TRUE(AbrirAoTocar(Modo::Sempre, true));
    EXPECT_FALSE(AbrirAoTocar(Modo::Nunca, false));
}

class LugarTeclado : public ::testing::TestWithParam<QSize>
{
};

// One rule: along the bottom of the window across its whole width, so that nothing of what lies
// under it peeks out beside it. The lists viewer's box under the main window's top menus is left
// clear; a box low on the screen that its window did not move is not covered either, the keyboard
// then made lower or put along the top; its keys keep a finger's height.
TEST_P(LugarTeclado, LiesAlongTheBottomAndNeverCoversTheBoxItTypesInto)
{
    const QSize tela = GetParam();
    const QRect area(QPoint(0, 0), tela);
    const LayoutTeclado::Arranjo arranjo = LayoutTeclado::ArranjoPara(tela.width());
    const int linhas = arranjo.linhas;
    const int topoLista = LayoutPrincipal::AlturaTopo + LayoutPrincipal::AlturaMenuTop;
    // calcular answers in the coordinates of the lists area, which starts under the top bar and
    // menu. Moving the box down by topoLista puts it in the window's coordinates, the ones area
    // and Lugar use.
    const QRect caixaLista =
        LayoutListas::calcular(TTipoInfo::Falhas, tela, QSize(tela.width(), tela.height() - topoLista - 100),
                               false, true)
            .caixa.translated(0, topoLista);
    // An empty rectangle stands for no box to avoid, which gives the plain place at the bottom.
    const QRect sozinho = LayoutTeclado::Lugar(area, QRect());
    for (const QRect &r : {sozinho, LayoutTeclado::Lugar(area, caixaLista)}) {
        EXPECT_EQ(r.left(), 0) << tela.width();
        EXPECT_EQ(r.width(), tela.width());
        EXPECT_EQ(r.bottom(), area.bottom());
        EXPECT_GE(LayoutTeclado::AlturaTecla(arranjo, r.height()), LayoutTeclado::AlturaMinimaTecla);
        EXPECT_LE(r.height(), linhas * LayoutTeclado::AlturaMaximaTecla);
        EXPECT_FALSE(r.intersects(caixaLista));
    }
    // The last leaves under it rows of a finger's height without the gaps between them.
    const QRect caixas[] = {
        QRect(100, tela.height() - 150, 300, 40), QRect(tela.width() / 3, tela.height() / 2 - 20, 300, 40),
        QRect(100, tela.height() - 4 - linhas * LayoutTeclado::AlturaMinimaTecla - 40, 300, 40)};
    // On a 1024x768 screen the first box covers y 618 to 657 and leaves 110 pixels under it, and
    // the second covers 364 to 403 in the middle. The third leaves just 4 pixels more than the
    // rows need at their least height.
    for (const QRect &caixa : caixas) {
        const QRect r = LayoutTeclado::Lugar(area, caixa);
        EXPECT_FALSE(r.intersects(caixa)) << tela.width() << "x" << tela.height() << " box at " << caixa.y();
        // A keyboard moved to the top or made lower must still lie wholly on the screen.
        EXPECT_TRUE(area.contains(r)) << tela.width() << "x" << tela.height();
        EXPECT_EQ(r.width(), tela.width());
        EXPECT_GE(LayoutTeclado::AlturaTecla(arranjo, r.height()), LayoutTeclado::AlturaMinimaTecla)
            << tela.width() << "x" << tela.height() << " box at " << caixa.y();
    }
}

// The width of 600 brings in the narrow arrangement of 11 columns and 1024 the wide one of 15, so
// the rule is tried on both.
INSTANTIATE_TEST_SUITE_P(Telas, LugarTeclado,
                         ::testing::Values(QSize(1024, 768), QSize(1280, 1024), QSize(1366, 768),
                                           QSize(1920, 1080), QSize(600, 1024)));

TEST_F(Teclado, SearchTypedOnTheKeysShowsWhatTheSameSearchTypedOnAKeyboardShows)
{
    const struct {
        const char *fisico;  // typed on a physical keyboard
        const char *teclado; // the keys pressed on screen, in order; empty: the letters of fisico
        const char *caixa;   // what the box then holds
    } casos[] = {
        {"P0100", "", "P0100"},           {"sensor", "", "SENSOR"},       {"élan", "", "ÉLAN"},
        {"memória", "", "MEMÓRIA"},       {"rede can", "", "REDE CAN"},   {"dianteira/", "", "DIANTEIRA/"},
        {"p06", "P|0|5|Apagar|6", "P06"}, {"u0", "X|Y|Limpar|U|0", "U0"},
    };
    // The physical search runs first and its rows become the expected ones; the box and the table
    // are then emptied and the same search is made on the keys.
    for (const auto &c : casos) {
        const QString fisico = QString::fromUtf8(c.fisico);
        l().edtPesquisar->clear();
        l().edtPesquisar->setFocus();
        digitarFisico(l().edtPesquisar, fisico);
        QTest::keyClick(l().edtPesquisar, Qt::Key_Return);
        const QStringList esperadas = linhas();
        // Without a row here the comparison below would hold for two empty lists and prove
        // nothing.
        EXPECT_FALSE(esperadas.isEmpty()) << c.fisico;

        l().edtPesquisar->clear();
        // Rows left over from the physical search would otherwise pass for the result of the keys.
        l().stgListas->setRowCount(0);
        teclado->Abrir();
        // Skipping empty parts turns "" into an empty list, which selects the letters of fisico
        // below. "P|0|5|Apagar|6" gives five keys, and the box goes through P, P0, P05, P0 and
        // P06.
        QStringList teclas = QString::fromUtf8(c.teclado).split('|', Qt::SkipEmptyParts);
        // Keys are named by their capitals, and the space has a name of its own: "rede can"
        // becomes R, E, D, E, Espaço, C, A, N. The box then holds capitals where physical typing
        // left small letters, so the rows agree only if the search ignores case.
        if (teclas.isEmpty())
            for (const QChar ch : QLocale().toUpper(fisico))
                teclas << (ch == ' ' ? QString::fromUtf8("Espaço") : QString(ch));
        for (const QString &t : teclas)
            tocar(t);
        EXPECT_EQ(l().edtPesquisar->text(), QString::fromUtf8(c.caixa)) << c.fisico;
        tocar("Pesquisar");
        EXPECT_EQ(linhas(), esperadas) << c.fisico;
        EXPECT_FALSE(teclado->isVisible()) << "the results stand free after a search";
    }
}

TEST_F(Teclado, OpensOnATapUntilAKeyIsTypedAndByItsButtonAlways)
{
    QTest::mouseClick(l().edtPesquisar, Qt::LeftButton);
    ASSERT_TRUE(teclado->isVisible());
    // The focus has to stay in the box while the keyboard is open, or physical keys would no
    // longer reach it.
    EXPECT_EQ(principal.janela.focusWidget(), l().edtPesquisar);
    const QRect caixa(l().edtPesquisar->mapTo(&principal.janela, QPoint(0, 0)), l().edtPesquisar->size());
    EXPECT_FALSE(teclado->geometry().intersects(caixa));
    tocar("Ocultar teclado");
    EXPECT_FALSE(teclado->isVisible());

    // A physical key: the keyboard is not needed, and the keys still type as before.
    QTest::keyClicks(l().edtPesquisar, "p0");
    EXPECT_EQ(l().edtPesquisar->text(), "p0");
    // The typing just above counts as a physical key seen, so the same tap that opened the
    // keyboard at the start now leaves it shut.
    QTest::mouseClick(l().edtPesquisar, Qt::LeftButton);
    EXPECT_FALSE(teclado->isVisible());
    // The button does not ask whether a physical key was seen.
    l().smbTeclado->click();
    ASSERT_TRUE(teclado->isVisible());
    tocar("0");
    EXPECT_EQ(l().edtPesquisar->text(), "p00");
    // Typing on the physical keyboard puts the keys on screen away.
    QTest::keyClick(l().edtPesquisar, Qt::Key_2);
    EXPECT_EQ(l().edtPesquisar->text(), "p002");
    EXPECT_FALSE(teclado->isVisible());
    l().smbTeclado->click();

    // The machine's setting decides against the rule of the keys seen.
    tocar("Ocultar teclado");
    // A physical key is still remembered here, so only the setting can make the tap open the
    // keyboard. The change works on a living window, so the variable must be read again after
    // start-up.
    qputenv("KIRO_TECLADO_TELA", "sempre");
    QTest::mouseClick(l().edtPesquisar, Qt::LeftButton);
    EXPECT_TRUE(teclado->isVisible());
    tocar("Ocultar teclado");
    qputenv("KIRO_TECLADO_TELA", "nunca");
    // Forgetting the key leaves "nunca" as the only reason for the keyboard to stay shut.
    TTecladoTela::EsquecerTeclaFisica();
    QTest::mouseClick(l().edtPesquisar, Qt::LeftButton);
    EXPECT_FALSE(teclado->isVisible());
    qunsetenv("KIRO_TECLADO_TELA");
}

TEST_F(Teclado, ATapOutsidePutsTheKeysAwayAndGoesOnToWhatItWasFor)
{
    l().Pesquisar("P0");
    ASSERT_GE(l().stgListas->rowCount(), 2);
    teclado->Abrir();
    ASSERT_TRUE(teclado->isVisible());
    // On the keys, in the box and on the keyboard's own button it stays (the button puts it away).
    tocar("P");
    EXPECT_TRUE(teclado->isVisible());
    QTest::mouseClick(l().edtPesquisar, Qt::LeftButton);
    EXPECT_TRUE(teclado->isVisible());
    // If this press counted as a tap outside, the keyboard would already be hidden when the
    // button's click arrived, and the click would open it again.
    QTest::mouseClick(l().smbTeclado, Qt::LeftButton);
    EXPECT_FALSE(teclado->isVisible()) << "the button that opened it puts it away";
    QTest::mouseClick(l().smbTeclado, Qt::LeftButton);
    ASSERT_TRUE(teclado->isVisible());

    // A row of the list beside it: the keys go, and the row is selected as by any tap.
    QWidget *linhas = l().stgListas->viewport();
    // The row's rectangle is in the coordinates of the table's viewport. It is mapped to the
    // window for the check below, because a row under the keyboard could not be tapped.
    const QRect segunda = l().stgListas->visualRect(l().stgListas->model()->index(1, 0));
    ASSERT_FALSE(teclado->geometry().intersects(
        QRect(linhas->mapTo(&principal.janela, segunda.topLeft()), segunda.size())));
    QTest::mouseClick(linhas, Qt::LeftButton, {}, segunda.center());
    EXPECT_FALSE(teclado->isVisible());
    // The tap that hid the keyboard must also reach the table; were it swallowed, the user would
    // have to tap twice.
    EXPECT_EQ(l().stgListas->currentRow(), 1);
}

// A Wi-Fi adapter's address, "host:port", typed on the keys in either arrangement.
TEST_F(Teclado, TypesAnAddressWithItsColonLyingAndStandingUp)
{
    for (const QSize tela : {QSize(1024, 768), QSize(600, 1024)}) {
        principal.janela.resize(tela);
        l().setGeometry(QRect(QPoint(), tela));
        teclado->Abrir();
        ASSERT_TRUE(teclado->isVisible());
        ASSERT_EQ(teclado->width(), tela.width());
        // The box still holds the address from the first size on the second pass, and the keys
        // would add to it.
        tocar("Limpar");
        for (const char *t : {"1", "0", ".", "0", ".", "0", ".", "7", "Dois pontos", "3", "5", "0", "0", "0"})
            tocar(QString::fromUtf8(t));
        EXPECT_EQ(l().edtPesquisar->text(), "10.0.0.7:35000") << tela.width();
        // The key is looked up by its name in words, while its face shows the sign it types.
        EXPECT_EQ(teclado->tecla("Dois pontos")->text(), ":");
        tocar("Ocultar teclado");
    }
}

TEST_F(Teclado, FollowsTheWindowAndGoesWithItsBox)
{
    teclado->Abrir();
    ASSERT_TRUE(teclado->isVisible());
    for (TBotaoImagem *b : teclado->findChildren<TBotaoImagem *>())
        EXPECT_TRUE(Toque::CabeODedo(b->size())) << b->objectName().toStdString();
    // The keyboard stays open during the resize, so it has to follow the window by itself. The
    // panel runs from y 129 to 924 and leaves 100 pixels of the window free below it.
    principal.janela.resize(600, 1024);
    principal.painel->setGeometry(0, 129, 600, 795);
    l().setGeometry(principal.painel->rect());
    const QRect caixa(l().edtPesquisar->mapTo(&principal.janela, QPoint(0, 0)), l().edtPesquisar->size());
    // The height is taken from the keyboard itself, so this checks its place and width: a height
    // of 300 would put its top at 724.
    EXPECT_EQ(teclado->geometry(), QRect(0, 1024 - teclado->height(), 600, teclado->height()));
    EXPECT_FALSE(teclado->geometry().intersects(caixa));
    for (TBotaoImagem *b : teclado->findChildren<TBotaoImagem *>())
        EXPECT_TRUE(Toque::CabeODedo(b->size())) << "at 600 wide " << b->objectName().toStdString();
    EXPECT_TRUE(QRect(0, 0, 600, 64).contains(l().smbTeclado->geometry()))
        << "both search buttons inside a portrait window";

    l().hide();
    EXPECT_FALSE(teclado->isVisible());
    // QPointer turns null when the object it points to is destroyed, so it can be asked
    // afterwards, unlike the plain pointer teclado.
    QPointer<TTecladoTela> vivo = teclado;
    delete principal.telas.Tela<TfrmListas>();
    // No event loop runs here, so an object handed to deleteLater would stay alive until its
    // delete event is sent by hand. The main window still exists, so the keyboard has to go
    // because its lists window went.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vivo.isNull());
}
