#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "viewers/IPrincipal.h"
#include "viewers/PlanoConectores.h"

class QScrollArea;
class TsiLang;

// Diagnostic-connector location and adapters, embedded in the main window: a horizontal row of
// panels in a scroll box, the location first, then one panel per adapter programming.
class TfrmConectores : public QWidget
{
    Q_OBJECT
public:
    TfrmConectores(IPrincipal &principal, QWidget *owner);
    ~TfrmConectores() override;

    // Builds the panels of a plan, read by the connectors loader, into the empty scroll box.
    void Montar(const PlanoConectores &plano);

private:
    IPrincipal &FPrincipal;
    std::unique_ptr<TsiLang> FTradutor;
    QScrollArea *ScrollBox;
    QWidget *FConteudo = nullptr;
};
