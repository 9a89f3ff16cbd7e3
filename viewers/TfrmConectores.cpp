#include "viewers/TfrmConectores.h"

QPointer<TfrmConectores> frmConectores;

TfrmConectores::TfrmConectores(IPrincipal &principal, QWidget *owner) : QWidget(owner), FPrincipal(principal)
{
    setObjectName("frmConectores");
}
