/*
 * Exercises the interface texts: TsiLang objects, each made for a window class, look up texts and
 * captions in the language held by one process-wide dispatcher. The tests switch that language
 * through silDispatcher() and then check plain lookups, the fallback of TraduzTexto and the
 * captions written into linked widgets. The language outlives a test, so the fixture sets it back
 * to Portuguese afterwards. The last test covers the texts of Qt's own dialogs, which are switched
 * separately by InstalarTraducaoQt.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/Traducao.h"
#include "support/TraducaoQt.h"

namespace
{
// Every test leaves the process-wide language as the application runs it.
class Traducao : public ::testing::Test
{
protected:
    // Runs even when an ASSERT ends the test early. Tests that set no language count on finding
    // Portuguese active.
    void TearDown() override { silDispatcher().DefinirIdiomaAtivo(IdiomaPT); }
};

// idioma is a language position as the dispatcher takes it, not the content code that
// CodigoIdiomaConteudo gives.
struct CasoTraduz {
    const char *classe;
    const char *chave;
    int idioma;
    const char *esperado;
};

// TraduzTexto tries three things in order: the text in the active language, the Portuguese text
// when that one is empty, and the key itself when the table lacks it. In ID, mb_BtnYes is empty
// and gives "&Sim"; strNaoExiste exists in no language and comes back unchanged.
TEST_F(Traducao, TraduzTextoFollowsTheActiveLanguageAndFallsBack)
{
    // "strmenuVoltar" differs from its key in one letter's case, which shows that it is a stored
    // ID text and not the returned key.
    const CasoTraduz casos[] = {
        {"TfrmPrincipal", "strFalhas", IdiomaPT, "Falhas"},
        {"TfrmPrincipal", "strFalhas", IdiomaEN, "Failures"},
        {"TfrmPrincipal", "strFalhas", IdiomaES, "Fallas"},
        {"TfrmPrincipal", "strFalhas", IdiomaID, "strFalhas"},
        {"TfrmPrincipal", "strDesejaSair", IdiomaPT, "Sair do aplicativo?"},
        {"TfrmPrincipal", "strConfirma", IdiomaES, "Confirmación"},
        // the ID text of the button captions is empty: Portuguese again
        {"TfrmPrincipal", "mb_BtnYes", IdiomaID, "&Sim"},
        {"TfrmPrincipal", "strMenuVoltar", IdiomaID, "strmenuVoltar"},
        {"TfrmListas", "strCodigo", IdiomaPT, "Código"},
        {"TfrmComponentes", "strAtuador", IdiomaEN, "Actuator"},
        {"TfrmEsquemaDesc", "strMontadora", IdiomaES, "Marca"},
        // keys the window's table lacks come back as they are
        {"TfrmPrincipal", "strNaoExiste", IdiomaPT, "strNaoExiste"},
        {"TfrmListas", "strFalhas", IdiomaPT, "strFalhas"},
        {"TfrmSinais", "strCodigo", IdiomaEN, "strCodigo"},
    };
    for (const CasoTraduz &c : casos) {
        TsiLang tradutor(QString::fromLatin1(c.classe));
        // Switched after the translator exists, so the lookup has to follow the dispatcher and not
        // keep the language found at construction.
        silDispatcher().DefinirIdiomaAtivo(c.idioma);
        EXPECT_EQ(TraduzTexto(tradutor, QString::fromLatin1(c.chave)), QString::fromUtf8(c.esperado))
            << c.classe << " " << c.chave << " " << c.idioma;
    }
}

// Each mark becomes one '\r' with no '\n', even when marks are doubled or come last: "um¤¤dois¤"
// gives two returns, then one. The conversion happens in TraduzTexto only.
TEST_F(Traducao, LineBreakMarksBecomeLoneCarriageReturns)
{
    TsiLang tradutor(QStringLiteral("TfrmPrincipal"));
    tradutor.DefinirTexto(QStringLiteral("strDuasLinhas"),
                          {QStringLiteral("um¤¤dois¤"), QString(), QString(), QString()});
    EXPECT_EQ(TraduzTexto(tradutor, QStringLiteral("strDuasLinhas")), QStringLiteral("um\r\rdois\r"));
    // the direct lookup keeps the stored text
    EXPECT_EQ(tradutor.Texto(QStringLiteral("strDuasLinhas")), QStringLiteral("um¤¤dois¤"));
}

TEST_F(Traducao, EmptyEnglishTextFallsBackToPortuguese)
{
    TsiLang tradutor(QStringLiteral("TfrmPrincipal"));
    // The list goes by language position: Portuguese first, then English, Spanish and ID. An empty
    // entry means that the language has no text of its own.
    tradutor.DefinirTexto(QStringLiteral("strSoPortugues"),
                          {QStringLiteral("Só português"), QString(), QStringLiteral("Sólo"), QString()});
    silDispatcher().DefinirIdiomaAtivo(IdiomaEN);
    EXPECT_EQ(TraduzTexto(tradutor, QStringLiteral("strSoPortugues")), QStringLiteral("Só português"));
    // The English entry is still empty after the fallback, so TraduzTexto chose the Portuguese
    // text without storing it.
    EXPECT_TRUE(tradutor.Texto(QStringLiteral("strSoPortugues")).isEmpty());
    silDispatcher().DefinirIdiomaAtivo(IdiomaES);
    EXPECT_EQ(TraduzTexto(tradutor, QStringLiteral("strSoPortugues")), QStringLiteral("Sólo"));
}

// Texto returns an empty string both for an unknown key and for a key without text in the active
// language. A caller that needs something to show has to use TraduzTexto.
TEST_F(Traducao, DirectLookupHasNoFallback)
{
    TsiLang tradutor(QStringLiteral("TfrmPrincipal"));
    EXPECT_EQ(tradutor.Texto(QStringLiteral("mb_BtnNo")), QStringLiteral("&Não"));
    EXPECT_EQ(tradutor.Texto(QStringLiteral("mb_BtnCancel")), QStringLiteral("&Cancela"));
    EXPECT_TRUE(tradutor.Texto(QStringLiteral("strNaoExiste")).isEmpty());
    silDispatcher().DefinirIdiomaAtivo(IdiomaID);
    EXPECT_TRUE(tradutor.Texto(QStringLiteral("mb_BtnYes")).isEmpty());
    // TextoEm takes the language from its argument, so the active ID does not matter here.
    EXPECT_EQ(tradutor.TextoEm(QStringLiteral("mb_BtnYes"), IdiomaEN), QStringLiteral("&Yes"));
    // A position that belongs to no language gives an empty text and no error.
    EXPECT_TRUE(tradutor.TextoEm(QStringLiteral("mb_BtnYes"), 5).isEmpty());
}

// Two numberings meet here. The position selects the interface language, while the code selects
// the language of the database content, and they differ: English has code 3 and Spanish 2. ID
// shares code 1 with Portuguese.
TEST_F(Traducao, DispatcherNamesTheLanguageAndMapsTheContentCode)
{
    const struct {
        int posicao;
        const char *nome;
        int codigo;
    } casos[] = {{IdiomaPT, "PT", 1}, {IdiomaEN, "EN", 3}, {IdiomaES, "ES", 2}, {IdiomaID, "ID", 1}};
    for (const auto &c : casos) {
        silDispatcher().DefinirIdiomaAtivo(c.posicao);
        EXPECT_EQ(silDispatcher().IdiomaAtivo(), c.posicao);
        EXPECT_EQ(silDispatcher().NomeIdioma(), QString::fromLatin1(c.nome));
        EXPECT_EQ(CodigoIdiomaConteudo(silDispatcher().NomeIdioma()), c.codigo);
    }
    silDispatcher().DefinirIdiomaAtivo(9); // out of range: ignored
    // ID is the last language the loop set, so the refused value left the state as it was.
    EXPECT_EQ(silDispatcher().IdiomaAtivo(), IdiomaID);
    // A name that is not known maps to the Portuguese content instead of failing.
    EXPECT_EQ(CodigoIdiomaConteudo(QStringLiteral("FR")), 1);
}

// A window with the controls of the main window's caption table.
struct JanelaDeTeste {
    // Declared before the controls because members are initialised in declaration order and both
    // controls take it as their parent. As the parent, it also deletes them.
    QWidget janela;
    QPushButton *btnFalhas = new QPushButton(&janela);
    QLabel *lblTitulo = new QLabel(QStringLiteral("Título do código"), &janela);
    JanelaDeTeste()
    {
        // Captions are matched to controls by object name, so a control without its name would
        // stay untranslated.
        btnFalhas->setObjectName(QStringLiteral("btnFalhas"));
        lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    }
};

TEST_F(Traducao, LinkedWindowsFollowTheDispatcher)
{
    JanelaDeTeste j;
    TsiLang tradutor(QStringLiteral("TfrmPrincipal"));
    int avisos = 0;
    // Connected before Vincular, so a notice sent by linking would be counted too. The connection
    // ends with tradutor, which is gone before TearDown switches the language again.
    QObject::connect(&tradutor, &TsiLang::IdiomaAlterado, [&](int) { ++avisos; });
    // Linking writes the captions at once, in the language already active; no switch is needed for
    // the first texts.
    tradutor.Vincular(&j.janela);
    EXPECT_EQ(j.btnFalhas->text(), QStringLiteral("Falhas"));
    EXPECT_EQ(j.janela.windowTitle(), QStringLiteral("Selecionador"));

    silDispatcher().DefinirIdiomaAtivo(IdiomaEN);
    EXPECT_EQ(tradutor.Idioma(), IdiomaEN);
    EXPECT_EQ(j.btnFalhas->text(), QStringLiteral("Fault list"));
    EXPECT_EQ(j.janela.windowTitle(), QStringLiteral("Selector"));
    EXPECT_EQ(j.lblTitulo->text(), QStringLiteral("Título do código")); // kept out of translation
    // The window has no btnSinais: Legenda reads the caption table, not the controls.
    EXPECT_EQ(tradutor.Legenda(QStringLiteral("btnSinais")), QStringLiteral("Signals"));
    // One switch gives one notice, and linking gave none.
    EXPECT_EQ(avisos, 1);

    // captions without text in the active language keep the Portuguese one
    silDispatcher().DefinirIdiomaAtivo(IdiomaID);
    // Like Texto, Legenda has no fallback; it is the writing of captions into the window that
    // falls back.
    EXPECT_TRUE(tradutor.Legenda(QStringLiteral("btnFalhas")).isEmpty());
    // The button showed "Fault list" before this switch, so the Portuguese caption is really
    // written again and not merely left in place.
    EXPECT_EQ(j.btnFalhas->text(), QStringLiteral("Falhas"));
}

// With false as its second argument a translator does not follow the dispatcher: it stays in
// Portuguese through the switch to English, and so do the controls it wrote.
TEST_F(Traducao, UnlinkedWindowsStayPortuguese)
{
    const char *classes[] = {"TfrmConectores", "TfrmAdaptador", "TfrmLocalizacao"};
    for (const char *classe : classes) {
        QWidget janela;
        auto *painel = new QLabel(&janela);
        painel->setObjectName(QStringLiteral("Panel1"));
        TsiLang tradutor(QString::fromLatin1(classe), false);
        tradutor.Vincular(&janela);
        silDispatcher().DefinirIdiomaAtivo(IdiomaEN);
        EXPECT_EQ(tradutor.Idioma(), IdiomaPT) << classe;
        if (qstrcmp(classe, "TfrmLocalizacao") == 0) {
            EXPECT_EQ(painel->text(), QStringLiteral("Localização do conector de diagnóstico"));
            EXPECT_EQ(tradutor.Legenda(QStringLiteral("lblDepende")),
                      QStringLiteral("A localização do conector depende da carroceria."));
            // The English caption is in the table all the same and can be asked for by language.
            EXPECT_EQ(tradutor.LegendaEm(QStringLiteral("Panel1"), IdiomaEN),
                      QStringLiteral("Location of diagnostic connector"));
        }
        if (qstrcmp(classe, "TfrmAdaptador") == 0) {
            EXPECT_EQ(painel->text(), QStringLiteral("Adaptador"));
        }
        // The next class is then built and linked with Portuguese active, so the switch to English
        // is again a real change for it.
        silDispatcher().DefinirIdiomaAtivo(IdiomaPT);
    }
}

// Controls are kept out by object name and the window's own title by the class name, which is why
// a class can appear in its own list.
TEST_F(Traducao, WindowsKeepTheirExcludedControls)
{
    EXPECT_EQ(
        ExcluidosDaClasse(QStringLiteral("TfrmSinais")),
        QStringList({QStringLiteral("TfrmSinais"), QStringLiteral("redDetalhes"), QStringLiteral("Panel1")}));
    EXPECT_EQ(ExcluidosDaClasse(QStringLiteral("TfrmPrincipal")), QStringList{QStringLiteral("lblTitulo")});
    EXPECT_TRUE(ExcluidosDaClasse(QStringLiteral("TfrmListas")).isEmpty());

    // the caller may keep more controls out
    JanelaDeTeste j;
    TsiLang tradutor(QStringLiteral("TfrmPrincipal"));
    j.btnFalhas->setText(QStringLiteral("dado pelo código"));
    // Writes captions once, without linking. The class name in the list leaves the title of the
    // new window empty.
    tradutor.AplicarLegendas(&j.janela, {QStringLiteral("btnFalhas"), QStringLiteral("TfrmPrincipal")});
    EXPECT_EQ(j.btnFalhas->text(), QStringLiteral("dado pelo código"));
    EXPECT_TRUE(j.janela.windowTitle().isEmpty());
}

// The inner block destroys the first translator before the switch. It must have left the
// dispatcher by then, or the switch would call into a dead object.
TEST_F(Traducao, DestroyedTranslatorsLeaveTheDispatcher)
{
    {
        TsiLang tradutor(QStringLiteral("TfrmListas"));
    }
    silDispatcher().DefinirIdiomaAtivo(IdiomaEN); // must not touch the destroyed one
    TsiLang novo(QStringLiteral("TfrmListas"));
    EXPECT_EQ(novo.Idioma(), IdiomaEN); // a linked translator starts in the active language
    EXPECT_EQ(TraduzTexto(novo, QStringLiteral("strDescricao")), QStringLiteral("Description"));
}
} // namespace

namespace
{
// Qt's own texts of the PDF file dialog and the print preview, in the interface language.
TEST(TraducaoQt, QtsOwnDialogsFollowTheLanguage)
{
    // traduzido is false for English because Qt's source texts are English: there is no
    // translation to install and the texts stay the same.
    struct Caso {
        int idioma;
        bool traduzido;
    } casos[] = {{IdiomaPT, true}, {IdiomaEN, false}, {IdiomaES, true}};
    // Context and source text must match Qt's own exactly, the & included, because translate()
    // looks them up by both.
    const char *textos[][2] = {{"QPrintPreviewDialog", "Next page"},
                               {"QPrintPreviewDialog", "Fit width"},
                               {"QFileDialog", "File &name:"}};
    for (const Caso &c : casos) {
        // The order matters: English comes after Portuguese, so its case also shows that the
        // earlier translation was taken away.
        EXPECT_EQ(InstalarTraducaoQt(c.idioma), c.traduzido) << c.idioma;
        for (const auto &[contexto, texto] : textos) {
            // translate() returns the source text when it finds no translation, so a different
            // text means that one was found.
            const QString visto = QCoreApplication::translate(contexto, texto);
            EXPECT_EQ(visto != QLatin1String(texto), c.traduzido)
                << c.idioma << " " << texto << " -> " << visto.toStdString();
        }
    }
    InstalarTraducaoQt(IdiomaPT);
    EXPECT_EQ(QCoreApplication::translate("QPrintPreviewDialog", "Next page"),
              QString::fromUtf8("Próxima página"));
    // Installed translations belong to the application object, so Qt's source texts are put back
    // for later tests.
    InstalarTraducaoQt(IdiomaEN);
}
} // namespace
