#include "viewers/PreviaTeclas.h"

#include <QCoreApplication>

#include "support/Protegido.h"

TPreviaTeclas::TPreviaTeclas(QWidget *janela, Tratador tratador)
    : QObject(janela), FJanela(janela), FTratador(std::move(tratador))
{
    QCoreApplication::instance()->installEventFilter(this);
}

TPreviaTeclas::~TPreviaTeclas()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TPreviaTeclas::eventFilter(QObject *alvo, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    auto *w = qobject_cast<QWidget *>(alvo);
    // A key reaches the filter once for the window handle, then for the widget: take the widget.
    if (!w || !FJanela->isVisible() || !(w == FJanela || FJanela->isAncestorOf(w)))
        return false;
    return Proteger(false, [&] { return FTratador(static_cast<QKeyEvent *>(e)); });
}
