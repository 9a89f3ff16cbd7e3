#include "viewers/TfrmListas.h"

TfrmListas *frmListas = nullptr;

TfrmListas::TfrmListas(QWidget *owner) : QWidget(owner)
{
    setObjectName("frmListas");
}

// The window variable must never point at a freed window.
TfrmListas::~TfrmListas()
{
    if (frmListas == this)
        frmListas = nullptr;
}
