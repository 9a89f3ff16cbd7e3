#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>

#include "support/Erros.h"
#include "support/TBotaoImagem.h"
#include "support/Toque.h"
#include "support/TrabalhosFundo.h"
#include "tests/TestSupport.h"
#include "viewers/DescobertaImpressora.h"
#include "viewers/LayoutPrevia.h"
#include "viewers/PaginaImpressao.h"
#include "viewers/TfrmRpt.h"

namespace
{
// The program's owner of background work, joined when the tests end.
TTrabalhosFundo trabalhos;

// Asks for the preview and waits for it to open.
TfrmPrevia *abrirPrevia(TfrmRpt &rpt)
{
    rpt.Preview();
    esperar([&] { return rpt.previa() != nullptr; }, 15000);
    return rpt.previa();
}

// A screen picture: left half red, right half blue, so a mirrored or cut page shows.
QImage capturaDeTela()
{
    QImage img(1024, 768, QImage::Format_RGB32);
    img.fill(Qt::red);
    for (int y = 0; y < img.height(); ++y)
        for (int x = img.width() / 2; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(0, 0, 255));
    return img;
}

QString executar(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Pages and their rendering at 100 dpi, read back from the PDF by poppler.
struct PdfLido {
    int paginas = 0;
    QString tamanho;
    QImage pagina;
};
PdfLido lerPdf(const QString &arquivo, const QString &pasta)
{
    PdfLido r;
    const QString info = executar("pdfinfo", {arquivo});
    for (const QString &linha : info.split('\n')) {
        if (linha.startsWith("Pages:"))
            r.paginas = linha.mid(6).trimmed().toInt();
        if (linha.startsWith("Page size:"))
            r.tamanho = linha.mid(10).trimmed();
    }
    executar("pdftoppm", {"-r", "100", "-png", "-singlefile", arquivo, pasta + "/pagina"});
    r.pagina = QImage(pasta + "/pagina.png");
    return r;
}

// The box of the pixels close to a colour.
QRect caixaDaCor(const QImage &img, QRgb cor)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAbs(qRed(p) - qRed(cor)) < 40 && qAbs(qGreen(p) - qGreen(cor)) < 40 &&
                qAbs(qBlue(p) - qBlue(cor)) < 40)
                r |= QRect(x, y, 1, 1);
        }
    return r;
}

int px(double mm)
{
    return int(std::lround(mm / 25.4 * 100));
}

void esperarPerto(const QRect &r, double x, double y, double l, double a)
{
    EXPECT_NEAR(r.left(), px(x), 2);
    EXPECT_NEAR(r.top(), px(y), 2);
    EXPECT_NEAR(r.width(), px(l), 2);
    EXPECT_NEAR(r.height(), px(a), 2);
}
} // namespace

TEST(PaginaImpressao, ThePictureFillsItsBoxOnOneLandscapeA4Page)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TfrmRpt rpt(trabalhos);
    rpt.setImg(capturaDeTela());
    rpt.Prepare();
    const QString arquivo = pasta.filePath("pagina.pdf");
    rpt.SalvarPdf(arquivo);

    const PdfLido pdf = lerPdf(arquivo, pasta.path());
    ASSERT_FALSE(pdf.pagina.isNull()) << "pdftoppm could not read " << arquivo.toStdString();
    EXPECT_EQ(pdf.paginas, 1);
    // Landscape A4 in points, as the PDF states it: "842 x 595 pts (A4)".
    const QStringList medidas = pdf.tamanho.split(' ');
    ASSERT_GE(medidas.size(), 3) << pdf.tamanho.toStdString();
    EXPECT_NEAR(medidas[0].toDouble(), 297 / 25.4 * 72, 1);
    EXPECT_NEAR(medidas[2].toDouble(), 210 / 25.4 * 72, 1);
    EXPECT_NEAR(pdf.pagina.width(), px(297), 1);
    EXPECT_NEAR(pdf.pagina.height(), px(210), 1);

    // Margin 10 mm plus the box's place in the band; 1024 x 768 stretched to 273.3 x 184.7 mm.
    const double x = 10 + 2.1, y = 10 + 1.9, l = 273.3, a = 184.7;
    const QRect vermelho = caixaDaCor(pdf.pagina, qRgb(255, 0, 0));
    const QRect azul = caixaDaCor(pdf.pagina, qRgb(0, 0, 255));
    esperarPerto(vermelho, x, y, l / 2, a);
    esperarPerto(azul, x + l / 2, y, l / 2, a);
    esperarPerto(vermelho | azul, x, y, l, a);
    // Outside the box the page is white.
    EXPECT_EQ(pdf.pagina.pixel(px(x) / 2, px(y) / 2), qRgb(255, 255, 255));
    EXPECT_EQ(pdf.pagina.pixel(pdf.pagina.width() - 5, pdf.pagina.height() - 5), qRgb(255, 255, 255));
}

