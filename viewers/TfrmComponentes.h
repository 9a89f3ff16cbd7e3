#pragma once

#include <QPointer>
#include <QWidget>

#include "viewers/IPrincipal.h"

// The components list, embedded in the main window.
class TfrmComponentes : public QWidget
{
    Q_OBJECT
public:
    TfrmComponentes(IPrincipal &principal, QWidget *owner);

private:
    IPrincipal &FPrincipal;
};

extern QPointer<TfrmComponentes> frmComponentes;
