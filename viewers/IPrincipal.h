#pragma once

#include <QRect>
#include <QWidget>

#include "data/PesquisaCodigoFalha.h"
#include "data/Registros.h"

struct TContexto;
class TGerenciadorTelas;

// What an information window may ask of the main window. The main window implements it;
// viewers never see its class, and a viewer test hands in a fake.
class IPrincipal
{
public:
    virtual ~IPrincipal() = default;

    // The window that owns the viewers and their dialogs.
    virtual QWidget *Janela() = 0;
    // The run's choice, database and installation folder.
    virtual const TContexto &Contexto() const = 0;
    // The viewers' owner: every viewer and dialog is opened through it.
    virtual TGerenciadorTelas &Telas() = 0;
    // Makes the central panel the parent of an embedded viewer, filling it.
    virtual void EmbutirTela(QWidget *viewer) = 0;
    // The expand button of every viewer: hides or shows both menu bars together.
    virtual void AlternarMenus() = 0;
    // The central panel's rectangle in screen coordinates; detail windows are laid over it.
    virtual QRect AreaInformacao() const = 0;

    // Opens one record in its detail window over the area X, Y, sx, sy of the asking window
    // (its left, top, width and height inside the central panel).
    virtual void Detalhar(const TFalha &falha, int X, int Y, int sx, int sy) = 0;
    virtual void Detalhar(const TVerificacao &verificacao, int X, int Y, int sx, int sy) = 0;
    virtual void Detalhar(const TComponente &componente, int X, int Y, int sx, int sy) = 0;

    // The fault code looked up across every vehicle: nothing typed is told as the fault search
    // tells it, anything else shows what was found in the results viewer.
    virtual void PesquisarCodigo(const QString &texto) = 0;
    // A found fault: its vehicle chosen as in the three selection lists, then its fault list
    // searched for texto and the fault's detail opened. Runs once the asking handler has returned,
    // since it closes the asking viewer.
    virtual void AbrirAchado(const PesquisaCodigoFalha::Achado &achado, const QString &texto) = 0;
};
