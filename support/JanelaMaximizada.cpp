/*
 * Sizes the window to its screen's available area before maximising it, using the primary screen
 * as fallback.
 */
#include "support/JanelaMaximizada.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void MostrarMaximizada(QWidget *janela)
{
    QScreen *tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (tela)
        janela->setGeometry(tela->availableGeometry());
    janela->showMaximized();
}
