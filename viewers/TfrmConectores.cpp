#include "viewers/TfrmConectores.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "data/Contexto.h"
#include "support/Traducao.h"
#include "viewers/MidiaVisor.h"
#include "viewers/TfrmAdaptador.h"
#include "viewers/TfrmLocalizacao.h"

TfrmConectores::TfrmConectores(IPrincipal &principal, QWidget *owner)
    : QWidget(owner), FPrincipal(principal), FTradutor(std::make_unique<TsiLang>("TfrmConectores"))
{
    setObjectName("frmConectores");
    resize(826, 708);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName("ScrollBox");
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ScrollBox);
    FTradutor->Vincular(this);
}

TfrmConectores::~TfrmConectores() = default;

void TfrmConectores::Montar(const PlanoConectores &plano)
{
    delete ScrollBox->takeWidget();
    FConteudo = new QWidget;
    FConteudo->setObjectName("pnlPaineis");
    FConteudo->resize(plano.largura, AlturaPainelConector);

    auto *local = new TfrmLocalizacao(FConteudo);
    local->move(0, 0);
    local->Handle = this;
    if (plano.dependeCarroceria)
        local->ExibirDependeCarroceria();
    else
        local->ExibirImagem(RecursoLocalizacao(plano.codigoLocalizacao));

    const QString pastaAdaptadores = FPrincipal.Contexto().pastaAplicacao + "adaptadores/";
    for (const PainelAdaptador &p : plano.adaptadores) {
        auto *adp = new TfrmAdaptador(FConteudo);
        adp->move(p.esquerda, 0);
        adp->setObjectName(p.nome);
        adp->Handle = this;
        adp->progMultiplex = p.progMultiplex;
        adp->cAdaptador = p.cAdaptador;
        adp->codigoModeloDiag = p.codigoModeloDiag;
        // A picture that is missing or unreadable must not hide the other adapters.
        const QString arquivo = ArquivoNaPasta(pastaAdaptadores, p.arquivoImagem);
        if (arquivo.isEmpty() || !adp->ExibirImagem(arquivo))
            adp->ExibirImagem(ArquivoNaPasta(pastaAdaptadores, ImagemAdaptadorGenerica));
    }
    ScrollBox->setWidget(FConteudo);
}
