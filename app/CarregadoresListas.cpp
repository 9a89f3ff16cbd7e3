// Loaders of the options shown by the lists viewer, and the details opened from it.
#include "app/TfrmPrincipal.h"

void TfrmPrincipal::btnFalhasClick() {}
void TfrmPrincipal::btnSintomasClick() {}
void TfrmPrincipal::btnVerificacoesClick() {}
void TfrmPrincipal::btnSinaisClick() {}

void TfrmPrincipal::Detalhar(const TFalha &falha, int X, int Y, int sx, int sy)
{
    Q_UNUSED(falha);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    Q_UNUSED(sx);
    Q_UNUSED(sy);
}

void TfrmPrincipal::Detalhar(const TVerificacao &verificacao, int X, int Y, int sx, int sy)
{
    Q_UNUSED(verificacao);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    Q_UNUSED(sx);
    Q_UNUSED(sy);
}
