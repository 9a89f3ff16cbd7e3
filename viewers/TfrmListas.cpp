#include "viewers/TfrmListas.h"

QPointer<TfrmListas> frmListas;

TfrmListas::TfrmListas(IPrincipal &principal, QWidget *owner) : QWidget(owner), FPrincipal(principal)
{
    setObjectName("frmListas");
}
