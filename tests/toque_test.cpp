// What a finger meets: the program's style (every control a finger's size, in Qt's own dialogs
// too), lists and texts that scroll by dragging while a tap still selects, and no control of the
// viewers under a finger's size at the design screen or standing up.
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QScroller>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/LayoutPrincipal.h"
#include "player/TSwfPlayer.h"
#include "support/Estilo.h"
#include "support/Globais.h"
#include "support/TBotaoImagem.h"
#include "support/Toque.h"
#include "tests/AlvosToque.h"
#include "tests/PrincipalFalso.h"
#include "tests/TestSupport.h"
#include "viewers/TfrmComponentes.h"
#include "viewers/TfrmDetalheComponente.h"
#include "viewers/TfrmEsquemaDesc.h"
#include "viewers/TfrmEsquemaEletrico.h"
#include "viewers/TfrmListas.h"
#include "viewers/TfrmPesquisaCodigo.h"
#include "viewers/TfrmPrevia.h"
#include "viewers/TfrmSinais.h"
#include "viewers/TfrmVideos.h"

namespace
{
// A press, a drag of dy in steps a finger's pace apart, and the release, as a mouse gives them.
void arrastar(QWidget *alvo, QPoint de, int dy)
{
    // The point is in the target's own coordinates, so callers pass a viewport and points that
    // stay inside it for the whole drag.
    QTest::mousePress(alvo, Qt::LeftButton, {}, de);
    // Twelve moves 16 ms apart make a drag of about 200 ms. Multiplying before dividing keeps the
    // last move exact: with dy = -300 the first is at -25 and the twelfth at -300, where the
    // button is let go.
    for (int k = 1; k <= 12; ++k) {
        QTest::qWait(16);
        // A move is caused by no button but states the left one as held, which is what tells a
        // drag from a hover.
        QMouseEvent mover(QEvent::MouseMove, de + QPoint(0, dy * k / 12),
                          alvo->mapToGlobal(de + QPoint(0, dy * k / 12)), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&mover);
        QApplication::sendEvent(alvo, &mover);
    }
    // A kinetic list may run on after the release, so its place is to be read through
    // posicaoFinal.
    QTest::mouseRelease(alvo, Qt::LeftButton, {}, de + QPoint(0, dy));
}

// Waits for a scroll to settle: its value stops changing.
int posicaoFinal(QScrollBar *barra)
{
    // The bars read here start at 0, so -1 makes the loop wait at least once. It ends when two
    // readings 50 ms apart agree, or after 100 rounds, some 5 seconds, and then whatever the bar
    // shows is returned.
    int antes = -1;
    for (int i = 0; i < 100 && barra->value() != antes; ++i) {
        antes = barra->value();
        QTest::qWait(50);
    }
    return barra->value();
}
} // namespace

// The controls are plain Qt widgets with no size set on them, so what is measured is what the
// application's style asks for.
TEST(EstiloDoDedo, EveryControlOfQtsOwnDialogsIsAFingersSize)
{
    QWidget janela;
    auto *botao = new QPushButton("OK", &janela);
    auto *caixa = new QLineEdit(&janela);
    auto *lista = new QComboBox(&janela);
    lista->addItems({"um", "dois"});
    auto *marca = new QCheckBox("Agrupar", &janela);
    auto *entradas = new QListWidget(&janela);
    entradas->addItems({"um", "dois"});
    auto *abas = new QTabBar(&janela);
    abas->addTab("Geral");
    QMenu menu;
    menu.addAction("Desk");
    menu.addSeparator();
    menu.addAction("V");
    // No layout sizes these children, so each takes its own hint; otherwise the search of the
    // window would measure Qt's default geometry. The list is spelled as QWidget pointers because
    // the variables are of different types.
    for (QWidget *w : std::initializer_list<QWidget *>{botao, caixa, lista, marca, entradas, abas})
        w->resize(w->sizeHint());
    janela.show();
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    // The button is judged by its whole size, since a text as short as OK could leave it tall
    // enough but too narrow. The next three are judged by height alone.
    EXPECT_TRUE(Toque::CabeODedo(botao->sizeHint()));
    EXPECT_GE(caixa->sizeHint().height(), Toque::LadoMinimo);
    EXPECT_GE(lista->sizeHint().height(), Toque::LadoMinimo);
    EXPECT_GE(marca->sizeHint().height(), Toque::LadoMinimo);
    EXPECT_EQ(janela.style()->pixelMetric(QStyle::PM_ScrollBarExtent), Toque::LarguraRolagem);
    // Each string stands for one control found too small, so an empty list is a pass.
    EXPECT_EQ(AlvosPequenos(&janela), QStringList());
    EXPECT_EQ(AlvosPequenos(&menu), QStringList());
    menu.hide();
    // A control drawn smaller than that is found.
    botao->setFixedSize(30, 60);
    // The same search now has to name the button, which shows that the empty lists above were not
    // empty for want of looking.
    EXPECT_EQ(AlvosPequenos(&janela), QStringList("QPushButton  (30 x 60)"));
}

