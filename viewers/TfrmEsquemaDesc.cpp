#include "viewers/TfrmEsquemaDesc.h"

QPointer<TfrmEsquemaDesc> frmEsquemaDesc;

TfrmEsquemaDesc::TfrmEsquemaDesc(IPrincipal &principal, QWidget *owner)
    : QWidget(owner), FPrincipal(principal)
{
    setObjectName("frmEsquemaDesc");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}
