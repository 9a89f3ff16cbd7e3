#pragma once

#include <QComboBox>
#include <QWidget>
#include <array>
#include <functional>

#include "data/EscolhaSelecao.h"
#include "data/PesquisaCodigoFalha.h"
#include "support/TBotaoImagem.h"

struct TContexto;
class TsiLang;

// The selection bar of the main window (pnlMenuTop): the automaker, model and system buttons and
// the list they open, which only ever shows dropped down. Each choice narrows the run's selection.
class TBarraSelecao : public QWidget
{
    Q_OBJECT
public:
    // aoAbrirLista runs before a list is read (the main window closes its viewers);
    // aoMudarSelecao after a tap changed the selection; aoEscolherSistema once a system is chosen.
    TBarraSelecao(TContexto &contexto, const TsiLang &tradutor, QWidget *parent);

    std::function<void()> aoAbrirLista, aoMudarSelecao, aoEscolherSistema;

    TTipoLista ListaEmExibicao() const { return FListaExibida.tipo; }
    // No list since the start.
    void Reiniciar() { FListaExibida = {}; }
    bool ListaAberta() const;
    void FecharLista();
    // Places the three buttons for a bar that spans a window of that width.
    void Ajustar(int largura);
    // Without a system, the focus goes to the button of the level the user is at.
    void FocarNivel();

    void smbMontadoraClick();
    void smbModeloClick();
    void smbSistemaClick();
    void scbSelecaoClick(int k);
    // The automaker, model and system of a found fault, each read from its list and tapped there
    // as the user would. False, with the levels from the missing one down left empty, when one of
    // them is no longer in its list.
    bool EscolherVeiculo(const PesquisaCodigoFalha::Achado &achado);

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void ListarMontadoras();
    void ListarModelos();
    void ListarSistemas();
    bool SistemaDiesel(int codigoSistema);
    bool filtrarLista(QObject *obj, QEvent *e);
    void abrirLista(TTipoLista tipo, ListasSelecao::Lista lista, int atual);
    void escolherEntrada(int k);
    bool tocarEntrada(TTipoLista tipo, ListasSelecao::Lista lista, int codigo, const QString &entrada);
    void mostrarBotoes();

    TContexto &FContexto;
    const TsiLang &FTradutor;
    TListaExibida FListaExibida;
    TBotaoImagem *smbMontadora, *smbModelo, *smbSistema;
    QComboBox *scbSelecao;
};
