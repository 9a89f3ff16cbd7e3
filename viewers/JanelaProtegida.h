#pragma once

#include <QEvent>
#include <QObject>

#include "support/Protegido.h"

// The base of every viewer: the events Qt delivers to it reach the viewer's own hooks through the
// error boundary, so an error stops there, is shown, and the run goes on. The overrides are final:
// a viewer reacts to these events only through the hooks.
template <class Base> class TJanelaProtegida : public Base
{
public:
    using Base::Base;

protected:
    // Every show (the viewer is already visible), every resize, and the events of the objects the
    // viewer filters; a filter that fails lets the event through.
    virtual void aoMostrar() {}
    virtual void aoRedimensionar() {}
    virtual bool aoFiltrar(QObject *, QEvent *) { return false; }

    void showEvent(QShowEvent *e) final
    {
        Base::showEvent(e);
        Proteger([this] { aoMostrar(); });
    }
    void resizeEvent(QResizeEvent *e) final
    {
        Base::resizeEvent(e);
        Proteger([this] { aoRedimensionar(); });
    }
    bool eventFilter(QObject *obj, QEvent *e) final
    {
        return Proteger(false, [&] { return aoFiltrar(obj, e); }) || Base::eventFilter(obj, e);
    }
};
