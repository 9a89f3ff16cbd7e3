// Loaders of the components and of the connectors and adapters.
#include "app/TfrmPrincipal.h"

#include "data/ListaComponentes.h"
#include "data/TvBdDiag.h"
#include "viewers/TfrmComponentes.h"
#include "viewers/TfrmConectores.h"
#include "viewers/TfrmDetalheComponente.h"

void TfrmPrincipal::btnComponentesClick()
{
    ResetBotoesOpcao();
    btnComponentes->setCor(TBotaoImagem::corPressionado());
    FecharTelas();
    TListaComponentes lista = LerComponentes(vBdDiag->ibqAux, Selecao->Sistema().id_grupo_componentes());
    AbrirEmbutida(frmComponentes, *this).Show(std::move(lista));
}

// Also the last step of choosing a system; the connectors button keeps the normal colour.
void TfrmPrincipal::btnConectoresClick()
{
    ResetBotoesOpcao();
    FecharTelas();
    TfrmConectores &conectores = AbrirEmbutida(frmConectores, *this);
    conectores.show();
    conectores.MontaForm();
}

void TfrmPrincipal::Detalhar(const TComponente &componente, int X, int Y, int sx, int sy)
{
    DetalharComponente(*this, componente, X, Y, sx, sy);
}
