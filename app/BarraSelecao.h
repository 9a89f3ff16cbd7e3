#pragma once

#include <QComboBox>
#include <QWidget>

#include "data/EscolhaSelecao.h"
#include "support/TBotaoImagem.h"

class TsiLang;

// The selection bar of the main window (pnlMenuTop): the automaker, model and system buttons and
// the list they open, which only ever shows dropped down. It shows the session's selection and
// says what the user pressed; the session decides what that changes.
class TBarraSelecao : public QWidget
{
    Q_OBJECT
public:
    TBarraSelecao(const TsiLang &tradutor, QWidget *parent);

    bool ListaAberta() const;
    void FecharLista();
    // The window the dropped-down list shows in: part of the main window for its keys.
    QWidget *JanelaDaLista() const;
    // The list read for a level, dropped down with the entry of that level made current.
    void MostrarLista(const TListaExibida &lista);
    // The captions and states of the three buttons for a selection.
    void MostrarBotoes(const TSelecao &selecao);
    // Places the three buttons for a bar that spans a window of that width.
    void Ajustar(int largura);
    // Without a system, the focus goes to the button of the level the user is at.
    void FocarNivel(const TSelecao &selecao, TTipoLista lista);

signals:
    // A selection button was pressed: its level's list is wanted.
    void listaPedida(TTipoLista nivel);
    // An entry of the list shown was tapped.
    void entradaTocada(int k);

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    bool filtrarLista(QObject *obj, QEvent *e);

    const TsiLang &FTradutor;
    TBotaoImagem *smbMontadora, *smbModelo, *smbSistema;
    QComboBox *scbSelecao;
};
