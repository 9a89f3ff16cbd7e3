// The on-screen keyboard: its keys, where it stands at each screen size, when it opens by itself,
// and a search typed on it against the same search typed on a physical keyboard.
#include <QApplication>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include "app/LayoutPrincipal.h"
#include "player/TSwfPlayer.h"
#include "support/LayoutTeclado.h"
#include "support/TBotaoImagem.h"
#include "support/TTecladoTela.h"
#include "tests/PrincipalFalso.h"
#include "viewers/LayoutListas.h"
#include "viewers/TfrmListas.h"

namespace
{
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
    return {falha("P0100", "Sensor de massa de ar"), falha("P0200", "Injetor"),
            falha("P0605", "Memória da unidade"),    falha("U0001", "Rede CAN"),
            falha("B1000", "ÉLAN sensor óptico"),    falha("C0035", "Roda dianteira/esquerda")};
}

TTecladoTela *tecladoDe(QLineEdit *caixa)
{
    for (auto *t : caixa->window()->findChildren<TTecladoTela *>())
        return t;
    return nullptr;
}

// Keys as a physical keyboard sends them, accented ones included.
void digitarFisico(QWidget *alvo, const QString &texto)
{
    for (const QChar ch : texto)
        QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
}

class Teclado : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TSwfPlayer::desligarMotor(true); }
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
    void TearDown() override { delete principal.telas.Tela<TfrmListas>(); }
    TfrmListas &l() { return *principal.telas.Tela<TfrmListas>(); }
    QStringList linhas()
    {
        QStringList r;
        for (int i = 0; i < l().stgListas->rowCount(); ++i)
            for (int c = 0; c < 2; ++c)
                if (QTableWidgetItem *it = l().stgListas->item(i, c))
                    r << it->text();
        return r;
    }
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
    QStringList nomes;
    for (const auto &t : LayoutTeclado::Teclas()) {
        EXPECT_FALSE(t.nome.isEmpty());
        EXPECT_LE(t.coluna + t.colunas, LayoutTeclado::Colunas) << t.nome.toStdString();
        EXPECT_LT(t.linha, LayoutTeclado::Linhas) << t.nome.toStdString();
        nomes << t.nome;
    }
    for (const QChar n : QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ÁÂÃÀÉÊÍÓÔÕÚÇ"))
        EXPECT_EQ(nomes.count(QString(n)), 1) << QString(n).toStdString();
    for (const char *n : {"Espaço", "Apagar", "Limpar", "Pesquisar", "Fechar teclado", "Dois pontos"})
        EXPECT_EQ(nomes.count(QString::fromUtf8(n)), 1) << n;
    EXPECT_EQ(nomes.size(), QSet<QString>(nomes.begin(), nomes.end()).size());
}

TEST(LayoutTeclado, OpensByItselfOnlyWithoutAPhysicalKeyboardUnlessTheMachineSaysSo)
{
    using namespace LayoutTeclado;
    EXPECT_EQ(ModoDoAmbiente(""), Modo::Automatico);
    EXPECT_EQ(ModoDoAmbiente(" Sempre\n"), Modo::Sempre);
    EXPECT_EQ(ModoDoAmbiente("nunca"), Modo::Nunca);
    EXPECT_EQ(ModoDoAmbiente("talvez"), Modo::Automatico);
    EXPECT_TRUE(AbrirAoTocar(Modo::Automatico, false));
    EXPECT_FALSE(AbrirAoTocar(Modo::Automatico, true));
    EXPECT_TRUE(AbrirAoTocar(Modo::Sempre, true));
    EXPECT_FALSE(AbrirAoTocar(Modo::Nunca, false));
}

class LugarTeclado : public ::testing::TestWithParam<QSize>
{
};

