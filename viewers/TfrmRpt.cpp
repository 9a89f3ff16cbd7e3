#include "viewers/TfrmRpt.h"

TfrmRpt *frmRpt = nullptr;

TfrmRpt::TfrmRpt(QWidget *owner) : QWidget(owner)
{
    setObjectName("frmRpt");
}

// The window variable must never point at a freed window.
TfrmRpt::~TfrmRpt()
{
    if (frmRpt == this)
        frmRpt = nullptr;
}