TEST(ListasCineticas, ADragScrollsAListAndATapStillSelects)
{
    QTableWidget grade(200, 1);
    for (int i = 0; i < 200; ++i)
        grade.setItem(i, 0, new QTableWidgetItem(QString::number(i)));
    grade.resize(300, 400);
    grade.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
    ASSERT_TRUE(Toque::EhCinetico(&grade)) << "every list is made kinetic by the program's style";
    // Row 0 is made current first, so that a drag that also selected the row under it would be
    // noticed.
    grade.setCurrentCell(0, 0);

    // The finger goes from y = 350 to y = 50, inside the 400-pixel table.
    arrastar(grade.viewport(), QPoint(150, 350), -300);
    const int rolado = posicaoFinal(grade.verticalScrollBar());
    EXPECT_GT(rolado, 100) << "a drag up shows the rows below";
    EXPECT_EQ(grade.currentRow(), 0) << "a drag selects nothing";

    // The row under y = 200 is looked up only after the scroll has settled, as it depends on where
    // the list stopped.
    const QModelIndex alvo = grade.indexAt(QPoint(20, 200));
    ASSERT_TRUE(alvo.isValid());
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, QPoint(20, 200));
    // The selection is waited for, up to 2 seconds, rather than expected as soon as the click
    // returns.
    EXPECT_TRUE(esperar([&] { return grade.currentRow() == alvo.row(); }, 2000)) << "a tap selects its row";
    EXPECT_EQ(grade.verticalScrollBar()->value(), rolado);

    arrastar(grade.viewport(), QPoint(150, 50), 300);
    EXPECT_LT(posicaoFinal(grade.verticalScrollBar()), rolado) << "and a drag down goes back";
}

TEST(ListasCineticas, ADragScrollsAText)
{
    QTextEdit texto;
    texto.setReadOnly(true);
    QStringList linhas;
    for (int i = 0; i < 300; ++i)
        linhas << QStringLiteral("Linha %1 de um texto longo").arg(i);
    // Three hundred lines are far more than 300 pixels can show, so the bar has a range to move
    // in.
    texto.setPlainText(linhas.join('\n'));
    texto.resize(400, 300);
    texto.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&texto));
    ASSERT_TRUE(Toque::EhCinetico(&texto));
    arrastar(texto.viewport(), QPoint(200, 250), -200);
    EXPECT_GT(posicaoFinal(texto.verticalScrollBar()), 50);
    EXPECT_FALSE(texto.textCursor().hasSelection()) << "a drag on a text scrolls, it selects nothing";
}

