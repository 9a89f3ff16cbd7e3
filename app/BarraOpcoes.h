#pragma once

#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <array>
#include <functional>

#include "data/EscolhaSelecao.h"
#include "support/TBotaoImagem.h"

// The option bar of the main window (pnlMenuBottom): the eight option buttons, the close button
// and, on a right click, the window modes. It says which option was pressed; the main window opens it.
class TBarraOpcoes : public QWidget
{
    Q_OBJECT
public:
    using TOpcao = EscolhaSelecao::TOpcao;
    enum class TModo { Desk, Vertical, Horizontal };

    TBarraOpcoes(std::function<void(TOpcao)> aoPressionar, std::function<void()> aoFechar,
                 std::function<void(TModo)> aoEscolherModo, QWidget *parent);

    TBotaoImagem *Botao(TOpcao opcao) const { return FBotoes[opcao]; }
    void MostrarOpcoes(const EscolhaSelecao::TOpcoes &habilitadas);
    // Every option button back to the normal colour.
    void ResetBotoesOpcao();
    void MarcarPressionada(TOpcao opcao);
    // Places the nine buttons for a bar that spans a window of that width.
    void Ajustar(int largura);

protected:
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    std::array<TBotaoImagem *, EscolhaSelecao::NumOpcoes> FBotoes;
    TBotaoImagem *btnClose;
    QLabel *Image2;
    QMenu *PopupMenu1;
};
