#include "viewers/TfrmSinais.h"

TfrmSinais *frmSinais = nullptr;

TfrmSinais::TfrmSinais(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmSinais");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

// The window variable must never point at a freed window.
TfrmSinais::~TfrmSinais()
{
    if (frmSinais == this)
        frmSinais = nullptr;
}
