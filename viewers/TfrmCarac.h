#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "viewers/IPrincipal.h"

#include "viewers/JanelaProtegida.h"

class QTextEdit;
class TsiLang;

// The test-mode description page, embedded in the main window. The text may be changed on
// screen; nothing is saved.
class TfrmCarac : public TJanelaProtegida<QWidget>
{
    Q_OBJECT
public:
    TfrmCarac(IPrincipal &principal, QWidget *owner);
    ~TfrmCarac() override;

    QTextEdit *redCarac() const { return FredCarac; }

private:
    IPrincipal &FPrincipal;
    QWidget *FpnlDesc2;
    QTextEdit *FredCarac;
    std::unique_ptr<TsiLang> FsilTradutor;
};
