#pragma once

#include <QImage>
#include <QPointer>
#include <QPrinter>
#include <QWidget>
#include <functional>
#include <memory>

#include "viewers/JanelaProtegida.h"
#include "viewers/TfrmPrevia.h"

class TTrabalhosFundo;

// Carries the one-page print of a screen picture; never shown itself. A caller puts the picture
// in, prepares the page and asks for the preview (TfrmPrevia), from which the user prints, saves
// a PDF or goes back.
class TfrmRpt : public TJanelaProtegida<QWidget>
{
    Q_OBJECT
public:
    // The printer is looked for on a thread of trabalhos.
    explicit TfrmRpt(TTrabalhosFundo &trabalhos, QWidget *owner = nullptr);
    ~TfrmRpt() override;

    void setImg(const QImage &imagem) { Fimg = imagem; }
    const QImage &img() const { return Fimg; }

    // Sets the page up on the preview's printer, once there is one: standing up for a picture
    // that stands up (PaginaImpressao::Layout).
    void Prepare();
    // Looks for the printer, then opens the preview over the screen and fitted to the page; returns
    // at once. Asked again while the printer is looked for, it waits for that one.
    void Preview();
    TfrmPrevia *previa() const { return FPrevia; }

    // Draws the page on any printer; the PDF is written without one.
    void Imprimir(QPrinter &impressora) const;
    void SalvarPdf(const QString &arquivo) const;

    // Asks where the PDF goes, nome the file name offered (a file dialog unless a test says
    // otherwise); empty cancels.
    using EscolhaArquivo = std::function<QString(QWidget *dono, const QString &nome)>;
    void setEscolhaArquivoPdf(EscolhaArquivo escolha) { FEscolhaArquivo = std::move(escolha); }
    // The file name "Salvar PDF" offers.
    void setNomePdf(const QString &nome) { FNomePdf = nome; }
    // Asks how to print on the printer (the print dialog unless a test says otherwise); false
    // cancels, and the preview stays.
    using EscolhaImpressao = std::function<bool(QPrinter &impressora, QWidget *dono)>;
    void setEscolhaImpressao(EscolhaImpressao escolha) { FEscolhaImpressao = std::move(escolha); }

private:
    void abrirPrevia(std::unique_ptr<QPrinter> impressora);
    void salvarPdfDaPrevia();
    void imprimirDaPrevia();

    TTrabalhosFundo &FTrabalhos;
    bool FProcurando = false;
    QImage Fimg;
    std::unique_ptr<QPrinter> FImpressora; // made when the preview is asked for
    QPointer<TfrmPrevia> FPrevia;
    EscolhaArquivo FEscolhaArquivo;
    QString FNomePdf = QStringLiteral("esquema_eletrico.pdf");
    EscolhaImpressao FEscolhaImpressao;
};
