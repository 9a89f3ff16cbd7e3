// Loaders of the wiring diagrams and of the test-mode description.
#include "app/TfrmPrincipal.h"

#include "app/TextoRico.h"
#include "data/ListaEsquemas.h"
#include "data/TextoParam.h"

void TfrmPrincipal::btnEsquemaClick()
{
    AbrirOpcao(
        EscolhaSelecao::OpcaoEsquema,
        [this] {
            return ListaEsquemas::LerEsquemas(FContexto.banco.ibqAux,
                                              FContexto.selecao.Sistema().id_grupo_ee());
        },
        [this](const TArrayStr &lista) {
            TfrmEsquemaEletrico &esquemas = FTelas.Embutida<TfrmEsquemaEletrico>();
            esquemas.CarregaEsquemas(lista);
            esquemas.LerSwf(0);
            esquemas.show();
        });
}

// The whole description is read before the window is made: a failing statement leaves none.
void TfrmPrincipal::btnCaracteristicasClick()
{
    AbrirOpcao(
        EscolhaSelecao::OpcaoCaracteristicas,
        [this] { return TextoParam::LerTrechos(FContexto.banco.qry, FContexto.selecao.Sistema()); },
        [this](const std::vector<TextoParam::TTrecho> &trechos) {
            TfrmCarac &carac = FTelas.Embutida<TfrmCarac>();
            EscreveTextoParam(trechos, carac.redCarac());
            carac.show();
        });
}
