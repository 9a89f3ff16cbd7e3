#pragma once

#include <QPointer>
#include <QWidget>

// Carries the one-page print of a screen picture; never shown itself.
class TfrmRpt : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmRpt(QWidget *owner = nullptr);
};

extern QPointer<TfrmRpt> frmRpt;
