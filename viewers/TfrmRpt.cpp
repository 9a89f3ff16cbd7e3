#include "viewers/TfrmRpt.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStyle>
#include <QToolBar>

#include "support/Erros.h"
#include "support/JanelaMaximizada.h"
#include "support/Protegido.h"
#include "viewers/PaginaImpressao.h"

namespace
{
QString escolherArquivoPdf(QWidget *dono)
{
    return QFileDialog::getSaveFileName(dono, "Salvar PDF", QDir::home().filePath("esquema_eletrico.pdf"),
                                        "PDF (*.pdf)");
}
} // namespace

TfrmRpt::TfrmRpt(QWidget *owner)
    : QWidget(owner), FImpressora(QPrinter::HighResolution), FEscolhaArquivo(escolherArquivoPdf)
{
    setObjectName("frmRpt");
    Prepare();
}

TfrmRpt::~TfrmRpt()
{
    delete FPrevia.data();
}

void TfrmRpt::Prepare()
{
    PaginaImpressao::ConfigurarImpressora(FImpressora);
}

void TfrmRpt::Imprimir(QPrinter &impressora) const
{
    QPainter pintor;
    if (!pintor.begin(&impressora))
        throw ErroArquivo("Não foi possível imprimir a página.");
    PaginaImpressao::Desenhar(pintor, impressora, Fimg);
}

void TfrmRpt::SalvarPdf(const QString &arquivo) const
{
    QPrinter pdf(QPrinter::HighResolution);
    PaginaImpressao::ConfigurarImpressora(pdf);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(arquivo);
    QPainter pintor;
    if (!pintor.begin(&pdf))
        throw ErroArquivo("Não foi possível gravar o arquivo " + QDir::toNativeSeparators(arquivo) + ".");
    PaginaImpressao::Desenhar(pintor, pdf, Fimg);
    if (!pintor.end())
        throw ErroArquivo("Não foi possível gravar o arquivo " + QDir::toNativeSeparators(arquivo) + ".");
}

QPrintPreviewDialog *TfrmRpt::Preview()
{
    delete FPrevia.data();
    auto *previa = new QPrintPreviewDialog(&FImpressora, nullptr, Qt::Window);
    previa->setObjectName("dlgPreviaImpressao");
    previa->setWindowTitle("Visualizar impressão");
    previa->setAttribute(Qt::WA_DeleteOnClose);
    connect(previa, &QPrintPreviewDialog::paintRequested, this,
            Protegido([this](QPrinter *p) { Imprimir(*p); }));
    if (auto *barra = previa->findChild<QToolBar *>()) {
        barra->addSeparator();
        QAction *salvar = barra->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), "Salvar PDF");
        salvar->setObjectName("actSalvarPdf");
        salvar->setToolTip("Salvar a página como PDF");
        connect(salvar, &QAction::triggered, this, Protegido(this, &TfrmRpt::salvarPdfDaPrevia));
    }
    if (auto *pagina = previa->findChild<QPrintPreviewWidget *>())
        pagina->fitInView();
    // Modal for the user, but the caller goes on: the preview runs in the application's loop.
    previa->setWindowModality(Qt::ApplicationModal);
    MostrarMaximizada(previa);
    FPrevia = previa;
    return previa;
}

void TfrmRpt::salvarPdfDaPrevia()
{
    const QString arquivo = FEscolhaArquivo ? FEscolhaArquivo(FPrevia) : QString();
    if (!arquivo.isEmpty())
        SalvarPdf(arquivo);
}
