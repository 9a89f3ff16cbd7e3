#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "viewers/JanelaProtegida.h"

class QLabel;
class TsiLang;

// One adapter panel of the connectors window: a title strip and the adapter's picture.
class TfrmAdaptador : public TJanelaProtegida<QWidget>
{
    Q_OBJECT
public:
    explicit TfrmAdaptador(QWidget *parent);
    ~TfrmAdaptador() override;

    // The picture of the file nome in pasta, centred at its own size and scaled down, keeping its
    // shape, only when larger than the area; the missing-picture face naming it when the file is
    // missing or gives no picture.
    void ExibirImagem(const QString &pasta, const QString &nome);
    QString ArquivoExibido() const { return FArquivo; }
    QString ImagemFaltando() const { return FFalta; } // the face's text; empty when a picture shows
    QSize TamanhoExibido() const;

    QString progMultiplex;
    uint16_t codigoModeloDiag = 0;
    int cAdaptador = 0;
    QWidget *Handle = nullptr; // the connectors window

private:
    std::unique_ptr<TsiLang> FTradutor;
    QLabel *Panel1, *img;
    QString FArquivo, FFalta;
};
