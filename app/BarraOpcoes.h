#pragma once

#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <array>
#include <optional>

#include "data/EscolhaSelecao.h"
#include "support/TBotaoImagem.h"

// The option bar of the main window (pnlMenuBottom): the eight option buttons, the close button
// and, on a right click or from the title bar's button, the window modes. It shows which options the session
// offers and which one is pressed, and says what the user pressed.
class TBarraOpcoes : public QWidget
{
    Q_OBJECT
public:
    using TOpcao = EscolhaSelecao::TOpcao;
    enum class TModo { Desk, Vertical, Horizontal };

    explicit TBarraOpcoes(QWidget *parent);

    // The buttons offered enabled, the pressed one in the pressed colour (never the connectors),
    // the others in the normal colour.
    void MostrarOpcoes(const EscolhaSelecao::TOpcoes &habilitadas, std::optional<TOpcao> pressionada);
    // Places the nine buttons for a bar that spans a window of that width (in two rows in a
    // narrow one).
    void Ajustar(int largura);
    // The menu of the window modes, opened at a point of the screen.
    void AbrirModos(QPoint global);

signals:
    void opcaoPressionada(EscolhaSelecao::TOpcao opcao);
    void fecharPressionado();
    void modoEscolhido(TBarraOpcoes::TModo modo);

protected:
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    std::array<TBotaoImagem *, EscolhaSelecao::NumOpcoes> FBotoes;
    TBotaoImagem *btnClose;
    QLabel *Image2;
    QMenu *PopupMenu1;
};
