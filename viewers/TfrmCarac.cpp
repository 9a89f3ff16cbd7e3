#include "viewers/TfrmCarac.h"

TfrmCarac *frmCarac = nullptr;

TfrmCarac::TfrmCarac(QWidget *owner) : QWidget(owner)
{
    setObjectName("frmCarac");
}

// The window variable must never point at a freed window.
TfrmCarac::~TfrmCarac()
{
    if (frmCarac == this)
        frmCarac = nullptr;
}
