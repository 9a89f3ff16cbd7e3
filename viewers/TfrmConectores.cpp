#include "viewers/TfrmConectores.h"

TfrmConectores *frmConectores = nullptr;

TfrmConectores::TfrmConectores(QWidget *owner) : QWidget(owner)
{
    setObjectName("frmConectores");
}

// The window variable must never point at a freed window.
TfrmConectores::~TfrmConectores()
{
    if (frmConectores == this)
        frmConectores = nullptr;
}
