/*
 * Gives free heap pages back through malloc_trim, at once or after a delay counted by one shared
 * timer.
 */
#include "support/DevolucaoMemoria.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include "support/Protegido.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool DevolverMemoriaLivre()
{
#if defined(__GLIBC__)
    return malloc_trim(0) != 0;
#else
    return false;
#endif
}

void AgendarDevolucaoMemoria()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // The application owns the timer; QPointer turns null when it is destroyed.
    static QPointer<QTimer> temporizador;
    if (!temporizador) {
        temporizador = new QTimer(app);
        temporizador->setSingleShot(true);
        QObject::connect(temporizador, &QTimer::timeout, app, Protegido([] { DevolverMemoriaLivre(); }));
    }
    // Restarts a running countdown: asks at 0 and 600 ms give one trim at 1600 ms.
    temporizador->start(AtrasoDevolucaoMemoriaMs);
}
