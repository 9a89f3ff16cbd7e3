// Loaders of the components and of the connectors and adapters.
#include "app/TfrmPrincipal.h"

#include "data/DadosConectores.h"
#include "data/ListaComponentes.h"

void TfrmPrincipal::btnComponentesClick()
{
    ResetBotoesOpcao();
    btnComponentes->setCor(TBotaoImagem::corPressionado());
    FecharTelas();
    TListaComponentes lista =
        LerComponentes(FContexto.banco.ibqAux, FContexto.selecao.Sistema().id_grupo_componentes());
    FTelas.Embutida<TfrmComponentes>().Show(std::move(lista));
}

// Also the last step of choosing a system; the connectors button keeps the normal colour.
void TfrmPrincipal::btnConectoresClick()
{
    ResetBotoesOpcao();
    FecharTelas();
    const DadosConectores dados =
        Conectores::LerConectores(FContexto.banco.nxQry, FContexto.banco.nxQry1,
                                  FContexto.selecao.Modelo().Codigo(), FContexto.selecao.Sistema().Codigo());
    TfrmConectores &conectores = FTelas.Embutida<TfrmConectores>();
    conectores.show();
    conectores.Montar(PlanejarConectores(dados));
}

void TfrmPrincipal::Detalhar(const TComponente &componente, int X, int Y, int sx, int sy)
{
    FTelas.DetalharComponente(componente, X, Y, sx, sy);
}
