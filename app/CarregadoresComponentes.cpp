// Loaders of the components and of the connectors and adapters.
#include "app/TfrmPrincipal.h"

#include "data/DadosConectores.h"
#include "data/ListaComponentes.h"

void TfrmPrincipal::btnComponentesClick()
{
    AbrirOpcao(
        EscolhaSelecao::OpcaoComponentes,
        [this] {
            return LerComponentes(FContexto.banco.ibqAux, FContexto.selecao.Sistema().id_grupo_componentes());
        },
        [this](TListaComponentes lista) { FTelas.Embutida<TfrmComponentes>().Show(std::move(lista)); });
}

// Also the last step of choosing a system; the connectors button keeps the normal colour.
void TfrmPrincipal::btnConectoresClick()
{
    AbrirOpcao(
        EscolhaSelecao::OpcaoConectores,
        [this] {
            return Conectores::LerConectores(FContexto.banco.nxQry, FContexto.banco.nxQry1,
                                             FContexto.selecao.Modelo().Codigo(),
                                             FContexto.selecao.Sistema().Codigo());
        },
        [this](const DadosConectores &dados) {
            TfrmConectores &conectores = FTelas.Embutida<TfrmConectores>();
            conectores.show();
            conectores.Montar(PlanejarConectores(dados));
        });
}

void TfrmPrincipal::Detalhar(const TComponente &componente, int X, int Y, int sx, int sy)
{
    FTelas.DetalharComponente(componente, X, Y, sx, sy);
}