TEST(PaginaImpressao, APictureStandingUpGetsThePageStandingUp)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TfrmRpt rpt(trabalhos);
    rpt.setImg(capturaDeTela().transformed(QTransform().rotate(90))); // 768 x 1024, the upper half red
    rpt.Prepare();
    const QString arquivo = pasta.filePath("pagina.pdf");
    rpt.SalvarPdf(arquivo);
    const PdfLido pdf = lerPdf(arquivo, pasta.path());
    ASSERT_FALSE(pdf.pagina.isNull());
    EXPECT_EQ(pdf.paginas, 1);
    EXPECT_NEAR(pdf.pagina.width(), px(210), 1);
    EXPECT_NEAR(pdf.pagina.height(), px(297), 1);
    // The box standing up: 184.7 x 273.3 mm, as little stretched as a landscape picture is.
    const double x = 10 + 1.9, y = 10 + 2.1, l = 184.7, a = 273.3;
    const QRect vermelho = caixaDaCor(pdf.pagina, qRgb(255, 0, 0));
    const QRect azul = caixaDaCor(pdf.pagina, qRgb(0, 0, 255));
    esperarPerto(vermelho | azul, x, y, l, a);
    esperarPerto(vermelho, x, y, l, a / 2);
}

TEST(PaginaImpressao, PreviewOpensWithoutBlockingAndSavesThePdf)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TfrmRpt rpt(trabalhos);
    rpt.setImg(capturaDeTela());
    rpt.Prepare();
    const QString arquivo = pasta.filePath("salvo.pdf");
    rpt.setEscolhaArquivoPdf([&](QWidget *, const QString &nome) {
        EXPECT_EQ(nome, "esquema_eletrico.pdf"); // a diagram's print unless its caller names it
        return arquivo;
    });
    TfrmPrevia *previa = abrirPrevia(rpt);
    ASSERT_NE(previa, nullptr);
    EXPECT_TRUE(previa->isVisible());
    EXPECT_TRUE(previa->isMaximized());
    // Covering the screen also where no window manager maximises it.
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NEAR(previa->width(), tela.width(), 8);
    EXPECT_NEAR(previa->height(), tela.height(), 8);
    EXPECT_EQ(previa->pagina->orientation(), QPageLayout::Landscape);
    QPageLayout pagina;
    rpt.setEscolhaImpressao([&](QPrinter &p, QWidget *) {
        pagina = p.pageLayout();
        return false;
    });
    previa->smbImprimir->click();
    EXPECT_EQ(pagina.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(pagina.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(pagina.margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));

    previa->smbSalvarPdf->click();
    EXPECT_EQ(lerPdf(arquivo, pasta.path()).paginas, 1);

    // Cancelling the file choice writes nothing.
    QFile::remove(arquivo);
    rpt.setEscolhaArquivoPdf([](QWidget *, const QString &) { return QString(); });
    previa->smbSalvarPdf->click();
    EXPECT_FALSE(QFile::exists(arquivo));
    previa->close();
}

