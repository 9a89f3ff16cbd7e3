#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "data/Registros.h"
#include "viewers/IPrincipal.h"
#include "viewers/PlanoConectores.h"

#include "viewers/JanelaProtegida.h"

class QScrollArea;
class TsiLang;

// Diagnostic-connector location and adapters, embedded in the main window: a horizontal row of
// panels in a scroll box, the location first, then one panel per adapter programming.
class TfrmConectores : public TJanelaProtegida<QWidget>
{
    Q_OBJECT
public:
    TfrmConectores(IPrincipal &principal, QWidget *owner);
    ~TfrmConectores() override;

    // Empties the scroll box, builds the location panel, then has lerAdaptadores read the adapters
    // and builds each one's panel as it is handed over: a reading that fails keeps the panels
    // built before it, and its error goes on to the caller.
    void MontaForm(const LocalizacaoLida &local,
                   const std::function<void(const Conectores::AoLerAdaptador &)> &lerAdaptadores);

private:
    void montarLocalizacao(const QString &codigoLocalizacao);
    void acrescentarAdaptador(const PainelAdaptador &p);

    IPrincipal &FPrincipal;
    std::unique_ptr<TsiLang> FTradutor;
    QScrollArea *ScrollBox;
    QWidget *FConteudo = nullptr;
};
