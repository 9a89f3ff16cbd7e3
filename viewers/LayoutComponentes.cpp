/*
 * Cuts a window into a bottom strip and two content areas that meet without gap or overlap.
 */
#include "viewers/LayoutComponentes.h"

namespace LayoutComponentes
{

Divisao dividir(const QSize &janela, const QSize &principal)
{
    const int w = janela.width(), h = janela.height();
    Divisao d;
    d.botoes = QRect(0, h - AlturaBotoes, w, AlturaBotoes);
    const int acima = qMax(0, h - AlturaBotoes);
    if (principal.width() < principal.height()) {
        // In a window 100 high only 40 remain above the strip, so primeira gets 40 and resto
        // nothing.
        const int alto = qMin(h / 2, acima);
        d.primeira = QRect(0, 0, w, alto);
        d.resto = QRect(0, alto, w, qMax(0, acima - alto));
    } else {
        d.primeira = QRect(0, 0, w / 2, acima);
        d.resto = QRect(w / 2, 0, w - w / 2, acima);
    }
    return d;
}

} // namespace LayoutComponentes
