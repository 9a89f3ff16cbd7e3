/*
 * Builds the bottom bar and turns presses on it into signals, keeping no record of the session
 * itself. The constructor makes each option button once, disabled, and files it in FBotoes under
 * its option's number. MostrarOpcoes later enables and colours the buttons by that same number,
 * and Ajustar places them by it. The window modes hang in one popup menu, which AbrirModos opens
 * both for the right click handled here and for callers outside.
 */
#include "app/BarraOpcoes.h"

#include <QContextMenuEvent>
#include <tuple>

#include "app/LayoutPrincipal.h"
#include "support/Estilo.h"
#include "support/Protegido.h"

using EscolhaSelecao::TOpcao;

TBarraOpcoes::TBarraOpcoes(QWidget *parent) : QWidget(parent)
{
    setObjectName("pnlMenuBottom");
    Estilo::PintarFundo(this, Estilo::CorBarras);
    setFixedHeight(105);
    // Made before the buttons, so Qt stacks it beneath them and it serves as their background.
    Image2 = Estilo::Imagem("Image2", this);
    Image2->setScaledContents(true);
    Image2->setPixmap(Estilo::Icone("fundo_menu"));
    struct Def {
        TOpcao opcao;
        const char *nome, *legenda, *icone;
        int pixels;
    };
    // Each option needs a row here: FBotoes starts uninitialised, and MostrarOpcoes and Ajustar
    // follow all its pointers without a check. The number that ends a row is the caption's size in
    // pixels.
    const Def defs[] = {
        {EscolhaSelecao::OpcaoEsquema, "btnEsquema", "Esquema Elétrico", "esquema", 13},
        {EscolhaSelecao::OpcaoFalhas, "btnFalhas", "Falhas", "falhas", 13},
        {EscolhaSelecao::OpcaoConectores, "btnConectores", "Conectores", "conectores", 13},
        {EscolhaSelecao::OpcaoComponentes, "btnComponentes", "Componentes", "componentes", 11},
        {EscolhaSelecao::OpcaoCaracteristicas, "btnCaracteristicas", "Caracteristicas", "caracteristicas",
         11},
        {EscolhaSelecao::OpcaoVerificacoes, "btnVerificacoes", "Verificações", "verificacoes", 11},
        {EscolhaSelecao::OpcaoSintomas, "btnSintomas", "Sintomas", "sintomas", 11},
        {EscolhaSelecao::OpcaoSinais, "btnSinais", "Sinais", "sinais", 11},
    };
    // One arrangement for the whole bar, the close button's: the picture above, the caption under
    // it. Beside a picture the longest captions ("Caracteristicas") would have to shrink or move
    // in a 108-wide button; under it every caption keeps its size and a long one wraps.
    for (const Def &d : defs) {
        auto *b = new TBotaoImagem(d.nome, d.legenda, this);
        b->setImagem(Estilo::Icone(d.icone));
        b->setPosicaoImagem(TBotaoImagem::PosicaoImagem::Acima);
        b->setFont(Estilo::ArialPixels(d.pixels));
        b->setEnabled(false);
        // The option is copied into the lambda, since d refers to a local table that is gone by
        // the time a click comes.
        connect(b, &QPushButton::clicked, this,
                Protegido([this, opcao = d.opcao] { emit opcaoPressionada(opcao); }));
        FBotoes[d.opcao] = b;
    }
    btnClose = new TBotaoImagem("btnClose", "Fechar", this);
    btnClose->setImagem(Estilo::Icone("fechar"));
    btnClose->setPosicaoImagem(TBotaoImagem::PosicaoImagem::Acima);
    connect(btnClose, &QPushButton::clicked, this, Protegido([this] { emit fecharPressionado(); }));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->setFont(Estilo::ArialPixels(18));
    const std::tuple<const char *, const char *, TModo> modos[] = {
        {"Desk", "Desk: a tela inteira", TModo::Desk},
        {"V", "V: em pé (600 x 1024)", TModo::Vertical},
        {"H", "H: deitada (1024 x 600)", TModo::Horizontal}};
    for (const auto &[nome, legenda, m] : modos) {
        const TModo modo = m; // a lambda captures a variable, not a binding
        QAction *a =
            PopupMenu1->addAction(legenda, this, Protegido([this, modo] { emit modoEscolhido(modo); }));
        a->setObjectName(QString(nome) + "1");
    }
}

void TBarraOpcoes::contextMenuEvent(QContextMenuEvent *e)
{
    Proteger([&] { AbrirModos(e->globalPos()); });
}

void TBarraOpcoes::AbrirModos(QPoint global)
{
    // popup returns at once, unlike exec; the choice arrives later through modoEscolhido.
    PopupMenu1->popup(global);
}

void TBarraOpcoes::MostrarOpcoes(const EscolhaSelecao::TOpcoes &habilitadas,
                                 std::optional<TOpcao> pressionada)
{
    for (size_t i = 0; i < FBotoes.size(); ++i) {
        FBotoes[i]->setEnabled(habilitadas[i]);
        // An empty pressionada equals no option, so no button is marked. With OpcaoFalhas its
        // button alone gets the pressed colour; with OpcaoConectores they all stay normal.
        const bool marcada = pressionada == TOpcao(i) && i != EscolhaSelecao::OpcaoConectores;
        FBotoes[i]->setCor(marcada ? TBotaoImagem::corPressionado() : TBotaoImagem::corFacePadrao());
    }
}

void TBarraOpcoes::Ajustar(int largura)
{
    const int altura = LayoutPrincipal::alturaMenuInferior(largura);
    setFixedHeight(altura);
    Image2->setGeometry(0, 0, largura, altura);
    const auto geo = LayoutPrincipal::menuInferior(largura);
    for (size_t i = 0; i < FBotoes.size(); ++i)
        FBotoes[i]->setGeometry(geo[i]);
    // The places come in the order of the option numbers, with the close button's after them: with
    // eight options this is geo[8], the ninth.
    btnClose->setGeometry(geo[FBotoes.size()]);
}
