/*
 * Creates the automaker, model and system objects that a selection owns, and resets them through
 * each one's own Clear.
 */
#include "data/Selecao.h"

void TSistema::Clear()
{
    FRec.id_sistema = 0;
    FNome.clear();
    FDieselPesado = false;
}

TSelecao::TSelecao()
    : FMontadora(std::make_unique<TMontadora>()), FModelo(std::make_unique<TModelo>()),
      FSistema(std::make_unique<TSistema>())
{
}

TSelecao::~TSelecao() = default;

void TSelecao::Clear()
{
    FMontadora->Clear();
    FModelo->Clear();
    FSistema->Clear();
}
