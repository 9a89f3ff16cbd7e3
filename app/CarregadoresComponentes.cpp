// Loaders of the components and of the connectors and adapters.
#include "app/TfrmPrincipal.h"

void TfrmPrincipal::btnComponentesClick() {}
void TfrmPrincipal::btnConectoresClick() {}

void TfrmPrincipal::Detalhar(const TComponente &componente, int X, int Y, int sx, int sy)
{
    Q_UNUSED(componente);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    Q_UNUSED(sx);
    Q_UNUSED(sy);
}
