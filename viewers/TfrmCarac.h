#pragma once

#include <QPointer>
#include <QWidget>

#include "viewers/IPrincipal.h"

// The test-mode description page, embedded in the main window.
class TfrmCarac : public QWidget
{
    Q_OBJECT
public:
    TfrmCarac(IPrincipal &principal, QWidget *owner);

private:
    IPrincipal &FPrincipal;
};

extern QPointer<TfrmCarac> frmCarac;
