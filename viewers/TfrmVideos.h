#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTextEdit>
#include <memory>

#include "player/TSwfPlayer.h"
#include "support/TBotaoImagem.h"
#include "viewers/JanelaProtegida.h"

class TsiLang;

// Modal window that plays one video with its text.
class TfrmVideos : public TJanelaProtegida<QDialog>
{
    Q_OBJECT
public:
    explicit TfrmVideos(QWidget *owner = nullptr);
    ~TfrmVideos() override;

    // Plays the file at the full path video with its text under it.
    int ShowModal(const QString &video, const QString &texto);

    // Controls, by their names.
    QWidget *pnlBorda, *pnlFundoBranco, *pnlVideo, *pnlBotoes;
    TSwfPlayer *swfVideo;
    QTextEdit *redDescricao;
    QLabel *imgFundoBotoes;
    TBotaoImagem *smbClose;

    void FormShow();
    void smbCloseClick();

protected:
    void aoMostrar() override;

private:
    std::unique_ptr<TsiLang> silTradutor;
    QString vTexto;
};
