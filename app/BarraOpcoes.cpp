#include "app/BarraOpcoes.h"

#include <QContextMenuEvent>

#include "app/LayoutPrincipal.h"
#include "support/Estilo.h"
#include "support/Protegido.h"

using EscolhaSelecao::TOpcao;

TBarraOpcoes::TBarraOpcoes(QWidget *parent) : QWidget(parent)
{
    setObjectName("pnlMenuBottom");
    Estilo::PintarFundo(this, Estilo::CorBarras);
    setFixedHeight(105);
    Image2 = Estilo::Imagem("Image2", this);
    Image2->setScaledContents(true);
    Image2->setPixmap(Estilo::Icone("fundo_menu"));
    using P = TBotaoImagem::PosicaoImagem;
    struct Def {
        TOpcao opcao;
        const char *nome, *legenda, *icone;
        int pixels;
        P posicao;
    };
    const Def defs[] = {
        {EscolhaSelecao::OpcaoEsquema, "btnEsquema", "Esquema Elétrico", "esquema", 13, P::Esquerda},
        {EscolhaSelecao::OpcaoFalhas, "btnFalhas", "Falhas", "falhas", 13, P::Esquerda},
        {EscolhaSelecao::OpcaoConectores, "btnConectores", "Conectores", "conectores", 13, P::Centro},
        {EscolhaSelecao::OpcaoComponentes, "btnComponentes", "Componentes", "componentes", 11, P::Esquerda},
        {EscolhaSelecao::OpcaoCaracteristicas, "btnCaracteristicas", "Caracteristicas", "caracteristicas", 11,
         P::Centro},
        {EscolhaSelecao::OpcaoVerificacoes, "btnVerificacoes", "Verificações", "verificacoes", 11, P::Centro},
        {EscolhaSelecao::OpcaoSintomas, "btnSintomas", "Sintomas", "sintomas", 11, P::Centro},
        {EscolhaSelecao::OpcaoSinais, "btnSinais", "Sinais", "sinais", 11, P::Esquerda},
    };
    for (const Def &d : defs) {
        auto *b = new TBotaoImagem(d.nome, d.legenda, this);
        b->setImagem(Estilo::Icone(d.icone));
        b->setPosicaoImagem(d.posicao);
        b->setAlinhamentoTexto(Qt::AlignLeft);
        b->setFont(Estilo::ArialPixels(d.pixels));
        b->setEnabled(false);
        connect(b, &QPushButton::clicked, this,
                Protegido([this, opcao = d.opcao] { emit opcaoPressionada(opcao); }));
        FBotoes[d.opcao] = b;
    }
    btnClose = new TBotaoImagem("btnClose", "Fechar", this);
    btnClose->setImagem(Estilo::Icone("fechar"));
    btnClose->setPosicaoImagem(P::Acima);
    connect(btnClose, &QPushButton::clicked, this, Protegido([this] { emit fecharPressionado(); }));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    const std::pair<const char *, TModo> modos[] = {
        {"Desk", TModo::Desk}, {"V", TModo::Vertical}, {"H", TModo::Horizontal}};
    for (const auto &[nome, m] : modos) {
        const TModo modo = m; // a lambda captures a variable, not a binding
        QAction *a = PopupMenu1->addAction(nome, this, Protegido([this, modo] { emit modoEscolhido(modo); }));
        a->setObjectName(QString(nome) + "1");
    }
}

void TBarraOpcoes::contextMenuEvent(QContextMenuEvent *e)
{
    Proteger([&] { PopupMenu1->popup(e->globalPos()); });
}

void TBarraOpcoes::MostrarOpcoes(const EscolhaSelecao::TOpcoes &habilitadas,
                                 std::optional<TOpcao> pressionada)
{
    for (size_t i = 0; i < FBotoes.size(); ++i) {
        FBotoes[i]->setEnabled(habilitadas[i]);
        const bool marcada = pressionada == TOpcao(i) && i != EscolhaSelecao::OpcaoConectores;
        FBotoes[i]->setCor(marcada ? TBotaoImagem::corPressionado() : TBotaoImagem::corFacePadrao());
    }
}

void TBarraOpcoes::Ajustar(int largura)
{
    setFixedHeight(LayoutPrincipal::AlturaMenuBottom);
    Image2->setGeometry(0, 0, largura, LayoutPrincipal::AlturaMenuBottom);
    const auto geo = LayoutPrincipal::menuInferior(largura);
    for (size_t i = 0; i < FBotoes.size(); ++i)
        FBotoes[i]->setGeometry(geo[i]);
    btnClose->setGeometry(geo[FBotoes.size()]);
}
