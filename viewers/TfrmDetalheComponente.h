#pragma once

#include <QPointer>
#include <QWidget>

#include "viewers/IPrincipal.h"

// One component's test picture and signal, laid over the screen.
class TfrmDetalheComponente : public QWidget
{
    Q_OBJECT
public:
    TfrmDetalheComponente(IPrincipal &principal, QWidget *owner);

private:
    IPrincipal &FPrincipal;
};

extern QPointer<TfrmDetalheComponente> frmDetalheComponente;
