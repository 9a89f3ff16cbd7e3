#include "viewers/TfrmVideos.h"

TfrmVideos *frmVideos = nullptr;

TfrmVideos::TfrmVideos(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmVideos");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

// The window variable must never point at a freed window.
TfrmVideos::~TfrmVideos()
{
    if (frmVideos == this)
        frmVideos = nullptr;
}
