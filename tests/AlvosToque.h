#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTableView>

#include "support/Toque.h"

// The controls under raiz, shown, that a finger has to hit and that are smaller than a finger on
// a side: buttons, text boxes, drop-downs, scroll bars, tabs, list rows and menu entries. Each is
// named with its size; none means every one can be hit.
inline QStringList AlvosPequenos(QWidget *raiz)
{
    QStringList pequenos;
    const auto anotar = [&](const QObject *o, const QString &que, QSize s) {
        if (!Toque::CabeODedo(s))
            pequenos << QStringLiteral("%1 %2 (%3 x %4)")
                            .arg(QString::fromLatin1(o->metaObject()->className()),
                                 o->objectName().isEmpty() ? que : o->objectName() + ' ' + que)
                            .arg(s.width())
                            .arg(s.height());
    };
    QList<QWidget *> todos = raiz->findChildren<QWidget *>();
    todos.prepend(raiz);
    for (QWidget *w : todos) {
        if (!w->isVisible() || w->size().isEmpty())
            continue;
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) ||
            qobject_cast<QComboBox *>(w) || qobject_cast<QScrollBar *>(w))
            anotar(w, {}, w->size());
        if (auto *abas = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < abas->count(); ++i)
                anotar(w, abas->tabText(i).trimmed(), abas->tabRect(i).size());
        if (auto *menu = qobject_cast<QMenu *>(w))
            for (QAction *a : menu->actions())
                if (!a->isSeparator())
                    anotar(w, a->text(), menu->actionGeometry(a).size());
        if (auto *tabela = qobject_cast<QTableView *>(w);
            tabela && tabela->model() && tabela->model()->rowCount() > 0)
            anotar(w, QStringLiteral("row"), QSize(tabela->viewport()->width(), tabela->rowHeight(0)));
        else if (auto *lista = qobject_cast<QAbstractItemView *>(w);
                 lista && !qobject_cast<QHeaderView *>(w) && lista->model() && lista->model()->rowCount() > 0)
            anotar(w, QStringLiteral("row"), lista->visualRect(lista->model()->index(0, 0)).size());
    }
    return pequenos;
}

// The buttons under raiz, shown, that lie over one another, by pairs: a finger on one may hit the
// other. The on-screen keyboard lies over the window's controls on purpose and is left out.
inline QStringList AlvosSobrepostos(QWidget *raiz)
{
    const auto noTeclado = [](const QWidget *w) {
        for (; w; w = w->parentWidget())
            if (w->objectName() == QLatin1String("tecladoTela"))
                return true;
        return false;
    };
    QList<QAbstractButton *> botoes;
    for (QAbstractButton *b : raiz->findChildren<QAbstractButton *>())
        if (b->isVisible() && !b->size().isEmpty() && !noTeclado(b))
            botoes << b;
    QStringList pares;
    for (qsizetype i = 0; i < botoes.size(); ++i)
        for (qsizetype j = 0; j < i; ++j) {
            const QRect a(botoes[i]->mapToGlobal(QPoint()), botoes[i]->size());
            const QRect b(botoes[j]->mapToGlobal(QPoint()), botoes[j]->size());
            if (a.intersects(b) && botoes[i]->window() == botoes[j]->window())
                pares << botoes[j]->objectName() + QStringLiteral(" / ") + botoes[i]->objectName();
        }
    return pares;
}
