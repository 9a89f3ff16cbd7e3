// The detail window of a fault or check with a stand-in main window and the player's engine off.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "player/TSwfPlayer.h"
#include "support/Globais.h"
#include "support/TJanelaStatus.h"
#include "support/TextoCaixa.h"
#include "tests/PrincipalFalso.h"
#include "tests/TestSupport.h"
#include "viewers/LayoutEsquemaDesc.h"
#include "viewers/PecasVisor.h"
#include "viewers/TfrmEsquemaDesc.h"
#include "viewers/TfrmListas.h"
#include "viewers/TfrmSinais.h"
#include "viewers/TfrmVideos.h"

namespace
{
class EsquemaDesc : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TSwfPlayer::desligarMotor(true); }
    void SetUp() override
    {
        // The vehicle the session holds, chosen as a found fault chooses it; its faults are not
        // offered, so no list is read.
        principal.contexto.banco.setAliasPath(inst.pasta() + "db");
        principal.contexto.banco.Conectar();
        PesquisaCodigoFalha::Achado a;
        a.montadora = "AURORA";
        a.modelo = "BRISA 1.6";
        a.sistema = "INJEÇÃO{A}";
        a.sistemaRec.id_sistema = 1;
        principal.contexto.sessao.AbrirAchado(a, {});
        principal.janela.show();
    }
    void TearDown() override { delete principal.telas.Tela<TfrmEsquemaDesc>(); }
    // A record of the list shown, in detail over the list's area.
    void detalhar(TItemDetalhe item, QSize area = {1024, 563})
    {
        principal.telas.Embutida<TfrmListas>().resize(area);
        principal.telas.Detalhar(std::move(item));
    }
    static TFalha falha(int cod, const QString &texto, const QString &imagem)
    {
        TFalha f;
        f.Cod = cod;
        f.CodPC = "P" + QString::number(cod);
        f.Titulo = "Falha";
        f.Texto = texto;
        f.Imagem = imagem;
        f.GrupoInfo = 24;
        f.Pasta = "swf/00004/00024/";
        return f;
    }
    TfrmEsquemaDesc &janela()
    {
        EXPECT_TRUE(principal.telas.Tela<TfrmEsquemaDesc>());
        return *principal.telas.Tela<TfrmEsquemaDesc>();
    }
    static TVerificacao verificacao(const QString &imagem, const QString &video, int sinais)
    {
        TVerificacao v;
        v.Titulo = "Tensão";
        v.Texto = "Meça a tensão";
        v.Imagem = imagem;
        v.Video = video;
        v.Texto_Video = "Como medir";
        for (int i = 0; i < sinais; ++i)
            v.Sinais.push_back(
                {"Sinal " + QString::number(i), "s" + QString::number(i) + ".swf", "swf/00005/00026/"});
        v.Pasta = "swf/00006/00027/";
        return v;
    }
    TrocaPastaInstalacao instalacao{"/inst/"};
    InstalacaoTeste inst;
    PrincipalFalso principal;
};
} // namespace

TEST_F(EsquemaDesc, FaultWithDiagramLoadsItWithTheSevenVariables)
{
    detalhar(falha(300, "Texto da falha", "ign.swf"));
    TfrmEsquemaDesc &j = janela();
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(j.geometry(), QRect(principal.AreaInformacao().topLeft(), QSize(1024, 563)));
    EXPECT_FALSE(j.pnlEsquema->isHidden());
    EXPECT_EQ(j.swfImagem->Movie(), "/inst/swf/00004/00024/ign.swf");
    const VariaveisFilme esperadas = {{"vMontadora", "AURORA"},        {"vModelo", "BRISA 1.6"},
                                      {"vSistema", "INJEÇÃO{A}"},      {"vlbl_Esquema", "Esquema Elétrico"},
                                      {"vlbl_Montadora", "Montadora"}, {"vlbl_Modelo", "Modelo"},
                                      {"vlbl_Sistema", "Sistema"}};
    EXPECT_EQ(j.swfImagem->variaveis(), esperadas);
    EXPECT_EQ(j.redDetalhes->toPlainText(), "Texto da falha");
    // A fault has neither: its detail shows no second "Sinais" beside the option bar's.
    EXPECT_FALSE(j.smbSinais->isVisible());
    EXPECT_FALSE(j.smbVideos->isVisible());
    EXPECT_TRUE(j.smbVoltar->isVisible());
}

