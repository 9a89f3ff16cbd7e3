/*
 * Waits for a window's first expose or a time limit, whichever comes first, then runs a
 * continuation once. AposExpor posts it straight to the event loop when there is nothing to wait
 * for; otherwise it creates an EsperaExposicao, a child of contexto that filters the window's
 * events, and both ways out meet in seguir.
 */
#include "support/AposExpor.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "support/Protegido.h"

namespace
{
class EsperaExposicao : public QObject
{
public:
    EsperaExposicao(QObject *contexto, QWindow *janela, int esperaMaximaMs, std::function<void()> continuar)
        : QObject(contexto), FJanela(janela), FContinuar(std::move(continuar))
    {
        janela->installEventFilter(this);
        QTimer::singleShot(esperaMaximaMs, this, Protegido(this, &EsperaExposicao::seguir));
    }
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        // The expose is handled, and the window drawn, before the continuation's turn comes.
        Proteger([&] {
            if (obj == FJanela && e->type() == QEvent::Expose)
                QTimer::singleShot(0, this, Protegido(this, &EsperaExposicao::seguir));
        });
        return false;
    }

private:
    void seguir()
    {
        // FContinuar is empty after the first run, so a further expose or the time limit arriving
        // before the deferred deletion does nothing.
        if (!FContinuar)
            return;
        if (FJanela)
            FJanela->removeEventFilter(this);
        // Taken out and cleared before the call, since continuar may run a nested event loop where
        // a pending timer enters seguir again.
        const std::function<void()> continuar = std::move(FContinuar);
        FContinuar = nullptr;
        deleteLater();
        Proteger(continuar);
    }
    QPointer<QWindow> FJanela;
    std::function<void()> FContinuar;
};
} // namespace

void AposExpor(QWindow *janela, QObject *contexto, int esperaMaximaMs, std::function<void()> continuar)
{
    if (!janela || janela->isExposed()) {
        QTimer::singleShot(0, contexto, Protegido(std::move(continuar)));
        return;
    }
    new EsperaExposicao(contexto, janela, esperaMaximaMs, std::move(continuar));
}
