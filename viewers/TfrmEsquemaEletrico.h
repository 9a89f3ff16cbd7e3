#pragma once

#include <QPointer>
#include <QWidget>

#include "viewers/IPrincipal.h"

// Pages through the wiring diagrams, embedded in the main window.
class TfrmEsquemaEletrico : public QWidget
{
    Q_OBJECT
public:
    TfrmEsquemaEletrico(IPrincipal &principal, QWidget *owner);

private:
    IPrincipal &FPrincipal;
};

extern QPointer<TfrmEsquemaEletrico> frmEsquemaEletrico;
