#include "tests/ArranqueTeste.h"

#include <QDir>

#include "app/TfrmPrincipal.h"
#include "data/Selecao.h"
#include "data/TvBdDiag.h"
#include "support/Globais.h"

ArranqueTeste::ArranqueTeste(const InstalacaoTeste &inst, const QString &pastaTrabalho)
    : FTrabalhoAnterior(QDir::currentPath())
{
    QDir::setCurrent(pastaTrabalho.isEmpty() ? inst.pasta() : pastaTrabalho);
    definirPastaInstalacao(inst.pasta());
    IniciarGlobais();
    vBdDiag = new TvBdDiag;
    abrirJanela();
}

void ArranqueTeste::abrirJanela()
{
    delete frmPrincipal;
    frmPrincipal = new TfrmPrincipal;
    frmPrincipal->resize(1024, 768);
    frmPrincipal->show();
}

ArranqueTeste::~ArranqueTeste()
{
    delete frmPrincipal;
    delete vBdDiag;
    vBdDiag = nullptr;
    delete Selecao;
    Selecao = nullptr;
    definirPastaInstalacao({});
    QDir::setCurrent(FTrabalhoAnterior);
}
