#include "viewers/TfrmEsquemaEletrico.h"

QPointer<TfrmEsquemaEletrico> frmEsquemaEletrico;

TfrmEsquemaEletrico::TfrmEsquemaEletrico(IPrincipal &principal, QWidget *owner)
    : QWidget(owner), FPrincipal(principal)
{
    setObjectName("frmEsquemaEletrico");
}
