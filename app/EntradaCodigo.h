#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "support/TBotaoImagem.h"

class TTecladoTela;

// The start screen's fault-code entry (pnlCodigo): a large touch box, its search button and its
// on-screen keyboard. The button, and Enter in the box, say what was typed.
class TEntradaCodigo : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Altura = 110;
    static constexpr int LarguraMaxima = 760;

    explicit TEntradaCodigo(QWidget *parent);

    // The box's on-screen keyboard: the main window lays the entry out above it.
    TTecladoTela *teclado() const { return FTeclado; }

    QLabel *lblCodigoFalha;
    QLineEdit *edtCodigoFalha;
    TBotaoImagem *btnPesquisarCodigo, *smbTecladoCodigo;

signals:
    void pesquisaPedida(const QString &texto);

private:
    TTecladoTela *FTeclado;
};
