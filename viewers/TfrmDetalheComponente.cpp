#include "viewers/TfrmDetalheComponente.h"

QPointer<TfrmDetalheComponente> frmDetalheComponente;

TfrmDetalheComponente::TfrmDetalheComponente(IPrincipal &principal, QWidget *owner)
    : QWidget(owner), FPrincipal(principal)
{
    setObjectName("frmDetalheComponente");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}
