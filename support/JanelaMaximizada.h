#pragma once

class QWidget;

// Shows a window maximised, also without a window manager (a kiosk X session), where a
// maximised window is only mapped at the screen's size once it already has that size.
void MostrarMaximizada(QWidget *janela);
