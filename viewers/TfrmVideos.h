#pragma once

#include <QDialog>

// Modal window that plays one video with its text.
class TfrmVideos : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmVideos(QWidget *owner = nullptr);
    ~TfrmVideos() override;
};

extern TfrmVideos *frmVideos;
