#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "support/TBotaoImagem.h"

// The start screen's fault-code entry (pnlCodigo): a large touch box, its search button and its
// on-screen keyboard. The button, and Enter in the box, hand what was typed to aoPesquisar.
class TEntradaCodigo : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Altura = 110;
    static constexpr int LarguraMaxima = 760;

    TEntradaCodigo(std::function<void(const QString &)> aoPesquisar, QWidget *parent);

    QLabel *lblCodigoFalha;
    QLineEdit *edtCodigoFalha;
    TBotaoImagem *btnPesquisarCodigo, *smbTecladoCodigo;

private:
    std::function<void(const QString &)> FAoPesquisar;
};
