#include "viewers/TfrmEsquemaDesc.h"

TfrmEsquemaDesc *frmEsquemaDesc = nullptr;

TfrmEsquemaDesc::TfrmEsquemaDesc(QWidget *owner) : QWidget(owner)
{
    setObjectName("frmEsquemaDesc");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

// The window variable must never point at a freed window.
TfrmEsquemaDesc::~TfrmEsquemaDesc()
{
    if (frmEsquemaDesc == this)
        frmEsquemaDesc = nullptr;
}
