#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class TsiLang;

// The location panel of the connectors window: a title strip and a picture of the car marking
// where the diagnostic connector sits, or a note that the place depends on the body style.
class TfrmLocalizacao : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmLocalizacao(QWidget *parent);
    ~TfrmLocalizacao() override;

    // The picture of a compiled-in resource, centred at its own size.
    void ExibirImagem(const QString &recurso);
    void ExibirDependeCarroceria();
    QString RecursoExibido() const { return FRecurso; }

    QWidget *Handle = nullptr; // the connectors window

private:
    std::unique_ptr<TsiLang> FTradutor;
    QLabel *Panel1, *img, *lblDepende;
    QString FRecurso;
};
