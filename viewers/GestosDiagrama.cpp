/*
 * Turns touch and left-button mouse input on a diagram into gestures and runs the action set for
 * each one. An event filter sits on the player and the widgets inside it and passes the fingers
 * that are down, in screen coordinates, to one recogniser shared by touch and mouse. The
 * recogniser reports zoom steps while fingers move, but decides between swipe, tap and double tap
 * when the last one lifts. So each sequence must be closed by terminar, or the next would continue
 * from the old start point and time.
 */
#include "viewers/GestosDiagrama.h"

#include <QElapsedTimer>
#include <QLineF>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>
#include <algorithm>

#include "player/TSwfPlayer.h"
#include "support/Protegido.h"

namespace GestosDiagrama
{

std::vector<Gesto> Reconhecedor::atualizar(const std::vector<Ponto> &ativos, qint64 ms)
{
    std::vector<Gesto> r;
    if (ativos.empty())
        return r;
    std::vector<Ponto> dedos = ativos;
    // Sorting by id keeps the distance between the same two fingers when the event lists them in
    // another order.
    std::sort(dedos.begin(), dedos.end(), [](const Ponto &a, const Ponto &b) { return a.id < b.id; });
    if (!FEmCurso) {
        FEmCurso = true;
        FMaxDedos = 0;
        FInicio = FUltimo = dedos[0].pos;
        FInicioMs = ms;
        FReferencia = 0;
    }
    // The highest count lasts until the sequence ends, so a pinch that finishes on one finger is
    // not taken for a swipe or tap.
    FMaxDedos = std::max(FMaxDedos, int(dedos.size()));
    if (dedos.size() < 2) {
        // A finger put down again after a pinch starts a new reference.
        FReferencia = 0;
        // The end gets no position of its own: the last one stored here is where the swipe or tap
        // is measured to.
        if (FMaxDedos == 1)
            FUltimo = dedos[0].pos;
        return r;
    }
    const double d = QLineF(dedos[0].pos, dedos[1].pos).length();
    if (FReferencia <= 0) {
        FReferencia = d;
        return r;
    }
    // One event can give several steps: from a reference of 100, a distance of 160 passes 125 and
    // 156.25, so two zooms are reported and 156.25 becomes the reference. The remainder counts
    // towards the next step.
    while (d >= FReferencia * PassoPinca) {
        r.push_back(Gesto::ZoomMais);
        FReferencia *= PassoPinca;
    }
    // From 100, a distance of 80 gives one step out. Two fingers on the same point give 0, which
    // would keep this loop running without the first test.
    while (d > 0 && d <= FReferencia / PassoPinca) {
        r.push_back(Gesto::ZoomMenos);
        FReferencia /= PassoPinca;
    }
    return r;
}

// Closes the sequence and judges it as a swipe first, then as a tap. Whatever is neither also
// forgets the earlier tap, so a double tap needs two taps in a row.
std::vector<Gesto> Reconhecedor::terminar(qint64 ms, bool cancelado)
{
    std::vector<Gesto> r;
    const bool umDedo = FEmCurso && FMaxDedos == 1 && !cancelado;
    FEmCurso = false;
    if (!umDedo) {
        FToqueAnterior = false;
        return r;
    }
    const QPointF desvio = FUltimo - FInicio;
    const qint64 duracao = ms - FInicioMs;
    const double dx = desvio.x(), dy = desvio.y();
    // A move of -100 across and 40 down within the time is a swipe to the next page; with 60 down
    // it is too steep, and too long for a tap as well.
    if (std::abs(dx) >= DistanciaSwipe && std::abs(dy) <= std::abs(dx) / 2 && duracao <= TempoSwipeMs) {
        r.push_back(dx < 0 ? Gesto::Proximo : Gesto::Anterior);
        FToqueAnterior = false;
        return r;
    }
    if (QLineF(FInicio, FUltimo).length() > RaioToque || duracao > TempoToqueMs) {
        FToqueAnterior = false;
        return r;
    }
    // The interval runs from the end of one tap to the end of the next, while the distance is
    // between their starting points. A recognised pair is forgotten, so a third quick tap starts a
    // new pair.
    if (FToqueAnterior && ms - FMsToqueAnterior <= IntervaloDuploToqueMs &&
        QLineF(FPosToqueAnterior, FInicio).length() <= RaioDuploToque) {
        r.push_back(Gesto::Centralizar);
        FToqueAnterior = false;
        return r;
    }
    FToqueAnterior = true;
    FPosToqueAnterior = FInicio;
    FMsToqueAnterior = ms;
    return r;
}

// The actions keep the bare pointer, so they must not run after the player is gone. The two paging
// actions stay empty: a swipe does nothing here.
Acoes AcoesDasTeclas(TSwfPlayer *player)
{
    return {
        [player] { player->PostarTecla(TeclaVirtual::NumericoMais); },
        [player] { player->PostarTecla(TeclaVirtual::NumericoMenos); },
        [player] {
            player->PostarTecla(TeclaVirtual::Numerico2);
            player->PostarTecla(TeclaVirtual::Numerico1);
        },
        {},
        {},
    };
}

} // namespace GestosDiagrama

