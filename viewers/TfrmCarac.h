#pragma once

#include <QWidget>

// The test-mode description page, embedded in the main window.
class TfrmCarac : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCarac(QWidget *owner = nullptr);
    ~TfrmCarac() override;
};

extern TfrmCarac *frmCarac;
