#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "support/TBotaoImagem.h"

// The search bar of the lists and of the code look-up (Panel1): a caption, the box, its search
// button and its on-screen keyboard. The viewer places them and connects the search.
struct PainelPesquisa {
    QWidget *painel;
    QLabel *rotulo;
    QLineEdit *caixa;
    TBotaoImagem *pesquisar, *teclado;
};
PainelPesquisa CriarPainelPesquisa(QWidget *pai, const QString &rotulo, const char *nomeCaixa);
