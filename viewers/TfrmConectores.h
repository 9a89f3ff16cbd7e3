#pragma once

#include <QPointer>
#include <QWidget>

#include "viewers/IPrincipal.h"

// Diagnostic-connector location and adapters, embedded in the main window.
class TfrmConectores : public QWidget
{
    Q_OBJECT
public:
    TfrmConectores(IPrincipal &principal, QWidget *owner);

private:
    IPrincipal &FPrincipal;
};

extern QPointer<TfrmConectores> frmConectores;
