#pragma once

#include <QTextEdit>

#include "support/TextoCaixa.h"

// The viewers' read-only box for a stored text (PecasVisor's TextoVisor makes it). It holds the
// text laid out as PrepararTextoCaixa plans, the notice of a text too long to hold whole set
// apart; a copy gives the text back as shown (TextoEntre). While the box is hidden a long text
// is taken out of it and put back when it shows again, so that no layout goes on behind a closed
// window.
class TCaixaTexto : public QTextEdit
{
public:
    explicit TCaixaTexto(QWidget *parent = nullptr);

    // texto as shown (TextoMostrado).
    void Mostrar(const QString &texto);

    // A text over this many characters is taken out while the box is hidden.
    static constexpr qsizetype TextoLongoEscondido = 100000;

protected:
    QMimeData *createMimeDataFromSelection() const override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void escrever();

    QString FTexto;
    TextoCaixa FCaixa;
    bool FNosso = false; // the document holds what Mostrar put there
    bool FEscrevendo = false;
    bool FFora = false; // taken out while hidden
};

// Writes the planned text into any text box, its notice set apart.
void EscreverTextoCaixa(QTextEdit *caixa, const TextoCaixa &plano);
