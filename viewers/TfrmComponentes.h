#pragma once

#include <QWidget>

// The components list, embedded in the main window.
class TfrmComponentes : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmComponentes(QWidget *owner = nullptr);
    ~TfrmComponentes() override;
};

extern TfrmComponentes *frmComponentes;
