#include "viewers/TfrmRpt.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>

#include "support/Erros.h"
#include "support/Estilo.h"
#include "support/JanelaMaximizada.h"
#include "support/Protegido.h"
#include "support/Utilitarios.h"
#include "viewers/DescobertaImpressora.h"
#include "viewers/PaginaImpressao.h"

namespace
{
// Qt's own dialogs are laid out for a desktop: on a narrow screen they are cut to it.
int executarNaTela(QDialog &dialogo)
{
    dialogo.ensurePolished();
    dialogo.adjustSize();
    Estilo::CentrarNaTela(&dialogo);
    return dialogo.exec();
}

QString escolherArquivoPdf(QWidget *dono, const QString &nome)
{
    QFileDialog dialogo(dono, "Salvar PDF", QDir::home().filePath(nome), "PDF (*.pdf)");
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix("pdf");
    if (executarNaTela(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

bool escolherImpressao(QPrinter &impressora, QWidget *dono)
{
    QPrintDialog dialogo(&impressora, dono);
    dialogo.setWindowTitle("Imprimir");
    return executarNaTela(dialogo) == QDialog::Accepted;
}
} // namespace

TfrmRpt::TfrmRpt(TTrabalhosFundo &trabalhos, QWidget *owner)
    : TJanelaProtegida(owner), FTrabalhos(trabalhos), FEscolhaArquivo(escolherArquivoPdf),
      FEscolhaImpressao(escolherImpressao)
{
    setObjectName("frmRpt");
}

TfrmRpt::~TfrmRpt()
{
    // No parent will delete the dialog, and it must go before the FImpressora member does. If it
    // was already closed, the QPointer is null and nothing is deleted.
    delete FPrevia.data();
}

void TfrmRpt::Prepare()
{
    if (FImpressora)
        PaginaImpressao::ConfigurarImpressora(*FImpressora, Fimg.size());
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
        pdf.setPageLayout(PaginaImpressao::Layout(Fimg.size()));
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
    auto *previa = new TfrmPrevia(FImpressora.get());
    previa->setAttribute(Qt::WA_DeleteOnClose);
    connect(previa, &TfrmPrevia::paintRequested, this, Protegido([this](QPrinter *p) { Imprimir(*p); }));
    connect(previa, &TfrmPrevia::salvarPdfPedido, this, Protegido(this, &TfrmRpt::salvarPdfDaPrevia));
    connect(previa, &TfrmPrevia::imprimirPedido, this, Protegido(this, &TfrmRpt::imprimirDaPrevia));
    // Modal for the user, but the caller goes on: the preview runs in the application's loop.
    previa->setWindowModality(Qt::ApplicationModal);
    MostrarMaximizada(previa);
    FPrevia = previa;
}

void TfrmRpt::salvarPdfDaPrevia()
{
    const QString arquivo = FEscolhaArquivo ? FEscolhaArquivo(FPrevia, FNomePdf) : QString();
    if (!arquivo.isEmpty())
        SalvarPdf(arquivo);
}

void TfrmRpt::imprimirDaPrevia()
{
    if (!FPrevia || !FImpressora || !FEscolhaImpressao || !FEscolhaImpressao(*FImpressora, FPrevia))
        return; // cancelled: back to the preview, which its own button leaves
    if (FPrevia) {
        FPrevia->pagina->print();
        FPrevia->close();
    }
}
