/*
 * Builds a row of panels in a scroll box, the connector location at the left and the planned
 * adapters beside it. MontaForm first replaces the whole content through montarLocalizacao, then
 * lets the caller's reader feed adapters one at a time to a planner, whose result
 * acrescentarAdaptador turns into a panel. FConteudo holds the panels, so it must exist before an
 * adapter is added.
 */
#include "viewers/TfrmConectores.h"

#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "support/Globais.h"
#include "support/Traducao.h"
#include "viewers/TfrmAdaptador.h"
#include "viewers/TfrmLocalizacao.h"

TfrmConectores::TfrmConectores(IPrincipal &principal, QWidget *owner)
    : TJanelaProtegida(owner), FPrincipal(principal), FTradutor(std::make_unique<TsiLang>("TfrmConectores"))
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

void TfrmConectores::MontaForm(const LocalizacaoLida &local,
                               const std::function<void(const Conectores::AoLerAdaptador &)> &lerAdaptadores)
{
    montarLocalizacao(CodigoLocalizacao(local.localConect));
    // One planner serves the whole reading and is captured by reference, so lerAdaptadores must
    // make its calls before it returns. An adapter for which Planejar yields nothing gets no
    // panel.
    TPlanejadorConectores planejador(local.codigoModeloDiag);
    lerAdaptadores([&](const AdaptadorLido &a, bool painel) {
        if (auto p = planejador.Planejar(a, painel))
            acrescentarAdaptador(*p);
    });
}

void TfrmConectores::montarLocalizacao(const QString &codigoLocalizacao)
{
    // takeWidget hands ownership back, so deleting the result frees the old row with its child
    // panels. On the first call it is null, which delete accepts.
    delete ScrollBox->takeWidget();
    FConteudo = new QWidget;
    FConteudo->setObjectName("pnlPaineis");
    FConteudo->resize(LarguraLocalizacao, AlturaPainelConector);

    auto *local = new TfrmLocalizacao(FConteudo);
    local->move(0, 0);
    local->Handle = this;
    if (codigoLocalizacao == LocalizacaoDependeCarroceria)
        local->ExibirDependeCarroceria();
    else
        local->ExibirImagem(codigoLocalizacao);
    ScrollBox->setWidget(FConteudo);
}

void TfrmConectores::acrescentarAdaptador(const PainelAdaptador &p)
{
    auto *adp = new TfrmAdaptador(FConteudo);
    adp->move(p.esquerda, 0);
    adp->setObjectName(p.nome);
    adp->Handle = this;
    adp->progMultiplex = p.progMultiplex;
    adp->cAdaptador = p.cAdaptador;
    adp->codigoModeloDiag = p.codigoModeloDiag;
    adp->ExibirImagem(PastaInstalacao() + "adaptadores/", p.arquivoImagem);
    // A child added to a parent already on screen stays hidden until it is shown explicitly.
    adp->show();
    // The scroll box does not size its content, so the row is widened here to the new panel's
    // right edge; max keeps it from shrinking.
    FConteudo->resize(std::max(FConteudo->width(), p.esquerda + LarguraAdaptador), AlturaPainelConector);
}
