#pragma once

#include <QPointer>
#include <QWidget>

#include "viewers/IPrincipal.h"

// One fault or check with its diagram, laid over the list area.
class TfrmEsquemaDesc : public QWidget
{
    Q_OBJECT
public:
    TfrmEsquemaDesc(IPrincipal &principal, QWidget *owner);

private:
    IPrincipal &FPrincipal;
};

extern QPointer<TfrmEsquemaDesc> frmEsquemaDesc;
