#pragma once

#include <QSize>

class QAbstractScrollArea;
class QApplication;
class QRect;
class QWidget;

// What a finger needs, in one place. Sizes are in points of the 1024 x 768 plan: the screen's
// scale (app/EscalaTela) makes them larger on larger screens.
namespace Toque
{

// The smaller side of anything a finger has to hit.
inline constexpr int LadoMinimo = 44;
// Scroll bars, where they remain beside lists and texts that scroll by dragging.
inline constexpr int LarguraRolagem = LadoMinimo;

// A size grown to what a finger needs on both sides.
QSize ParaODedo(QSize tamanho);
// Whether a control of that size can be hit by a finger.
inline bool CabeODedo(QSize tamanho)
{
    return tamanho.width() >= LadoMinimo && tamanho.height() >= LadoMinimo;
}

// Makes a list or text box scroll by dragging with inertia, for touch and for the left mouse button
// (many touch panels reach the system as a mouse); a tap without a drag still selects, a press held
// still reaches the box. Calling it again does nothing.
void TornarCinetico(QAbstractScrollArea *area);
bool EhCinetico(const QAbstractScrollArea *area);

// The program's style: the platform's own with every push button, box, drop-down, list entry,
// menu entry and tab at least LadoMinimo high, scroll bars LarguraRolagem wide, and every list and
// text box (any QAbstractScrollArea, in windows made now or later) kinetic.
void InstalarEstilo(QApplication &aplicacao);

} // namespace Toque
