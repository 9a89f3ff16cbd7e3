#include "viewers/TfrmRpt.h"

QPointer<TfrmRpt> frmRpt;

TfrmRpt::TfrmRpt(QWidget *owner) : QWidget(owner)
{
    setObjectName("frmRpt");
}
