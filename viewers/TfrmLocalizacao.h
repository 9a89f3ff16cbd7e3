#pragma once

#include <QWidget>
#include <memory>

#include "viewers/JanelaProtegida.h"

class QLabel;
class TsiLang;

// The location panel of the connectors window: a title strip and a picture of the car marking
// where the diagnostic connector sits, or a note that the place depends on the body style.
class TfrmLocalizacao : public TJanelaProtegida<QWidget>
{
    Q_OBJECT
public:
    explicit TfrmLocalizacao(QWidget *parent);
    ~TfrmLocalizacao() override;

    // The compiled-in picture of a location code, centred at its own size; the missing-picture
    // face naming it when the code has none.
    void ExibirImagem(const QString &codigo);
    void ExibirDependeCarroceria();
    QString RecursoExibido() const { return FRecurso; }
    QString ImagemFaltando() const { return FFalta; } // the face's text; empty when none shows

    QWidget *Handle = nullptr; // the connectors window

private:
    std::unique_ptr<TsiLang> FTradutor;
    QLabel *Panel1, *img, *lblDepende;
    QString FRecurso, FFalta;
};
