#pragma once

#include <QWidget>

// Lists of faults, symptoms, checks and terminals, embedded in the main window.
class TfrmListas : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmListas(QWidget *owner = nullptr);
    ~TfrmListas() override;
};

extern TfrmListas *frmListas;
