/*
 * Puts lists of components into the components window and checks what its widgets, and the detail
 * and video windows opened from it, then show. The fixture writes small movies into the test
 * installation, creates the window through principal.telas and finds widgets by object name. A
 * test calls Show() first, then changes the grid's current row or clicks a button, and reads texts
 * and movie paths back. principal.telas is shared by the window and the tests, so an opened window
 * is looked up there. The parameterised suite at the end reuses the fixture to check how the
 * panels divide the space.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/Toque.h"

#include "data/Contexto.h"
#include "player/TSwfPlayer.h"
#include "support/Globais.h"
#include "support/TBotaoImagem.h"
#include "support/Toque.h"
#include "tests/PrincipalFalso.h"
#include "tests/TestSupport.h"
#include "viewers/TfrmComponentes.h"
#include "viewers/TfrmDetalheComponente.h"
#include "viewers/TfrmVideos.h"

namespace
{
// The texts are derived from the title, so that a wrong field in a widget shows up: "Injetor"
// gives "Descrição de Injetor", "Vídeo de Injetor" and "Teste de Injetor". An empty file name
// means that the component has no such file. Pasta is relative to the installation, which is why
// the expected paths begin with the fixture's pasta.
TComponente componente(const QString &titulo, TTipoComp tipo, const QString &imagem, const QString &video,
                       const QString &sinal, const QString &verif)
{
    TComponente c;
    c.Titulo = titulo;
    c.Tipo = tipo;
    c.Texto = "Descrição de " + titulo;
    c.Imagem = imagem;
    c.Video = video;
    c.Texto_Video = "Vídeo de " + titulo;
    c.Sinal = sinal;
    c.Imagem_Verif = verif;
    c.Texto_Verif = "Teste de " + titulo;
    c.Pasta = "swf/00002/00022/";
    return c;
}

class Componentes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown; frm is
        // then null, which delete accepts.
        ASSERT_TRUE(inst.valido());
        TSwfPlayer::desligarMotor(true);
        pasta = inst.pasta() + "swf/00002/00022/";
        // QFile does not create missing folders, so this comes before the movies are written.
        QDir().mkpath(pasta);
        for (const char *nome :
             {"injetor.swf", "rotacao.swf", "verif_injetor.swf", "sinal_injetor.swf", "foto.swf"})
            gravar(pasta + nome);
        // Lies exactly where "../segredo.swf" leads from the component folder. The file has to
        // exist, or a test could not tell a refused path from a missing file.
        gravar(inst.pasta() + "swf/00002/segredo.swf");
        principal.janela.resize(1024, 768);
        frm = &principal.telas.Embutida<TfrmComponentes>();
        frm->resize(1024, 500);
        principal.janela.show();
    }
    void TearDown() override
    {
        // Windows opened by the test are closed before the components window goes. The QPointer
        // becomes null if that window has already been destroyed, so it is not deleted twice.
        principal.telas.FecharTelas();
        delete frm.data();
    }
    // An empty movie, whole: the player finds nothing wrong with it.
    static void gravar(const QString &arquivo)
    {
        // A failed ASSERT leaves this function only, and SetUp carries on with the next file;
        // gtest then skips the test body. The file is closed, and its bytes flushed, when f goes
        // out of scope.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("465753"
                                    "0a"
                                    "16000000"
                                    "480190006400000c010040000000"));
    }
    // Searches the whole tree below w, so widgets nested in panels are found too. A missing name
    // is recorded as a failure but null is still returned: callers that dereference the result
    // need the child to exist.
    template <class T> T *filho(QWidget *w, const char *nome) const
    {
        T *c = w->findChild<T *>(nome);
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    QTableWidget *grade() const { return filho<QTableWidget>(frm, "stgLista"); }
    TBotaoImagem *botao(const char *nome) const { return filho<TBotaoImagem>(frm, nome); }
    TSwfPlayer *imagem() const { return filho<TSwfPlayer>(frm, "swfImagem"); }
    QString descricao() const { return filho<QTextEdit>(frm, "redDescricao")->toPlainText(); }
    // Takes the row as LinhaSelecionada() counts it, from 1, so selecionar(2) makes grid row 1
    // current. The window learns of it through the grid, as it would from a user's choice.
    void selecionar(int linhaDaGrade) { grade()->setCurrentCell(linhaDaGrade - 1, 0); }

    InstalacaoTeste inst;
    // Members are built in the order declared: inst must exist before its folder is passed on
    // here, and the folder is switched before principal and the window are built.
    TrocaPastaInstalacao instalacao{inst.pasta()};
    QString pasta;
    PrincipalFalso principal;
    QPointer<TfrmComponentes> frm;
};
} // namespace

TEST_F(Componentes, GridShowsEachComponentWithItsKind)
{
    frm->Show({componente("Rotação", TTipoComp::Sensor, "rotacao.swf", "", "", ""),
               componente("Injetor", TTipoComp::Atuador, "injetor.swf", "", "", ""),
               componente("Chicote", TTipoComp::Outros, "", "", "", "")});
    QTableWidget *g = grade();
    // Fatal, because item() gives null for a row that does not exist and the checks below
    // dereference it.
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "Descrição");
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), "Tipo de Componente");
    const QStringList tipos{"Sensor", "Atuador", "Outro"};
    // Also proves that the rows keep the order passed to Show(): sorted by title, "Chicote" would
    // come first and its kind "Outro" would fail here.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g->item(i, 1)->text(), tipos[i]);
    EXPECT_EQ(g->item(1, 0)->text(), "Injetor");
    // The first row is selected and shown.
    EXPECT_EQ(frm->LinhaSelecionada(), 1);
    // The window counts rows from 1 and the grid from 0, so 1 and 0 name the same row.
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(descricao(), "Descrição de Rotação");
    EXPECT_EQ(imagem()->Movie(), pasta + "rotacao.swf");
}

TEST_F(Componentes, VideoAndDetailButtonsFollowTheComponent)
{
    struct Caso {
        const char *video, *verif;
        bool comVideo, comDetalhe;
    };
    // The four combinations of having and lacking a video and a check picture, so that neither
    // button can depend on the other's field.
    const Caso casos[] = {{"v.swf", "t.swf", true, true},
                          {"", "t.swf", false, true},
                          {"v.swf", "", true, false},
                          {"", "", false, false}};
    TListaComponentes lista;
    for (const Caso &c : casos)
        lista.push_back(componente("C", TTipoComp::Sensor, "", c.video, "", c.verif));
    frm->Show(lista);
    // Runs from the last row up because Show() has already selected the first: every step, the
    // first included, is then a real change of row. The index is signed so that i >= 0 can end the
    // loop.
    for (int i = int(std::size(casos)) - 1; i >= 0; --i) {
        selecionar(i + 1);
        EXPECT_EQ(botao("smbVideos")->isEnabled(), casos[i].comVideo) << i;
        EXPECT_EQ(botao("smbDetalhes")->isEnabled(), casos[i].comDetalhe) << i;
    }
    // The zoom is asked of the main window, where PrincipalFalso counts the requests.
    botao("smbZoom100")->click();
    EXPECT_EQ(principal.alternancias, 1);
}

TEST_F(Componentes, AMissingPictureIsMarkedAndOneNamedNoneKeepsThePrevious)
{
    frm->Show({componente("Injetor", TTipoComp::Atuador, "injetor.swf", "", "", ""),
               componente("Temperatura", TTipoComp::Sensor, "temperatura_FALTA.swf", "", "", ""),
               componente("Fora", TTipoComp::Sensor, "../segredo.swf", "", "", ""),
               componente("Sem nome", TTipoComp::Sensor, "", "", "", ""),
               componente("Caixa", TTipoComp::Sensor, "FOTO.SWF", "", "", "")});
    LinhasFaltaConteudo log;
    // The order of visits matters. Row 3 keeps its path as given, not joined to the folder, and
    // the notice shows just the file name. Row 4 names no picture, so it must still show
    // injetor.swf from row 1, visited just before. Row 2 comes back at the end to prove that its
    // fault is not logged again.
    struct Caso {
        int linha;
        QString filme, face;
    } casos[] = {{2, pasta + "temperatura_FALTA.swf", "Arquivo não encontrado: temperatura_FALTA.swf"},
                 {3, "../segredo.swf", "Arquivo não encontrado: segredo.swf"},
                 {1, pasta + "injetor.swf", ""},
                 {4, pasta + "injetor.swf", ""},
                 {2, pasta + "temperatura_FALTA.swf", "Arquivo não encontrado: temperatura_FALTA.swf"}};
    for (const Caso &c : casos) {
        selecionar(c.linha);
        // The description follows the row even where the picture stays. The expected text is built
        // from the title in the grid, "Injetor" becoming "Descrição de Injetor".
        EXPECT_EQ(descricao(), frm->findChild<QTableWidget *>("stgLista")
                                   ->item(c.linha - 1, 0)
                                   ->text()
                                   .prepend("Descrição de "));
        // The path is compared at once, while the notice below is waited for, as it may arrive
        // later.
        EXPECT_EQ(imagem()->Movie(), c.filme) << c.linha;
        // Not the picture of the component shown before: the player says what is missing.
        EXPECT_TRUE(esperar([&] { return imagem()->aviso() == c.face; })) << c.linha;
    }
    // A name written in another case finds its file.
    selecionar(5);
    // The component names "FOTO.SWF"; the path given back has the spelling of the file on disk.
    EXPECT_EQ(imagem()->Movie(), pasta + "foto.swf");
    // Each picture named and missing is written once to the diagnostic log, however often it is
    // met; a component naming none meets no fault.
    EXPECT_EQ(log.comNome(pasta + "temperatura_FALTA.swf"), 1) << log.linhas().join('\n').toStdString();
    EXPECT_EQ(log.comNome("segredo.swf"), 1);
    // Row 2 was met twice and row 3 once, which makes two lines; row 4 adds none.
    EXPECT_EQ(log.linhas().size(), 2);
}

TEST_F(Componentes, DetailShowsTheCheckAndKeepsTheEarlierSignal)
{
    frm->Show({componente("Injetor", TTipoComp::Atuador, "injetor.swf", "", "sinal_injetor.swf",
                          "verif_injetor.swf"),
               componente("Válvula", TTipoComp::Atuador, "", "", "", "verif_valvula.swf")});
    botao("smbDetalhes")->click();
    ASSERT_TRUE(principal.telas.Tela<TfrmDetalheComponente>());
    TfrmDetalheComponente *d = principal.telas.Tela<TfrmDetalheComponente>();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->isWindow());
    // The detail is a top-level window that fills the screen's available area, whatever the size
    // of the main window.
    EXPECT_EQ(d->geometry(), principal.janela.screen()->availableGeometry());
    EXPECT_EQ(filho<QTextEdit>(d, "redDescricao")->toPlainText(), "Teste de Injetor");
    // The check picture, not the component's own injetor.swf.
    EXPECT_EQ(filho<TSwfPlayer>(d, "swfFoto")->Movie(), pasta + "verif_injetor.swf");
    EXPECT_EQ(filho<TSwfPlayer>(d, "swfSinal")->Movie(), pasta + "sinal_injetor.swf");
    EXPECT_EQ(filho<QTabWidget>(d, "tapImagens")->currentIndex(), 0);

    // Going back hides the window without destroying it, so d stays valid for the second half of
    // the test.
    filho<TBotaoImagem>(d, "smbVoltar")->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(frm->LinhaSelecionada(), 1);

    // The same window serves the next detail; a component without signal leaves the page alone.
    selecionar(2);
    botao("smbDetalhes")->click();
    EXPECT_EQ(principal.telas.Tela<TfrmDetalheComponente>(), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(filho<QTextEdit>(d, "redDescricao")->toPlainText(), "Teste de Válvula");
    // No such file was written in SetUp; Movie() still reports the path that was asked for.
    EXPECT_EQ(filho<TSwfPlayer>(d, "swfFoto")->Movie(), pasta + "verif_valvula.swf");
    EXPECT_EQ(filho<TSwfPlayer>(d, "swfSinal")->Movie(), pasta + "sinal_injetor.swf");
}

TEST_F(Componentes, VideoWindowPlaysTheComponentsVideoAndIsFreedAfterwards)
{
    frm->Show({componente("Injetor", TTipoComp::Atuador, "", "video_injetor.swf", "", "")});
    bool aberta = false;
    QString filme, texto;
    // Queued before the click because click() does not return until the video window closes. The
    // lambda runs inside that wait and copies what it needs, since the window no longer exists
    // afterwards.
    QTimer::singleShot(0, frm, [&] {
        if (!principal.telas.Tela<TfrmVideos>())
            return;
        aberta = principal.telas.Tela<TfrmVideos>()->isVisible();
        if (auto *p = principal.telas.Tela<TfrmVideos>()->findChild<TSwfPlayer *>("swfVideo"))
            filme = p->Movie();
        if (auto *t = principal.telas.Tela<TfrmVideos>()->findChild<QTextEdit *>("redDescricao"))
            texto = t->toPlainText();
        // Closes the window and so lets click() return; without it the test would hang.
        principal.telas.Tela<TfrmVideos>()->reject();
    });
    botao("smbVideos")->click();
    EXPECT_TRUE(aberta);
    EXPECT_EQ(filme, pasta + "video_injetor.swf");
    EXPECT_EQ(texto, "Vídeo de Injetor");
    EXPECT_FALSE(principal.telas.Tela<TfrmVideos>());
}

TEST_F(Componentes, EmptyListShowsNothingAndReadsNothing)
{
    frm->Show({});
    EXPECT_EQ(grade()->rowCount(), 0);
    // Rows count from 1, so 0 means that none is selected.
    EXPECT_EQ(frm->LinhaSelecionada(), 0);
    EXPECT_TRUE(descricao().isEmpty());
    EXPECT_TRUE(imagem()->Movie().isEmpty());
    EXPECT_FALSE(botao("smbVideos")->isEnabled());
    EXPECT_FALSE(botao("smbDetalhes")->isEnabled());
    // click() does nothing on a disabled button, so the handlers are called directly: they must
    // themselves cope with having no component.
    frm->smbDetalhesClick();
    frm->smbVideosClick();
    EXPECT_FALSE(principal.telas.Tela<TfrmDetalheComponente>());
    EXPECT_FALSE(principal.telas.Tela<TfrmVideos>());
}

TEST_F(Componentes, GridColumnsFollowItsWidth)
{
    frm->resize(1300, 600); // the list takes the left half: 650
    QApplication::processEvents();
    // Fatal because the widths below are worked out from 650: the first column gets what is left
    // after the kind column, the scroll bar and 6 more pixels.
    ASSERT_EQ(grade()->width(), 650);
    // The kind column and the scroll bar a finger can take keep their widths.
    EXPECT_EQ(grade()->columnWidth(0), 650 - 160 - Toque::LarguraRolagem - 6);
    EXPECT_EQ(grade()->columnWidth(1), 160);
}

// Sizes given to the main window and the components window, then the expected rectangles, as x, y,
// width and height, of pnlLista, pnlFD and pnlBotoes.
struct CasoForma {
    QSize principal, janela;
    QRect lista, resto, botoes;
};

// Adding WithParamInterface to the existing fixture is gtest's way to give it parameters while
// keeping its SetUp and TearDown.
class FormaComponentes : public Componentes, public ::testing::WithParamInterface<CasoForma>
{
};

TEST_P(FormaComponentes, ListFollowsTheShapeOfTheMainWindow)
{
    const CasoForma c = GetParam();
    // The main window is sized first, since its shape decides which way the components window is
    // divided.
    principal.janela.resize(c.principal);
    frm->resize(c.janela);
    QApplication::processEvents();
    EXPECT_EQ(filho<QWidget>(frm, "pnlLista")->geometry(), c.lista);
    EXPECT_EQ(filho<QWidget>(frm, "pnlFD")->geometry(), c.resto);
    EXPECT_EQ(filho<QWidget>(frm, "pnlBotoes")->geometry(), c.botoes);
    // The buttons keep their distance from the right edge.
    EXPECT_EQ(botao("smbZoom100")->geometry(), QRect(c.janela.width() - 61, 2, 52, 52));
}

// In portrait the list gets half of the full height, 820 / 2 = 410, and the 60 pixels of the strip
// come out of the other part: 820 - 410 - 60 = 350. In landscape the width is halved and both
// parts lose the strip: 500 - 60 = 440. The index in the test name keeps the names unique, as
// gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Formas, FormaComponentes,
    ::testing::Values(
        // Portrait main window: the list takes the upper half.
        CasoForma{{600, 1024}, {600, 820}, {0, 0, 600, 410}, {0, 410, 600, 350}, {0, 760, 600, 60}},
        // Landscape: the left half, above the button strip.
        CasoForma{{1024, 768}, {1024, 500}, {0, 0, 512, 440}, {512, 0, 512, 440}, {0, 440, 1024, 60}},
        // Square counts as landscape, whatever the shape of the components window.
        CasoForma{{800, 800}, {500, 700}, {0, 0, 250, 640}, {250, 0, 250, 640}, {0, 640, 500, 60}}),
    [](const auto &info) { return "caso" + std::to_string(info.index); });
