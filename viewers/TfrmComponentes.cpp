#include "viewers/TfrmComponentes.h"

TfrmComponentes *frmComponentes = nullptr;

TfrmComponentes::TfrmComponentes(QWidget *owner) : QWidget(owner)
{
    setObjectName("frmComponentes");
}

// The window variable must never point at a freed window.
TfrmComponentes::~TfrmComponentes()
{
    if (frmComponentes == this)
        frmComponentes = nullptr;
}
