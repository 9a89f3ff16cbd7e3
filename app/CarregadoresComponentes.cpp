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

// Also the last step of choosing a system; the connectors button keeps the normal colour. Each
// adapter panel is built as its row is read, so a failing statement keeps the panels before it.
void TfrmPrincipal::btnConectoresClick()
{
    const int modelo = FContexto.selecao.Modelo().Codigo();
    const int sistema = FContexto.selecao.Sistema().Codigo();
    AbrirOpcao(
        EscolhaSelecao::OpcaoConectores,
        [this, modelo, sistema] {
            return Conectores::LerLocalizacao(FContexto.banco.nxQry, modelo, sistema);
        },
        [this, modelo, sistema](const LocalizacaoLida &local) {
            TfrmConectores &conectores = FTelas.Embutida<TfrmConectores>();
            conectores.show();
            conectores.MontaForm(local, [this, modelo, sistema](const Conectores::AoLerAdaptador &aoLer) {
                Conectores::LerAdaptadores(FContexto.banco.nxQry, FContexto.banco.nxQry1, modelo, sistema,
                                           aoLer);
            });
        });
}

void TfrmPrincipal::Detalhar(const TComponente &componente, int X, int Y, int sx, int sy)
{
    FTelas.DetalharComponente(componente, X, Y, sx, sy);
}