// A name that leaves its folder reaches no file: the player is given the name alone, and marks
// it as missing beside the text.
TEST_F(EsquemaDesc, PictureNamesThatLeaveTheirFolderAreMarkedMissingBesideTheText)
{
    const struct {
        const char *imagem;
        bool area;
        const char *movie;
    } casos[] = {
        {"", false, ""},
        {"../../00006/00027/x.swf", true, "../../00006/00027/x.swf"},
        {"sub/x.swf", true, "sub/x.swf"},
        {"sub\\x.swf", true, "sub\\x.swf"},
        {"..", true, ".."},
        {"Falha.SWF", true, "/inst/swf/00004/00024/Falha.SWF"},
    };
    for (const auto &c : casos) {
        detalhar(falha(1, "Texto", c.imagem), {800, 500});
        TfrmEsquemaDesc &j = janela();
        EXPECT_EQ(!j.pnlEsquema->isHidden(), c.area) << c.imagem;
        if (c.area) {
            EXPECT_EQ(j.swfImagem->Movie(), c.movie) << c.imagem;
        }
        EXPECT_EQ(j.redDetalhes->toPlainText(), "Texto") << c.imagem;
        EXPECT_EQ(j.pnlDescricao->geometry(), c.area ? QRect(400, 0, 400, 500) : QRect(0, 0, 800, 500))
            << c.imagem;
    }
}

TEST_F(EsquemaDesc, CheckShowsItsAreaAndEnablesSignalsAndVideoByContent)
{
    const struct {
        TVerificacao v;
        const char *movie;
        bool sinais, video;
    } casos[] = {
        {verificacao("v.swf", "vid.swf", 2), "/inst/swf/00006/00027/v.swf", true, true},
        {verificacao("", "", 0), "", false, false},
        {verificacao("v.swf", "", 1), "/inst/swf/00006/00027/v.swf", true, false},
    };
    for (const auto &c : casos) {
        detalhar(c.v, {800, 500});
        TfrmEsquemaDesc &j = janela();
        EXPECT_FALSE(j.pnlEsquema->isHidden());
        EXPECT_EQ(j.swfImagem->Movie(), c.movie);
        EXPECT_EQ(j.swfImagem->variaveis().size(), 7);
        EXPECT_EQ(j.smbSinais->isEnabled(), c.sinais) << c.movie;
        EXPECT_EQ(j.smbVideos->isEnabled(), c.video) << c.movie;
        EXPECT_TRUE(j.smbSinais->isVisible() && j.smbVideos->isVisible()) << "a check offers both";
        EXPECT_EQ(j.TipoInfo(), TTipoInfo::Verificacoes);
    }
    // The same window showing a fault next hides them again.
    detalhar(falha(300, "Texto", "ign.swf"), {800, 500});
    EXPECT_FALSE(janela().smbSinais->isVisible());
}

TEST_F(EsquemaDesc, EscHidesAndTheNextShowRecomposes)
{
    detalhar(falha(1, "Primeiro", "a.swf"), {800, 500});
    TfrmEsquemaDesc &j = janela();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(j.redDetalhes, &esc);
    EXPECT_FALSE(j.isVisible());
    EXPECT_TRUE(principal.telas.Tela<TfrmEsquemaDesc>());                     // hidden, not freed
    EXPECT_TRUE(std::holds_alternative<std::monostate>(principal.detalhe())); // back to the list
    detalhar(falha(2, "Segundo", ""), {800, 500});
    EXPECT_EQ(principal.telas.Tela<TfrmEsquemaDesc>(), &j); // the same window, composed anew
    EXPECT_EQ(j.redDetalhes->toPlainText(), "Segundo");
    EXPECT_TRUE(j.pnlEsquema->isHidden());
    j.smbVoltar->click();
    EXPECT_FALSE(j.isVisible());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(principal.detalhe()));
}

