#pragma once

#include <QPointer>
#include <QWidget>

#include "viewers/IPrincipal.h"

// Lists of faults, symptoms, checks and terminals, embedded in the main window.
class TfrmListas : public QWidget
{
    Q_OBJECT
public:
    TfrmListas(IPrincipal &principal, QWidget *owner);

private:
    IPrincipal &FPrincipal;
};

extern QPointer<TfrmListas> frmListas;
