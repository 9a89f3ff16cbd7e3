/*
 * Gives the web engine's view widgets a plain accessible interface with the Graphic role, through
 * a factory that Qt consults by class name.
 */
#include "player/motor/AcessibilidadeWeb.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace
{
QAccessibleInterface *acessivelSemConteudoWeb(const QString &classe, QObject *objeto)
{
    if (!objeto || !objeto->isWidgetType())
        return nullptr;
    if (classe == QLatin1String("QWebEngineView") || classe.contains(QLatin1String("RenderWidgetHostViewQt")))
        return new QAccessibleWidget(static_cast<QWidget *>(objeto), QAccessible::Graphic);
    // Null leaves the object to the other factories, so other widgets keep their own interface.
    return nullptr;
}
} // namespace

void ProtegerAcessibilidadeWeb()
{
    // Factories installed later are asked first; installing again moves nothing.
    QAccessible::removeFactory(acessivelSemConteudoWeb);
    QAccessible::installFactory(acessivelSemConteudoWeb);
}
