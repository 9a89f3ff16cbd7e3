#pragma once

#include <QDialog>
#include <QPointer>

// Modal window that plays one video with its text.
class TfrmVideos : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmVideos(QWidget *owner = nullptr);

    // Plays the file at the full path video with its text under it.
    int ShowModal(const QString &video, const QString &texto);
};

extern QPointer<TfrmVideos> frmVideos;
