#include "data/Selecao.h"

TSelecao *Selecao = nullptr;

void TMontadora::Clear()
{
    FCodigo = -1;
    FNome.clear();
}

void TModelo::Clear()
{
    FCodigo = 0;
    FNome.clear();
}

void TSistema::Clear()
{
    FCodigo = 0;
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