// The lists viewer's box under the main window's top menus, a box low on the screen (a start-screen
// entry) and one in the middle: the keyboard stays on the screen, off the box, with keys a finger hits.
TEST_P(LugarTeclado, NeverCoversTheBoxItTypesInto)
{
    const QSize tela = GetParam();
    const QRect area(QPoint(0, 0), tela);
    const int topoLista = LayoutPrincipal::AlturaTopo + LayoutPrincipal::AlturaMenuTop;
    const QRect caixaLista =
        LayoutListas::calcular(TTipoInfo::Falhas, tela, QSize(tela.width(), tela.height() - topoLista - 100),
                               false, true)
            .caixa.translated(0, topoLista);
    const QRect caixas[] = {caixaLista, QRect(100, tela.height() - 150, 300, 40),
                            QRect(tela.width() / 3, tela.height() / 2 - 20, 300, 40)};
    for (const QRect &caixa : caixas) {
        const QRect r = LayoutTeclado::Lugar(area, caixa);
        EXPECT_FALSE(r.intersects(caixa)) << tela.width() << "x" << tela.height() << " box at " << caixa.y();
        EXPECT_TRUE(area.contains(r)) << tela.width() << "x" << tela.height();
        EXPECT_GE(r.height(), LayoutTeclado::Linhas * LayoutTeclado::AlturaMinimaTecla)
            << tela.width() << "x" << tela.height() << " box at " << caixa.y();
        EXPECT_LE(r.width(), LayoutTeclado::LarguraMaxima);
    }
}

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
    for (const auto &c : casos) {
        const QString fisico = QString::fromUtf8(c.fisico);
        l().edtPesquisar->clear();
        l().edtPesquisar->setFocus();
        digitarFisico(l().edtPesquisar, fisico);
        QTest::keyClick(l().edtPesquisar, Qt::Key_Return);
        const QStringList esperadas = linhas();
        EXPECT_FALSE(esperadas.isEmpty()) << c.fisico;

        l().edtPesquisar->clear();
        l().stgListas->setRowCount(0);
        teclado->Abrir();
        QStringList teclas = QString::fromUtf8(c.teclado).split('|', Qt::SkipEmptyParts);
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
    EXPECT_EQ(principal.janela.focusWidget(), l().edtPesquisar);
    const QRect caixa(l().edtPesquisar->mapTo(&principal.janela, QPoint(0, 0)), l().edtPesquisar->size());
    EXPECT_FALSE(teclado->geometry().intersects(caixa));
    tocar("Fechar teclado");
    EXPECT_FALSE(teclado->isVisible());

    // A physical key: the keyboard is not needed, and the keys still type as before.
    QTest::keyClicks(l().edtPesquisar, "p0");
    EXPECT_EQ(l().edtPesquisar->text(), "p0");
    QTest::mouseClick(l().edtPesquisar, Qt::LeftButton);
    EXPECT_FALSE(teclado->isVisible());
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
    tocar("Fechar teclado");
    qputenv("KIRO_TECLADO_TELA", "sempre");
    QTest::mouseClick(l().edtPesquisar, Qt::LeftButton);
    EXPECT_TRUE(teclado->isVisible());
    tocar("Fechar teclado");
    qputenv("KIRO_TECLADO_TELA", "nunca");
    TTecladoTela::EsquecerTeclaFisica();
    QTest::mouseClick(l().edtPesquisar, Qt::LeftButton);
    EXPECT_FALSE(teclado->isVisible());
    qunsetenv("KIRO_TECLADO_TELA");
}

TEST_F(Teclado, FollowsTheWindowAndGoesWithItsBox)
{
    teclado->Abrir();
    ASSERT_TRUE(teclado->isVisible());
    principal.janela.resize(600, 1024);
    principal.painel->setGeometry(0, 129, 600, 795);
    l().setGeometry(principal.painel->rect());
    const QRect caixa(l().edtPesquisar->mapTo(&principal.janela, QPoint(0, 0)), l().edtPesquisar->size());
    EXPECT_TRUE(QRect(0, 0, 600, 1024).contains(teclado->geometry()));
    EXPECT_FALSE(teclado->geometry().intersects(caixa));
    EXPECT_TRUE(QRect(0, 0, 600, 64).contains(l().smbTeclado->geometry()))
        << "both search buttons inside a portrait window";

    l().hide();
    EXPECT_FALSE(teclado->isVisible());
    QPointer<TTecladoTela> vivo = teclado;
    delete principal.telas.Tela<TfrmListas>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vivo.isNull());
}
