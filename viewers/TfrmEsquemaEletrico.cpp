#include "viewers/TfrmEsquemaEletrico.h"

TfrmEsquemaEletrico *frmEsquemaEletrico = nullptr;

TfrmEsquemaEletrico::TfrmEsquemaEletrico(QWidget *owner) : QWidget(owner)
{
    setObjectName("frmEsquemaEletrico");
}

// The window variable must never point at a freed window.
TfrmEsquemaEletrico::~TfrmEsquemaEletrico()
{
    if (frmEsquemaEletrico == this)
        frmEsquemaEletrico = nullptr;
}
