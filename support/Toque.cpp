/*
 * Fits the interface to fingers through one application style. The style enlarges the sizes the
 * base style computes, and as it polishes each widget it hands scroll areas to TornarCinetico.
 * That function attaches a QScroller to the viewport, and the presence of that scroller is the
 * only record that an area is already kinetic.
 */
#include "support/Toque.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QProxyStyle>
#include <QScroller>
#include <QStyleOptionMenuItem>

namespace Toque
{

QSize ParaODedo(QSize tamanho)
{
    return tamanho.expandedTo(QSize(LadoMinimo, LadoMinimo));
}

void TornarCinetico(QAbstractScrollArea *area)
{
    QWidget *vista = area->viewport();
    // A widget can be polished more than once; an existing scroller keeps its settings.
    if (!vista || QScroller::hasScroller(vista))
        return;
    QScroller::grabGesture(vista, QScroller::LeftMouseButtonGesture);
    QScroller *rolagem = QScroller::scroller(vista);
    // This is a copy: the changes below take effect only through setScrollerProperties.
    QScrollerProperties p = rolagem->scrollerProperties();
    // A list stops at its ends rather than springing past them.
    const QVariant sem = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
    p.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, sem);
    p.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, sem);
    rolagem->setScrollerProperties(p);
    // Lists follow the finger by the pixel, not by whole rows.
    if (auto *lista = qobject_cast<QAbstractItemView *>(area)) {
        // Item views have their own scroll mode; other scroll areas need no such step.
        lista->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        lista->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
}

bool EhCinetico(const QAbstractScrollArea *area)
{
    return area->viewport() && QScroller::hasScroller(area->viewport());
}

namespace
{
class TEstiloToque : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const override
    {
        switch (m) {
        case PM_ScrollBarExtent:
            return LarguraRolagem;
        case PM_ScrollBarSliderMin:
            return LadoMinimo;
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            // Grows to 44 * 2 / 3 = 29 and never shrinks a larger indicator. The multiplication
            // must come first, as 2 / 3 alone is 0 in integers.
            return qMax(QProxyStyle::pixelMetric(m, o, w), LadoMinimo * 2 / 3);
        default:
            return QProxyStyle::pixelMetric(m, o, w);
        }
    }

    QSize sizeFromContents(ContentsType t, const QStyleOption *o, const QSize &s,
                           const QWidget *w) const override
    {
        const QSize base = QProxyStyle::sizeFromContents(t, o, s, w);
        switch (t) {
        case CT_PushButton:
        case CT_ToolButton:
            return ParaODedo(base);
        case CT_MenuItem:
            // Separators are not tapped, so they keep the base height.
            if (const auto *m = qstyleoption_cast<const QStyleOptionMenuItem *>(o);
                m && m->menuItemType == QStyleOptionMenuItem::Separator)
                return base;
            // A little wider too: Fusion measures the entry's text tight and may cut a larger font.
            return base.expandedTo(QSize(0, LadoMinimo)) + QSize(LadoMinimo / 2, 0);
        // Only the height grows here: a base size of 100 x 20 becomes 100 x 44.
        case CT_ComboBox:
        case CT_LineEdit:
        case CT_SpinBox:
        case CT_CheckBox:
        case CT_RadioButton:
        case CT_ItemViewItem:
        case CT_TabBarTab:
            return base.expandedTo(QSize(0, LadoMinimo));
        default:
            return base;
        }
    }

    // Widgets are polished before they are first shown, which is how windows made after
    // InstalarEstilo become kinetic without a call of their own.
    void polish(QWidget *w) override
    {
        QProxyStyle::polish(w);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            TornarCinetico(area);
    }
    using QProxyStyle::polish;
};
} // namespace

void InstalarEstilo(QApplication &aplicacao)
{
    aplicacao.setStyle(new TEstiloToque); // the application owns it
}

} // namespace Toque