TEST(PaginaImpressao, ThePreviewIsLeftByItsOwnButtonAndACancelledPrintKeepsIt)
{
    TfrmRpt rpt(trabalhos);
    rpt.setImg(capturaDeTela());
    int pedidos = 0;
    QPrinter *impressoraPedida = nullptr;
    rpt.setEscolhaImpressao([&](QPrinter &p, QWidget *) {
        ++pedidos;
        impressoraPedida = &p;
        return false; // the print dialog cancelled
    });
    QPointer<TfrmPrevia> previa = abrirPrevia(rpt);
    ASSERT_TRUE(previa);
    // Large buttons of the program's own, one page: no page to go back or forward to.
    for (TBotaoImagem *b : {previa->smbVoltar, previa->smbAnterior, previa->smbProximo, previa->smbSalvarPdf,
                            previa->smbImprimir}) {
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
        EXPECT_GE(b->height(), Toque::LadoMinimo) << b->objectName().toStdString();
        EXPECT_GE(b->width(), Toque::LadoMinimo) << b->objectName().toStdString();
        EXPECT_TRUE(previa->rect().contains(b->mapTo(previa, b->rect().bottomRight())));
    }
    EXPECT_FALSE(previa->smbAnterior->isEnabled());
    EXPECT_FALSE(previa->smbProximo->isEnabled());
    EXPECT_EQ(previa->pagina->pageCount(), 1);

    previa->smbImprimir->click();
    EXPECT_EQ(pedidos, 1);
    EXPECT_NE(impressoraPedida, nullptr);
    ASSERT_TRUE(previa);
    EXPECT_TRUE(previa->isVisible()) << "a cancelled print leaves the preview";

    previa->smbVoltar->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(!previa || !previa->isVisible()) << "Voltar leaves the preview";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(previa);
    EXPECT_EQ(rpt.previa(), nullptr);
}

TEST(PaginaImpressao, APrintGoesToThePrinterAndClosesThePreview)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TfrmRpt rpt(trabalhos);
    rpt.setImg(capturaDeTela());
    const QString arquivo = pasta.filePath("impresso.pdf");
    rpt.setEscolhaImpressao([&](QPrinter &p, QWidget *) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(arquivo);
        return true;
    });
    QPointer<TfrmPrevia> previa = abrirPrevia(rpt);
    ASSERT_TRUE(previa);
    previa->smbImprimir->click();
    EXPECT_TRUE(!previa || !previa->isVisible());
    EXPECT_EQ(lerPdf(arquivo, pasta.path()).paginas, 1);
}

TEST(LayoutPrevia, TheButtonsStayInsideTheBarAndApartAtEveryWidth)
{
    for (const int largura : {600, 768, 1024, 1366}) {
        const auto b = LayoutPrevia::botoes(largura);
        for (int k = 0; k < LayoutPrevia::NumBotoes; ++k) {
            EXPECT_TRUE(QRect(0, 0, largura, LayoutPrevia::AlturaBarra).contains(b[size_t(k)])) << largura;
            EXPECT_TRUE(Toque::CabeODedo(b[size_t(k)].size())) << largura;
            if (k > 0) {
                EXPECT_GE(b[size_t(k)].left(), b[size_t(k - 1)].right() + 5) << largura << " " << k;
            }
        }
    }
    // On a landscape screen: back at the left, the pages in the middle, saving and printing right.
    const auto b = LayoutPrevia::botoes(1024);
    EXPECT_EQ(b[LayoutPrevia::Voltar].left(), LayoutPrevia::Margem);
    EXPECT_EQ(b[LayoutPrevia::Imprimir].right(), 1024 - LayoutPrevia::Margem - 1);
    EXPECT_LT(qAbs(b[LayoutPrevia::Anterior].right() + b[LayoutPrevia::Proximo].left() - 1024), 12);
}

TEST(PaginaImpressao, APdfThatCannotBeWrittenIsReported)
{
    TfrmRpt rpt(trabalhos);
    rpt.setImg(capturaDeTela());
    EXPECT_THROW(rpt.SalvarPdf("/nonexistent-folder/pagina.pdf"), ErroArquivo);
}

