#pragma once

#include <QRect>
#include <QWidget>

class TGerenciadorTelas;

// The window services an information window may ask of the main window. The main window
// implements it; viewers never see its class, and a viewer test hands in a fake. What a viewer
// shows comes from the records it is given; what it asks for next goes through the screen manager.
class IPrincipal
{
public:
    virtual ~IPrincipal() = default;

    // The window that owns the viewers and their dialogs.
    virtual QWidget *Janela() = 0;
    // The viewers' owner: every viewer and dialog is opened through it.
    virtual TGerenciadorTelas &Telas() = 0;
    // Makes the central panel the parent of an embedded viewer, filling it.
    virtual void EmbutirTela(QWidget *viewer) = 0;
    // The expand button of every viewer: hides or shows both menu bars together.
    virtual void AlternarMenus() = 0;
    // The central panel's rectangle in screen coordinates; detail windows are laid over it.
    virtual QRect AreaInformacao() const = 0;
};
