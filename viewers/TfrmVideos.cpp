#include "viewers/TfrmVideos.h"

QPointer<TfrmVideos> frmVideos;

TfrmVideos::TfrmVideos(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmVideos");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

int TfrmVideos::ShowModal(const QString &video, const QString &texto)
{
    Q_UNUSED(video);
    Q_UNUSED(texto);
    return exec();
}
