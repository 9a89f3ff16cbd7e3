#include "viewers/TfrmCarac.h"

QPointer<TfrmCarac> frmCarac;

TfrmCarac::TfrmCarac(IPrincipal &principal, QWidget *owner) : QWidget(owner), FPrincipal(principal)
{
    setObjectName("frmCarac");
}