TEST_F(EsquemaDesc, ZoomAndCentreButtonsPostTheirKeys)
{
    detalhar(falha(1, "Texto", "a.swf"), {800, 500});
    TfrmEsquemaDesc &j = janela();
    j.smbZoomMais->click();
    j.smbZoomMenos->click();
    j.smbCentraliza->click();
    EXPECT_EQ(j.swfImagem->teclasPostadas(), (QList<int>{0x6B, 0x6D, 0x62, 0x61}));
    EXPECT_DOUBLE_EQ(j.swfImagem->escalaZoom(), 1.0); // the diagram zooms itself
    j.smbZoom100->click();
    j.smbZoom100->click();
    EXPECT_EQ(principal.alternancias, 2);
}

TEST_F(EsquemaDesc, SignalsAndVideoOpenFromTheCheckShown)
{
    detalhar(verificacao("v.swf", "vid.swf", 3), {800, 500});
    TfrmEsquemaDesc &j = janela();
    QString sinal, video, textoVideo;
    QTimer::singleShot(50, [&] {
        if (principal.telas.Tela<TfrmSinais>()) {
            sinal = principal.telas.Tela<TfrmSinais>()->swfImagem->Movie();
            principal.telas.Tela<TfrmSinais>()->smbClose->click();
        }
    });
    j.smbSinais->click();
    QTimer::singleShot(50, [&] {
        if (principal.telas.Tela<TfrmVideos>()) {
            video = principal.telas.Tela<TfrmVideos>()->swfVideo->Movie();
            textoVideo = principal.telas.Tela<TfrmVideos>()->redDescricao->toPlainText();
            principal.telas.Tela<TfrmVideos>()->smbClose->click();
        }
    });
    j.smbVideos->click();
    EXPECT_EQ(sinal, "/inst/swf/00005/00026/s0.swf");
    EXPECT_EQ(video, "/inst/swf/00006/00027/vid.swf");
    EXPECT_EQ(textoVideo, "Como medir");
    EXPECT_FALSE(principal.telas.Tela<TfrmSinais>());
    EXPECT_FALSE(principal.telas.Tela<TfrmVideos>());
}