namespace
{
qint64 agoraMs()
{
    // One steady clock serves touch and mouse, so their times can be compared; it starts at the
    // first call.
    static QElapsedTimer relogio;
    if (!relogio.isValid())
        relogio.start();
    return relogio.elapsed();
}
} // namespace

TGestosDiagrama::TGestosDiagrama(QWidget *alvo, GestosDiagrama::Acoes acoes)
    : QObject(alvo), FAlvo(alvo), FAcoes(std::move(acoes))
{
    // Without this attribute Qt sends no touch events to the widget itself.
    alvo->setAttribute(Qt::WA_AcceptTouchEvents);
    vigiar(alvo);
}

TGestosDiagrama *LigarGestos(QWidget *player, GestosDiagrama::Acoes acoes)
{
    return new TGestosDiagrama(player, std::move(acoes));
}

void TGestosDiagrama::vigiar(QObject *objeto)
{
    // Qt keeps a filter once per object, so watching a widget again does not make it see events
    // twice.
    objeto->installEventFilter(this);
    for (QObject *filho : objeto->children())
        if (filho->isWidgetType())
            vigiar(filho);
}

void TGestosDiagrama::executar(const std::vector<GestosDiagrama::Gesto> &gestos)
{
    using GestosDiagrama::Gesto;
    for (const Gesto g : gestos) {
        const std::function<void()> *acao = nullptr;
        switch (g) {
        case Gesto::ZoomMais:
            acao = &FAcoes.zoomMais;
            break;
        case Gesto::ZoomMenos:
            acao = &FAcoes.zoomMenos;
            break;
        case Gesto::Centralizar:
            acao = &FAcoes.centralizar;
            break;
        case Gesto::Anterior:
            acao = &FAcoes.anterior;
            break;
        case Gesto::Proximo:
            acao = &FAcoes.proximo;
            break;
        }
        if (acao && *acao)
            (*acao)();
    }
}

bool TGestosDiagrama::eventFilter(QObject *objeto, QEvent *e)
{
    return Proteger(false, [&] {
        switch (e->type()) {
        case QEvent::ChildAdded:
            // The engine's view, and the view's own drawing surface, arrive once a movie loads.
            if (QObject *filho = static_cast<QChildEvent *>(e)->child(); filho->isWidgetType())
                vigiar(filho);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            mouse(e);
            return false;
        default:
            return toque(objeto, e);
        }
    });
}

bool TGestosDiagrama::toque(QObject *objeto, QEvent *e)
{
    switch (e->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        std::vector<GestosDiagrama::Ponto> ativos;
        for (const QEventPoint &p : static_cast<QTouchEvent *>(e)->points())
            if (p.state() != QEventPoint::Released)
                ativos.push_back({p.id(), p.globalPosition()});
        // Released points are left out above; when none remains, the sequence ends here without
        // waiting for the end event.
        executar(ativos.empty() ? FReconhecedor.terminar(agoraMs())
                                : FReconhecedor.atualizar(ativos, agoraMs()));
        break;
    }
    case QEvent::TouchEnd:
        executar(FReconhecedor.terminar(agoraMs()));
        break;
    case QEvent::TouchCancel:
        // The empty result is dropped; the call matters because it closes the sequence and clears
        // the remembered tap.
        FReconhecedor.terminar(agoraMs(), true);
        break;
    default:
        return false;
    }
    // The player itself has nothing to do with a touch: taking its start keeps the rest of the
    // sequence coming. The engine's view takes the touches it is given itself.
    if (objeto == FAlvo && e->type() == QEvent::TouchBegin) {
        e->accept();
        return true;
    }
    return false;
}

// Feeds the left button to the recogniser as a single finger, so it can swipe and double tap but
// not pinch.
void TGestosDiagrama::mouse(QEvent *e)
{
    const auto *m = static_cast<QMouseEvent *>(e);
    // Mouse events Qt makes from touches the content did not take: their touches were seen.
    if (m->source() == Qt::MouseEventSynthesizedByQt)
        return;
    // A press and the double click that follows it in the same instant are one press.
    const bool aperto = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    const QEvent::Type tipo = aperto ? QEvent::MouseButtonPress : e->type();
    if (tipo == FUltimoTipo && m->timestamp() == FUltimoMs && m->globalPosition() == FUltimoPonto)
        return;
    FUltimoTipo = tipo;
    FUltimoMs = m->timestamp();
    FUltimoPonto = m->globalPosition();
    const std::vector<GestosDiagrama::Ponto> dedo{{0, m->globalPosition()}};
    if (aperto && m->button() == Qt::LeftButton) {
        // Moves and releases count only after a press seen here, so a drag begun elsewhere starts
        // no gesture.
        FBotaoMouse = true;
        executar(FReconhecedor.atualizar(dedo, agoraMs()));
    } else if (tipo == QEvent::MouseMove && FBotaoMouse && (m->buttons() & Qt::LeftButton)) {
        executar(FReconhecedor.atualizar(dedo, agoraMs()));
    } else if (tipo == QEvent::MouseButtonRelease && FBotaoMouse && m->button() == Qt::LeftButton) {
        FBotaoMouse = false;
        executar(FReconhecedor.terminar(agoraMs()));
    }
}