namespace
{
// Only code and title differ between the faults made here; the rest is filled in so that a viewer
// has a text, an image and its folder.
TFalha falha(const QString &pc, const QString &titulo)
{
    TFalha f;
    f.CodPC = pc;
    f.Titulo = titulo;
    f.Texto = "Texto";
    f.Imagem = "a.swf";
    f.Pasta = "swf/00004/00024/";
    return f;
}

class Alvos : public ::testing::Test
{
protected:
    // Runs once, before the first fixture object is built, so no viewer of this suite exists
    // before the call.
    static void SetUpTestSuite() { TSwfPlayer::desligarMotor(true); }
    void SetUp() override { principal.janela.show(); }
    // The stand-in main window at a size, its panel filling what the bars leave.
    void tamanho(QSize s)
    {
        principal.janela.resize(s);
        // The bars take 129 pixels above and, below, 194 when the window is taller than wide or
        // else 100. So 1024 x 768 leaves a panel 539 high and 600 x 1024 one 701 high; a square
        // 600 x 600 counts as lying down and leaves 371.
        principal.painel->setGeometry(0, 129, s.width(),
                                      s.height() - 129 - (s.width() < s.height() ? 194 : 100));
        // Only the embedded viewers themselves are stretched over the panel; what is inside them
        // is left to their own layouts, which is what the tests measure.
        for (QWidget *w : principal.painel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            w->setGeometry(principal.painel->rect());
    }
    PrincipalFalso principal;
    TrocaPastaInstalacao instalacao{"/inst/"};
};
} // namespace

TEST_F(Alvos, NoControlOfTheViewersIsSmallerThanAFinger)
{
    TListaFalhas falhas;
    // Padding the number to four digits gives the codes P0300 to P0329, so the search for P03
    // below matches the start of each.
    for (int i = 0; i < 30; ++i)
        falhas.push_back(falha(QStringLiteral("P%1").arg(300 + i, 4, 10, QChar('0')), "Sensor de rotação"));
    TfrmListas &listas = principal.telas.Embutida<TfrmListas>();
    listas.PreparaFalhas(falhas);
    listas.show();
    listas.Pesquisar("P03");

    // Text, image, video and a signal are all given, so that a control depending on any of them
    // has something to show.
    TVerificacao v;
    v.Titulo = "Alimentação";
    v.Texto = "Texto";
    v.Imagem = "v.swf";
    v.Video = "v.swf";
    v.Sinais = {{"Sinal", "s.swf", "swf/00005/00026/"}};
    // The detail viewers are built once and taken through all the sizes, so a layout that fails to
    // follow a change of size shows up as well.
    TfrmEsquemaDesc detalhe(principal, nullptr);
    TComponente c;
    c.Titulo = "Sensor";
    c.Texto = "Texto";
    c.Imagem_Verif = "f.swf";
    TfrmDetalheComponente detalheComponente(principal, nullptr);
    TfrmEsquemaEletrico esquemas(principal, nullptr);
    esquemas.CarregaEsquemas({"swf/00003/00023/a.swf", "swf/00003/00023/b.swf"});
    esquemas.LerSwf(0);
    // The preview is given a pointer to the printer, so the printer is declared first and outlives
    // it.
    QPrinter impressora;
    TfrmPrevia previa(&impressora);

    // The design screen, a screen standing up, a square one and a low wide one.
    for (const QSize tela : {QSize(1024, 768), QSize(600, 1024), QSize(600, 600), QSize(1024, 600)}) {
        tamanho(tela);
        EXPECT_EQ(AlvosPequenos(&principal.janela), QStringList()) << "lists at " << tela.width();
        EXPECT_EQ(AlvosSobrepostos(&principal.janela), QStringList()) << "lists at " << tela.width();

        detalhe.Mostrar(v, {});
        // The area is asked for again at each size, after tamanho has changed the window.
        detalhe.setGeometry(principal.AreaInformacao());
        EXPECT_EQ(AlvosPequenos(&detalhe), QStringList()) << "check detail at " << tela.width();
        EXPECT_EQ(AlvosSobrepostos(&detalhe), QStringList()) << "check detail at " << tela.width();
        detalhe.hide();
        detalheComponente.setGeometry(principal.AreaInformacao());
        detalheComponente.Show(c);
        EXPECT_EQ(AlvosPequenos(&detalheComponente), QStringList()) << "component detail at " << tela.width();
        detalheComponente.hide();
        esquemas.resize(principal.painel->size());
        esquemas.show();
        EXPECT_EQ(AlvosPequenos(&esquemas), QStringList()) << "wiring diagrams at " << tela.width();
        EXPECT_EQ(AlvosSobrepostos(&esquemas), QStringList()) << "wiring diagrams at " << tela.width();
        esquemas.hide();
        previa.resize(tela);
        previa.show();
        EXPECT_EQ(AlvosPequenos(&previa), QStringList()) << "print preview at " << tela.width();
        EXPECT_EQ(AlvosSobrepostos(&previa), QStringList()) << "print preview at " << tela.width();
        previa.hide();
    }

    // The list viewer is destroyed before the next one is embedded, so that the search of the
    // whole window meets one viewer at a time. The same is done before the code results.
    delete principal.telas.Tela<TfrmListas>();
    TfrmComponentes &componentes = principal.telas.Embutida<TfrmComponentes>();
    TListaComponentes lista;
    for (int i = 0; i < 20; ++i) {
        // The component from above is reused: text and image stay, only the title changes from row
        // to row.
        c.Titulo = QStringLiteral("Componente %1").arg(i);
        lista.push_back(c);
    }
    componentes.Show(lista);
    PesquisaCodigoFalha::ResultadoPesquisa achados;
    PesquisaCodigoFalha::Achado achado;
    achado.montadora = "AURORA";
    achado.modelo = "BRISA 1.6 16V";
    achado.sistema = "INJEÇÃO (1997 - 2005)";
    achado.falha = falha("P0342", "Sensor de fase");
    achados.achados.push_back(achado);
    for (const QSize tela : {QSize(1024, 768), QSize(600, 1024)}) {
        tamanho(tela);
        EXPECT_EQ(AlvosPequenos(&principal.janela), QStringList()) << "components at " << tela.width();
    }
    delete principal.telas.Tela<TfrmComponentes>();
    TfrmPesquisaCodigo &resultados = principal.telas.Embutida<TfrmPesquisaCodigo>();
    resultados.Preparar(achados, "P0342");
    resultados.show();
    for (const QSize tela : {QSize(1024, 768), QSize(600, 1024)}) {
        tamanho(tela);
        EXPECT_EQ(AlvosPequenos(&principal.janela), QStringList()) << "code results at " << tela.width();
    }
}

TEST_F(Alvos, NoControlOfTheModalWindowsIsSmallerThanAFingerOrPastTheScreen)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList pequenosSinais, pequenosVideo;
    QRect lugarSinais, lugarVideo;
    // The timer is armed before ExibirSinais because that call returns only once the modal window
    // is closed. The lambda runs inside the window's own event loop, measures it there and closes
    // it by its own button, which lets the test go on.
    QTimer::singleShot(50, [&] {
        if (TfrmSinais *s = principal.telas.Tela<TfrmSinais>()) {
            pequenosSinais = AlvosPequenos(s);
            lugarSinais = s->frameGeometry();
            s->smbClose->click();
        }
    });
    const TListaSinais sinais{{"A", "a.swf", "swf/00005/00026/"}, {"B", "b.swf", "swf/00005/00026/"}};
    principal.telas.ExibirSinais(sinais, nullptr);
    // Armed only after the first window has closed, so it cannot fire while that one is still
    // open.
    QTimer::singleShot(50, [&] {
        if (TfrmVideos *v = principal.telas.Tela<TfrmVideos>()) {
            pequenosVideo = AlvosPequenos(v);
            lugarVideo = v->frameGeometry();
            v->smbClose->click();
        }
    });
    principal.telas.ExibirVideo("/inst/v.swf", "Texto", nullptr);
    EXPECT_EQ(pequenosSinais, QStringList());
    EXPECT_EQ(pequenosVideo, QStringList());
    // The frame is measured, title bar included. A rectangle never filled in is null and is not
    // contained in the screen, so this also fails if the window was not found.
    EXPECT_TRUE(tela.contains(lugarSinais)) << lugarSinais.height() << " on " << tela.height();
    EXPECT_TRUE(tela.contains(lugarVideo));
}

TEST(CentrarNaTela, AWindowLargerThanItsScreenIsMadeToFitIt)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget janela;
    // Too large in both directions, so width and height both have to shrink.
    janela.resize(tela.width() + 100, tela.height() + 200);
    Estilo::CentrarNaTela(&janela);
    EXPECT_TRUE(tela.contains(janela.geometry()));
    // A window that already fits keeps its size and is only moved to the middle.
    janela.resize(300, 200);
    Estilo::CentrarNaTela(&janela);
    EXPECT_EQ(janela.size(), QSize(300, 200));
    EXPECT_EQ(janela.geometry().center(), tela.center());
}
