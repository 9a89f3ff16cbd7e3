#include "viewers/TfrmDetalheComponente.h"

TfrmDetalheComponente *frmDetalheComponente = nullptr;

TfrmDetalheComponente::TfrmDetalheComponente(QWidget *owner) : QWidget(owner)
{
    setObjectName("frmDetalheComponente");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

// The window variable must never point at a freed window.
TfrmDetalheComponente::~TfrmDetalheComponente()
{
    if (frmDetalheComponente == this)
        frmDetalheComponente = nullptr;
}