namespace
{
// Writes beyond this many bytes fail, as on a full disk, while it lives (the signal such a
// write raises is ignored, so the write reports the error instead).
class ArquivosLimitados
{
public:
    explicit ArquivosLimitados(rlim_t bytes)
    {
        FSinal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FAnterior);
        rlimit limite = FAnterior;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~ArquivosLimitados()
    {
        setrlimit(RLIMIT_FSIZE, &FAnterior);
        std::signal(SIGXFSZ, FSinal);
    }

private:
    rlimit FAnterior{};
    void (*FSinal)(int) = nullptr;
};

QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(PaginaImpressao, APdfCutOffByAFullDiskIsReportedAndTheEarlierFileKept)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TfrmRpt rpt(trabalhos);
    QImage ruido(1024, 768, QImage::Format_RGB32); // does not compress into a few bytes
    for (int y = 0; y < ruido.height(); ++y)
        for (int x = 0; x < ruido.width(); ++x)
            ruido.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 256, (x * y) % 256, (x ^ y) % 256));
    rpt.setImg(ruido);
    const QString arquivo = pasta.filePath("pagina.pdf");
    {
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("o PDF de antes");
    }
    {
        const ArquivosLimitados cheio(4096);
        try {
            rpt.SalvarPdf(arquivo);
            ADD_FAILURE() << "a cut-off PDF was reported as saved";
        } catch (const ErroArquivo &e) {
            EXPECT_TRUE(e.mensagem().startsWith(QString::fromUtf8("Não foi possível gravar o arquivo ")))
                << e.mensagem().toStdString();
        }
    }
    EXPECT_EQ(conteudo(arquivo), QByteArray("o PDF de antes"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"pagina.pdf"}); // no leftovers

    // A device in the file's place is not written to.
    EXPECT_THROW(rpt.SalvarPdf("/dev/full"), ErroArquivo);

    // With room again the whole file is written over the old one.
    rpt.SalvarPdf(arquivo);
    EXPECT_TRUE(conteudo(arquivo).trimmed().endsWith("%%EOF"));
}

// The print system is asked for printers only when the preview is; a print server that accepts
// and never answers neither holds the program up outside printing nor keeps the preview shut.
TEST(PaginaImpressao, APrintServerThatNeverAnswersHoldsNothingUp)
{
    auto mudo = std::make_unique<QTcpServer>(); // takes connections and never answers
    ASSERT_TRUE(mudo->listen(QHostAddress::LocalHost));
    const QByteArray anterior = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(mudo->serverPort()));
    {
        QTemporaryDir pasta;
        TfrmRpt rpt(trabalhos);
        rpt.setImg(capturaDeTela());
        rpt.Prepare();
        rpt.SalvarPdf(pasta.filePath("pagina.pdf"));
        EXPECT_FALSE(mudo->waitForNewConnection(300)) << "the print system was asked outside the preview";

        // The interface goes on while the print service is asked: its timers keep firing.
        int batidas = 0;
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, [&] { ++batidas; });
        relogio.start(50);
        TfrmPrevia *previa = abrirPrevia(rpt);
        ASSERT_NE(previa, nullptr);
        EXPECT_GE(batidas, 5) << "the interface waited for the print service";
        EXPECT_TRUE(previa->isVisible());
        QPrinter *impressora = nullptr;
        rpt.setEscolhaImpressao([&](QPrinter &p, QWidget *) {
            impressora = &p;
            return false;
        });
        previa->smbImprimir->click();
        ASSERT_NE(impressora, nullptr);
        EXPECT_EQ(impressora->outputFormat(), QPrinter::PdfFormat);
        const QPageLayout pagina = impressora->pageLayout();
        EXPECT_EQ(pagina.pageSize().id(), QPageSize::A4);
        EXPECT_EQ(pagina.orientation(), QPageLayout::Landscape);
        EXPECT_TRUE(mudo->hasPendingConnections() || mudo->waitForNewConnection(1000))
            << "the preview did not look for printers";
        previa->close();
    }
    if (anterior.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", anterior);
    // The look-up ended with its time-out; nothing is left to wait for when the program goes.
    mudo.reset();
    EXPECT_EQ(trabalhos.EmAndamento(), 0);
}