// A stored text without spaces (the importer takes a megabyte of it) is laid out in pieces of
// bounded length, and a long paragraph of words as it is, in one block: no line ends before it
// is full. Every character is kept, the stored line breaks where they were; a copy gives the
// stored text back, whole or in part.
TEST_F(EsquemaDesc, LongTextsAreKeptAndOnlyRunsWithoutABreakAreCut)
{
    QString longo;
    for (int i = 0; i < 1001000; ++i)
        longo += QChar(u'a' + i % 26);
    longo += QString::fromUtf8(" fim \xF0\x9F\x98\x80\xF0\x9F\x98\x80¤"); // a pair is never split
    QString palavras;
    for (int i = 0; i < 20000; ++i)
        palavras += QStringLiteral("palavra ");
    longo += palavras + QStringLiteral("¤¤última linha");
    const QString mostrado = TextoMostrado(longo);
    detalhar(falha(1, longo, ""));
    const QTextDocument &doc = *janela().redDetalhes->document();
    const QTextBlock paragrafo = doc.findBlock(int(mostrado.indexOf(palavras)) + 1000);
    EXPECT_EQ(paragrafo.text(), palavras);
    EXPECT_TRUE(
        paragrafo.previous().text().endsWith(QString::fromUtf8(" fim \xF0\x9F\x98\x80\xF0\x9F\x98\x80")));
    for (QTextBlock b = doc.begin(); b != paragrafo; b = b.next())
        ASSERT_LE(b.length() - 1, MaiorParagrafoLayout);
    EXPECT_EQ(doc.lastBlock().text(), "última linha");
    const QString caixa = janela().redDetalhes->toPlainText();
    for (qsizetype i = 0; i + 1 < caixa.size(); ++i)
        ASSERT_FALSE(caixa[i].isHighSurrogate() && !caixa[i + 1].isLowSurrogate()) << i;

    janela().redDetalhes->selectAll();
    janela().redDetalhes->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), mostrado);
    // A part across a cut and a stored line break.
    const QList<qsizetype> cortes = PrepararTextoCaixa(mostrado).cortes;
    const auto naCaixa = [&](qsizetype i) {
        return int(i + std::count_if(cortes.begin(), cortes.end(), [i](qsizetype c) { return c <= i; }));
    };
    QTextCursor parte(janela().redDetalhes->document());
    const qsizetype de = mostrado.indexOf(QStringLiteral(" fim")) - 3000, ate = de + 9000;
    parte.setPosition(naCaixa(de));
    parte.setPosition(naCaixa(ate), QTextCursor::KeepAnchor);
    janela().redDetalhes->setTextCursor(parte);
    janela().redDetalhes->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), mostrado.mid(de, ate - de));

    // Ordinary texts are shown as stored.
    janela().hide();
    detalhar(falha(2, "Texto¤da falha", ""));
    EXPECT_EQ(janela().redDetalhes->toPlainText(), "Texto\nda falha");
}

namespace
{
// Counts the timer events an object gets while it lives: the steps a document's layout takes.
struct ContaPassos : QObject {
    explicit ContaPassos(QObject *alvo) { alvo->installEventFilter(this); }
    int passos = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Timer)
            ++passos;
        return false;
    }
};

void esperar(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}
} // namespace

// A megabyte of line breaks or of paragraph marks (the importer takes both) is held in a few
// dozen blocks, and only the lines the box can lay out: past 2^23 pixels Qt's layout stops
// making progress and held the program for minutes. The box's first line says what is left
// out, set apart, and a copy of the whole box is the whole text.
TEST_F(EsquemaDesc, ATextOfLineBreaksOpensInFewBlocksAndSaysWhatIsLeftOut)
{
    for (const QString &texto : {QString(1048574, '\n'), QString(524286, QChar(0x00A4))}) {
        detalhar(falha(1, texto, ""));
        QTextEdit &caixa = *janela().redDetalhes;
        const QTextDocument &doc = *caixa.document();
        ASSERT_LE(doc.blockCount(), 100);
        EXPECT_TRUE(
            doc.firstBlock().text().startsWith("[Texto longo demais para mostrar inteiro: ficam de fora "))
            << doc.firstBlock().text().toStdString();
        EXPECT_TRUE(QTextCursor(doc.firstBlock()).charFormat().fontItalic());
        EXPECT_FALSE(QTextCursor(doc.lastBlock()).charFormat().fontItalic());
        EXPECT_LT(doc.documentLayout()->documentSize().height(), 1 << 23);
        EXPECT_EQ(doc.toPlainText().count('\n'), MaximoLinhasCaixa);
        caixa.selectAll();
        caixa.copy();
        EXPECT_EQ(QApplication::clipboard()->text(), TextoMostrado(texto));
        janela().hide();
    }
}

// Leaving the detail stops the box's layout: no step is taken behind the closed window, and the
// text is there again when the detail shows it again.
TEST_F(EsquemaDesc, LeavingTheDetailStopsLayingOutItsText)
{
    const TFalha quebras = falha(1, QString(300000, '\n'), "");
    detalhar(quebras);
    QTextEdit &caixa = *janela().redDetalhes;
    ContaPassos passos(caixa.document()->documentLayout());
    janela().smbVoltar->click();
    ASSERT_FALSE(janela().isVisible());
    esperar(50);
    passos.passos = 0;
    esperar(500);
    EXPECT_EQ(passos.passos, 0);

    detalhar(quebras);
    EXPECT_EQ(caixa.document()->firstBlock().text().left(12), "[Texto longo");
}

