#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the paint events of the widgets of the status window, once installed on the application.
class ContaPinturas : public QObject
{
public:
    int pinturas = 0;
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(alvo);
        if (e->type() == QEvent::Paint && w && w->window()->objectName() == QLatin1String("dlgStatus"))
            ++pinturas;
        return false;
    }
};
