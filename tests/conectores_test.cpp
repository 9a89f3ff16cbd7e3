/*
 * Fills the connectors window from database rows and picture files and checks the panels it
 * builds. montar() reads the location for model 5 and a system, then lets the window pull the
 * adapter rows through a callback, making panels while the rows are read. The SQL above the
 * fixture and the pictures written in SetUp belong together: a test picks its case by system
 * number, and a picture named in a row but absent from the folder is a case in itself. Panels are
 * found again as child widgets, ordered by position. The last test checks the fitting of captions
 * without window or database.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "data/Contexto.h"
#include "support/Globais.h"
#include "support/Log.h"
#include "tests/PrincipalFalso.h"
#include "tests/TestSupport.h"
#include "viewers/PainelConector.h"
#include "viewers/TfrmAdaptador.h"
#include "viewers/TfrmConectores.h"
#include "viewers/TfrmLocalizacao.h"

namespace
{
// Model 5 / system 1 holds the cases of the adapter rows; 5 / 4 has the body-style code; 5 / 700
// is the instrument panel; 5 / 8 names a location without a picture and a damaged adapter picture.
const char *kSql = R"(
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, local_conect, codigo_modelo_diag)
VALUES (5, 1, ' 12-3 ', 42), (5, 4, '+', 0), (5, 700, '10', 3), (5, 8, 'Q-7', 2);
INSERT INTO programacao_modelo_sistema VALUES
  (5, 1, 10), (5, 1, 11), (5, 1, 12), (5, 1, 13), (5, 1, 99), (5, 1, 14), (5, 1, 16),
  (5, 700, 15), (5, 8, 17), (5, 8, 11);
INSERT INTO adaptadores VALUES
  (10, 'Sem programação', 'cabo_obd.png', ''), (11, 'Cabo A', 'cabo_a.png', 'P01'),
  (12, 'Cabo B', 'cabo_b.png', 'P01'), (13, 'Cabo 3 pinos', 'FALTA.png', 'P02'),
  (14, 'Genérico', '  ', 'P03'), (15, 'Cabo 20', ' CABO_20P.PNG ', ' P04 '), (16, 'Grande', 'grande.png', 'P05'),
  (17, 'Danificado', 'danificado.png', 'P06'), (76, 'Painel', 'painel.png', 'P76');
)";

// A new QImage has uninitialised pixels, hence the fill. Each picture is made in a size of its
// own, so the size shown also tells which picture it is.
QImage figura(int w, int h, Qt::GlobalColor cor)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(cor);
    return i;
}

class JanelaConectores : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(inst.valido());
        pasta = inst.pasta() + "adaptadores/";
        // QImage::save() does not create folders, so this has to come first. FALTA.png, named by
        // adapter 13, is deliberately not written.
        QDir().mkpath(pasta);
        figura(120, 90, Qt::green).save(pasta + "obd.png");
        figura(200, 100, Qt::red).save(pasta + "cabo_a.png");
        figura(210, 110, Qt::blue).save(pasta + "cabo_20p.png");
        figura(640, 480, Qt::yellow).save(pasta + "grande.png");
        figura(300, 200, Qt::cyan).save(pasta + "painel.png");
        QFile danificado(pasta + "danificado.png");
        ASSERT_TRUE(danificado.open(QIODevice::WriteOnly));
        // A valid PNG signature followed by rubbish: the file exists and looks like a PNG, but
        // cannot be decoded. That separates "danificada" from "não encontrada".
        danificado.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, 'x'));
        // The object lives until the end of SetUp, so the close is what puts the buffered bytes on
        // disk now.
        danificado.close();
        // The path has to be set before Conectar() opens the database.
        principal.contexto.banco.setAliasPath(inst.pasta() + "db");
        principal.contexto.banco.Conectar();
        principal.janela.resize(1024, 768);
        frm = new TfrmConectores(principal, &principal.janela);
        frm->resize(826, 600);
        principal.janela.show();
    }
    // The window is a child of principal.janela. Deleting it here takes it off its parent, which
    // therefore does not delete it again; the QPointer is null if SetUp stopped early.
    void TearDown() override { delete frm.data(); }
    // As the connectors option builds it for model 5: each panel as its row is read.
    void montar(int sistema)
    {
        TvBdDiag &banco = principal.contexto.banco;
        const int modelo = 5;
        // Runs when montar() is left, also by an exception, so pending layout and show events are
        // handled even after a failed read.
        const auto processar = qScopeGuard([] { QApplication::processEvents(); });
        // The location is read before MontaForm starts, being an argument. The adapters are read
        // inside it, when it calls the lambda, so an error in their statement finds the location
        // panel already there.
        frm->MontaForm(Conectores::LerLocalizacao(banco, modelo, sistema),
                       [&](const Conectores::AoLerAdaptador &aoLer) {
                           Conectores::LerAdaptadores(banco, modelo, sistema, aoLer);
                       });
    }
    std::vector<TfrmAdaptador *> adaptadores() const
    {
        std::vector<TfrmAdaptador *> r;
        for (TfrmAdaptador *a : frm->findChildren<TfrmAdaptador *>())
            r.push_back(a);
        // findChildren() follows the order of the object tree; sorting by x makes an index mean
        // the place on the screen, 0 being the panel next to the location.
        std::sort(r.begin(), r.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
        return r;
    }
    TfrmLocalizacao *local() const { return frm->findChild<TfrmLocalizacao *>(); }
    // Gives an empty string when the panel shows no file, which is how the tests expect a marked
    // panel to answer.
    QString nomeExibido(const TfrmAdaptador *a) const { return QFileInfo(a->ArquivoExibido()).fileName(); }
    // The picture area shows the plain face with texto in place of a picture.
    static void marcada(const QWidget *painel, const QString &texto)
    {
        auto *img = painel->findChild<QLabel *>("img");
        // isVisibleTo() asks whether the label would show if its panel did, so a panel scrolled
        // out of sight or not yet shown does not spoil the check.
        EXPECT_TRUE(img->isVisibleTo(painel)) << qPrintable(texto);
        EXPECT_EQ(img->text(), texto);
        // The text contains a file name taken from the database; as plain text, any markup in it
        // is shown and not interpreted.
        EXPECT_EQ(img->textFormat(), Qt::PlainText);
        EXPECT_TRUE(img->pixmap().isNull()) << qPrintable(texto);
    }

    InstalacaoTeste inst{kSql};
    // Declared after inst, whose folder it takes, and before principal, which is then built with
    // the folder already switched.
    TrocaPastaInstalacao instalacao{inst.pasta()};
    QString pasta;
    PrincipalFalso principal;
    QPointer<TfrmConectores> frm;
};
} // namespace

TEST_F(JanelaConectores, LocationFirstThenOnePanelPerProgramming)
{
    montar(1);
    TfrmLocalizacao *l = local();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->geometry(), QRect(0, 0, 340, 462));
    // Stored as " 12-3 ": the blanks are dropped and the hyphen becomes an underscore.
    EXPECT_EQ(l->RecursoExibido(), ":/LOC_GEN_12_3");
    EXPECT_TRUE(l->findChild<QLabel *>("img")->isVisibleTo(l));
    EXPECT_FALSE(l->findChild<QLabel *>("lblDepende")->isVisibleTo(l));
    auto *titulo = l->findChild<QLabel *>("Panel1");
    EXPECT_EQ(titulo->text(), "Localização do conector de diagnóstico");
    // The caption is read whole, whatever font stands in for the one asked for.
    EXPECT_LE(QFontMetrics(titulo->font()).horizontalAdvance(titulo->text()), titulo->contentsRect().width());
    EXPECT_EQ(l->Handle, frm.data());

    // The location is 340 wide and a gap of 10 follows, so the first adapter starts at 350; each
    // next one is 450 + 10 further on: 810, 1270, 1730, 2190. A picture that fits keeps its size.
    // One too large is reduced in proportion: 640 x 480 becomes 444 x 333, a factor of 0.69375
    // both ways.
    struct Esperado {
        const char *nome;
        int x;
        const char *prog, *imagem;
        QSize tamanho;
    };
    // 10 has no programming code and comes first; 12 repeats P01; 13's file is missing (marked,
    // never the generic picture); 99 has no adapter row; 14 names no picture; 16 is larger than
    // the panel.
    const Esperado esperados[] = {
        {"adp11", 350, "P01", "cabo_a.png", {200, 100}},  {"adp13", 810, "P02", "", {0, 0}},
        {"adp99", 1270, "", "obd.png", {120, 90}},        {"adp14", 1730, "P03", "obd.png", {120, 90}},
        {"adp16", 2190, "P05", "grande.png", {444, 333}},
    };
    const auto a = adaptadores();
    // Fatal, since the loop and the checks after it index into a.
    ASSERT_EQ(a.size(), std::size(esperados));
    for (size_t i = 0; i < a.size(); ++i) {
        const Esperado &e = esperados[i];
        EXPECT_EQ(a[i]->objectName(), e.nome);
        EXPECT_EQ(a[i]->geometry(), QRect(e.x, 0, 450, 462)) << e.nome;
        EXPECT_EQ(a[i]->progMultiplex, e.prog) << e.nome;
        // Comes from the association row of model 5 and system 1, so it is the same for all the
        // panels, even for adapter 99, which has no row of its own.
        EXPECT_EQ(a[i]->codigoModeloDiag, 42) << e.nome;
        EXPECT_EQ(a[i]->Handle, frm.data());
        EXPECT_EQ(nomeExibido(a[i]), e.imagem) << e.nome;
        EXPECT_EQ(a[i]->TamanhoExibido(), e.tamanho) << e.nome;
        EXPECT_EQ(a[i]->findChild<QLabel *>("Panel1")->text(), "Adaptador");
    }
    EXPECT_EQ(a[2]->cAdaptador, 99);
    marcada(a[1], "Imagem não encontrada: FALTA.png");
    EXPECT_EQ(a[1]->ImagemFaltando(), "Imagem não encontrada: FALTA.png");
    // Index 3 is adapter 14, whose picture name is two blanks: it counts as naming none, so the
    // generic picture is shown and nothing is reported missing.
    for (size_t i : {0, 2, 3, 4})
        EXPECT_TRUE(a[i]->ImagemFaltando().isEmpty()) << i;
    // The row of panels is wider than the window: the box scrolls sideways.
    auto *caixa = frm->findChild<QScrollArea *>("ScrollBox");
    // The last panel starts at 2190 and is 450 wide, with no gap after it.
    EXPECT_EQ(caixa->widget()->width(), 2640);
    EXPECT_GT(caixa->horizontalScrollBar()->maximum(), 0);
}

TEST_F(JanelaConectores, BodyStyleCodeShowsTheRedTextAndNoPicture)
{
    // The location code of system 4 is "+", which stands for no drawing but selects the text. The
    // system has no programming rows, hence no adapters.
    montar(4);
    TfrmLocalizacao *l = local();
    ASSERT_NE(l, nullptr);
    auto *texto = l->findChild<QLabel *>("lblDepende");
    EXPECT_TRUE(texto->isVisibleTo(l));
    EXPECT_EQ(texto->text(), "A localização do conector depende da carroceria.");
    EXPECT_FALSE(l->findChild<QLabel *>("img")->isVisibleTo(l));
    EXPECT_TRUE(l->findChild<QLabel *>("Panel1")->isVisibleTo(l));
    EXPECT_TRUE(adaptadores().empty());
}

TEST_F(JanelaConectores, InstrumentPanelSystemEndsWithAdapter76)
{
    montar(700);
    const auto a = adaptadores();
    // Only adapter 15 is listed for system 700; 76 is added after it without a programming row.
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0]->objectName(), "adp15");
    EXPECT_EQ(a[0]->progMultiplex, "P04");
    EXPECT_EQ(nomeExibido(a[0]), "cabo_20p.png"); // blanks and case of the stored name aside
    EXPECT_EQ(a[1]->objectName(), "adp76");
    EXPECT_EQ(a[1]->cAdaptador, 76);
    // Adapter 76 gets 1, not the 3 stored in the association row of this system.
    EXPECT_EQ(a[1]->codigoModeloDiag, 1);
    EXPECT_EQ(a[1]->x(), 810);
    EXPECT_EQ(nomeExibido(a[1]), "painel.png");
    EXPECT_EQ(local()->RecursoExibido(), ":/LOC_GEN_10");
}

TEST_F(JanelaConectores, MissingPicturesAreMarkedAndTheFollowingPanelsBuilt)
{
    montar(8);
    // Q-7 has no drawing: its picture is named, never the drawing without arrows.
    EXPECT_TRUE(local()->RecursoExibido().isEmpty());
    // The hyphen of "Q-7" is replaced here too, so the message gives the resource name that was
    // looked for, not the stored code.
    marcada(local(), "Imagem não encontrada: LOC_GEN_Q_7");
    EXPECT_TRUE(local()->findChild<QLabel *>("Panel1")->isVisibleTo(local()));
    const auto a = adaptadores();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0]->objectName(), "adp17");
    // A picture that cannot be decoded is not reported as shown, although its file exists.
    EXPECT_TRUE(a[0]->ArquivoExibido().isEmpty());
    marcada(a[0], "Imagem danificada: danificado.png");
    EXPECT_EQ(a[0]->findChild<QLabel *>("Panel1")->text(), "Adaptador");
    EXPECT_EQ(nomeExibido(a[1]), "cabo_a.png"); // the panels after it are still built
    EXPECT_TRUE(a[1]->ImagemFaltando().isEmpty());
}

TEST_F(JanelaConectores, MissingOrDamagedGenericPictureIsMarkedMissing)
{
    // The first pass has no obd.png at all, the second a damaged one. Both build on the same
    // window, and five panels each time show that a new montar() replaces the earlier panels.
    for (const bool danificada : {false, true}) {
        // QFile::copy() does not overwrite, so the target must be gone before the damaged file
        // takes its place.
        QFile::remove(pasta + "obd.png");
        if (danificada)
            QFile::copy(pasta + "danificado.png", pasta + "obd.png");
        montar(1);
        const auto a = adaptadores();
        ASSERT_EQ(a.size(), 5u);
        const QString texto = danificada ? "Imagem danificada: obd.png" : "Imagem não encontrada: obd.png";
        marcada(a[2], texto); // adapter 99, without a row
        marcada(a[3], texto); // adapter 14, without a picture name
        EXPECT_EQ(nomeExibido(a[4]), "grande.png");
    }
}

TEST_F(JanelaConectores, FailingAdapterStatementKeepsThePanelsAlreadyBuilt)
{
    // Reading adapter 13 fails inside the database, after 11 was built and 12 skipped.
    inst.executar(
        "ALTER TABLE adaptadores RENAME TO adaptadores_lidos;"
        "CREATE VIEW adaptadores AS SELECT codigo_adaptador, nome_adaptador_v3, arquivo_adaptador_v3, "
        "CASE WHEN codigo_adaptador = 13 THEN abs(-9223372036854775807 - 1) ELSE programacao_v3 END "
        "AS programacao_v3 FROM adaptadores_lidos;");
    // The view has the table's old name, so the reading code meets it unaware. The smallest 64-bit
    // integer has no positive counterpart, so abs() overflows, and the CASE confines that to
    // adapter 13: the statement starts well and fails midway.
    EXPECT_FALSE(mensagemDe([this] { montar(1); }).isEmpty()); // the error goes on to the display
    ASSERT_NE(local(), nullptr);
    EXPECT_EQ(local()->RecursoExibido(), ":/LOC_GEN_12_3");
    const auto a = adaptadores();
    // Adapters 99, 14 and 16 come after the failing row and get no panel.
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0]->objectName(), "adp11");
    EXPECT_EQ(nomeExibido(a[0]), "cabo_a.png");
    // The finished panel must be visible as well, although MontaForm was cut short.
    EXPECT_TRUE(a[0]->isVisibleTo(frm));
}

TEST_F(JanelaConectores, EachMissingPictureIsLoggedOncePerRunAndTheActivityLogKeepsItsHeader)
{
    const QString arquivoLog = inst.pasta() + "data/log/dados.log";
    TLog::GetInstance().setArquivoLog(arquivoLog);
    const QByteArray cabecalho = lerBytes(arquivoLog);
    // Setting the log file has to leave a header in it; otherwise the comparison at the end would
    // pass by matching two empty reads.
    ASSERT_FALSE(cabecalho.isEmpty());
    LinhasFaltaConteudo log;
    // Makes adapter 11 a missing picture in both systems, 8 and 1, so the same fault is met again
    // across different systems.
    QFile::remove(pasta + "cabo_a.png");
    montar(8);
    montar(8);
    montar(1); // adapter 11 again, and FALTA.png
    const std::string linhas = log.linhas().join('\n').toStdString();
    // Met in all three builds, danificado.png in two and FALTA.png in one, yet one line is
    // expected for each.
    EXPECT_EQ(log.comNome(pasta + "cabo_a.png"), 1) << linhas;
    EXPECT_EQ(log.comNome(pasta + "danificado.png"), 1) << linhas;
    EXPECT_EQ(log.comNome(pasta + "FALTA.png"), 1) << linhas;
    // Content faults go to the diagnostic log; the activity log must stay byte for byte as it was.
    EXPECT_EQ(lerBytes(arquivoLog), cabecalho);
}

TEST_F(JanelaConectores, PairWithoutAssociationRowShowsThePictureWithoutArrows)
{
    // The SQL has no association for system 55, so the location code is empty and the resource
    // name ends after the prefix. Unlike "Q-7", this is a normal case and reports no fault.
    montar(55);
    EXPECT_EQ(local()->RecursoExibido(), ":/LOC_GEN_");
    EXPECT_TRUE(local()->ImagemFaltando().isEmpty());
    EXPECT_TRUE(adaptadores().empty());
}

TEST(PainelConectorTitulo, LongCaptionShrinksToFitAndAShortOneKeepsItsSize)
{
    QWidget painel;
    painel.resize(200, 100);
    QLabel *titulo = PainelConector::titulo(&painel, 40);
    const int tamanho = titulo->font().pixelSize();
    titulo->setText("Localização do conector de diagnóstico");
    // Measures the text the label holds now, so it has to be called after every setText().
    PainelConector::encaixarTitulo(titulo);
    EXPECT_LT(titulo->font().pixelSize(), tamanho);
    EXPECT_LE(QFontMetrics(titulo->font()).horizontalAdvance(titulo->text()), titulo->contentsRect().width());
    titulo->setText("Adaptador");
    PainelConector::encaixarTitulo(titulo);
    // The fitting must start again from the original size. If it started from the reduced one, a
    // short caption after a long one would stay small.
    EXPECT_EQ(titulo->font().pixelSize(), tamanho);
}