// A box hidden and shown again without a new text shows its text again.
TEST(TextoVisor, AHiddenBoxHoldsNoLongTextAndShowsItAgain)
{
    QWidget janela;
    janela.resize(600, 400);
    QTextEdit *caixa = TextoVisor("redTexto", QFont(), &janela);
    caixa->setGeometry(0, 0, 600, 400);
    const QString texto = QString(200000, 'x') + QStringLiteral("¤fim");
    MostrarTextoGuardado(caixa, texto);
    janela.show();
    janela.hide();
    EXPECT_TRUE(caixa->document()->isEmpty());
    janela.show();
    esperar(20);
    EXPECT_EQ(caixa->document()->lastBlock().text(), "fim");
    caixa->selectAll();
    caixa->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), TextoMostrado(texto));
    // A short text stays in the hidden box.
    MostrarTextoGuardado(caixa, "curto");
    janela.hide();
    EXPECT_EQ(caixa->toPlainText(), "curto");
}

TEST(LayoutEsquemaDesc, PortraitPutsTheDiagramOnTopAndSquareCountsAsLandscape)
{
    using namespace LayoutEsquemaDesc;
    // The halves are whole pixels and the text gets the odd one: 601 wide splits into 300 and 301,
    // and 819 high into 409 and 410. Without a diagram its area is an empty rectangle and the text
    // takes the window.
    const struct {
        QSize janela;
        bool esquema;
        QRect area, texto;
    } casos[] = {
        {{1024, 563}, true, {0, 0, 512, 563}, {512, 0, 512, 563}},
        {{600, 600}, true, {0, 0, 300, 600}, {300, 0, 300, 600}},
        {{601, 600}, true, {0, 0, 300, 600}, {300, 0, 301, 600}},
        {{600, 819}, true, {0, 0, 600, 409}, {0, 409, 600, 410}}, // (819 - 64 - 64) / 2 + 64
        {{600, 819}, false, {}, {0, 0, 600, 819}},
    };
    for (const auto &c : casos) {
        const Plano p = calcular(c.janela, c.esquema);
        EXPECT_EQ(p.esquema, c.area) << c.janela.width() << "x" << c.janela.height();
        EXPECT_EQ(p.descricao, c.texto) << c.janela.width() << "x" << c.janela.height();
    }
}

// The text strip's buttons keep the design's places from the right edge (Sinais at 110, Vídeo at 241,
// Voltar at 372, the expand button at 503 of 560); in a narrower strip the wide ones give up width,
// none is cut off and none lies over another.
TEST(LayoutEsquemaDesc, TheStripsButtonsStayWholeInANarrowStrip)
{
    using namespace LayoutEsquemaDesc;
    const std::vector<int> quatro{125, 125, 125, 52};
    EXPECT_EQ(
        botoes(560, quatro),
        (std::vector<QRect>{{110, 6, 125, 52}, {241, 6, 125, 52}, {372, 6, 125, 52}, {503, 6, 52, 52}}));
    EXPECT_EQ(botoes(1024, {125, 52}), (std::vector<QRect>{{836, 6, 125, 52}, {967, 6, 52, 52}}));
    for (const int largura : {560, 400, 300, 250})
        for (const std::vector<int> &l : {quatro, std::vector<int>{125, 52}}) {
            const auto r = botoes(largura, l);
            for (size_t i = 0; i < r.size(); ++i) {
                EXPECT_GE(r[i].left(), 0) << largura << " button " << i;
                EXPECT_LE(r[i].right(), largura - 1) << largura;
                EXPECT_GE(r[i].width(), 44) << largura;
                if (i > 0) {
                    EXPECT_GT(r[i].left(), r[i - 1].right()) << largura << " button " << i;
                }
            }
        }
}
