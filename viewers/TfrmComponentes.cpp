#include "viewers/TfrmComponentes.h"

QPointer<TfrmComponentes> frmComponentes;

TfrmComponentes::TfrmComponentes(IPrincipal &principal, QWidget *owner)
    : QWidget(owner), FPrincipal(principal)
{
    setObjectName("frmComponentes");
}
