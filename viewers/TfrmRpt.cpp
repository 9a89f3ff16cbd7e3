#include "viewers/TfrmRpt.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStyle>
#include <QToolBar>

#include "support/Erros.h"
#include "support/JanelaMaximizada.h"
#include "support/Protegido.h"
#include "support/Utilitarios.h"
#include "viewers/DescobertaImpressora.h"
#include "viewers/PaginaImpressao.h"

namespace
{
QString escolherArquivoPdf(QWidget *dono, const QString &nome)
{
    return QFileDialog::getSaveFileName(dono, "Salvar PDF", QDir::home().filePath(nome), "PDF (*.pdf)");
}
} // namespace

TfrmRpt::TfrmRpt(TTrabalhosFundo &trabalhos, QWidget *owner)
    : TJanelaProtegida(owner), FTrabalhos(trabalhos),
      FEscolhaArquivo([this](QWidget *dono) { return escolherArquivoPdf(dono, FNomePdf); })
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
    if (FImpressora)
        PaginaImpressao::ConfigurarImpressora(*FImpressora);
}

void TfrmRpt::Imprimir(QPrinter &impressora) const
{
    QPainter pintor;
    if (!pintor.begin(&impressora))
        throw ErroArquivo("Não foi possível imprimir a página.");
    PaginaImpressao::Desenhar(pintor, impressora.resolution(), Fimg);
}

void TfrmRpt::SalvarPdf(const QString &arquivo) const
{
    // Made whole in memory, then written beside the target and renamed over it: a full disk
    // leaves the old file (or none), never a cut-off one reported as saved.
    QBuffer dados;
    dados.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&dados);
        pdf.setResolution(PaginaImpressao::ResolucaoPdf);
        pdf.setPageLayout(PaginaImpressao::Layout());
        QPainter pintor;
        if (!pintor.begin(&pdf))
            throw ErroArquivo(MensagemNaoGravou(arquivo));
        PaginaImpressao::Desenhar(pintor, pdf.resolution(), Fimg);
        if (!pintor.end())
            throw ErroArquivo(MensagemNaoGravou(arquivo));
    }
    GravarArquivoInteiro(arquivo, dados.data());
}

void TfrmRpt::Preview()
{
    if (FProcurando)
        return;
    FProcurando = true;
    // Looked for again at every preview: a print server may have come back, or gone.
    ProcurarImpressora(FTrabalhos, this, [this](std::unique_ptr<QPrinter> impressora) {
        FProcurando = false;
        abrirPrevia(std::move(impressora));
    });
}

void TfrmRpt::abrirPrevia(std::unique_ptr<QPrinter> impressora)
{
    delete FPrevia.data();
    FImpressora = std::move(impressora);
    if (!FImpressora)
        throw ErroArquivo("Não foi possível abrir a prévia de impressão.");
    Prepare();
    auto *previa = new QPrintPreviewDialog(FImpressora.get(), nullptr, Qt::Window);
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
    emit previaAberta(previa);
}

void TfrmRpt::salvarPdfDaPrevia()
{
    const QString arquivo = FEscolhaArquivo ? FEscolhaArquivo(FPrevia) : QString();
    if (!arquivo.isEmpty())
        SalvarPdf(arquivo);
}
