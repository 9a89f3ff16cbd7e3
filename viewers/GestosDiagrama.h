#pragma once

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <functional>
#include <vector>

class QWidget;
class TSwfPlayer;

// Touch gestures on a diagram: two fingers apart or together zoom in steps, a double tap centres,
// a quick sideways swipe pages. The swipe and the double tap come from the left mouse button too,
// as a touch panel without a touch driver gives them. The touches and clicks still reach the
// content, which handles a single tap itself.
namespace GestosDiagrama
{

enum class Gesto { ZoomMais, ZoomMenos, Centralizar, Anterior, Proximo };

struct Ponto {
    int id = 0;
    QPointF pos; // in screen coordinates
};

// One zoom step per quarter more (or less) distance between the fingers: the 80 percent view a
// zoom button gives.
inline constexpr double PassoPinca = 1.25;
inline constexpr double DistanciaSwipe = 80;
inline constexpr qint64 TempoSwipeMs = 700;
inline constexpr double RaioToque = 16;
inline constexpr qint64 TempoToqueMs = 350;
inline constexpr qint64 IntervaloDuploToqueMs = 450;
inline constexpr double RaioDuploToque = 40;

// The gestures of one surface, fed with the fingers down after every touch event.
class Reconhecedor
{
public:
    // ativos: the fingers still down after the event; ms: a steady clock.
    std::vector<Gesto> atualizar(const std::vector<Ponto> &ativos, qint64 ms);
    // The last finger went up (or the touch was cancelled: nothing is recognised then).
    std::vector<Gesto> terminar(qint64 ms, bool cancelado = false);

private:
    bool FEmCurso = false;
    int FMaxDedos = 0;
    QPointF FInicio, FUltimo;
    qint64 FInicioMs = 0;
    double FReferencia = 0; // distance between the fingers at the last zoom step
    bool FToqueAnterior = false;
    QPointF FPosToqueAnterior;
    qint64 FMsToqueAnterior = 0;
};

// What a surface does for each gesture; an empty action ignores it.
struct Acoes {
    std::function<void()> zoomMais, zoomMenos, centralizar, anterior, proximo;
};

// The diagram keys posted straight to a player, for pictures without zoom buttons.
Acoes AcoesDasTeclas(TSwfPlayer *player);

} // namespace GestosDiagrama

// Watches the touches on a player (and on the engine's view inside it, added later) and runs the
// actions; the events go on to their target unchanged.
class TGestosDiagrama : public QObject
{
public:
    TGestosDiagrama(QWidget *alvo, GestosDiagrama::Acoes acoes);

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override;

private:
    void vigiar(QObject *objeto);
    void executar(const std::vector<GestosDiagrama::Gesto> &gestos);
    bool toque(QObject *objeto, QEvent *e);
    void mouse(QEvent *e);

    QWidget *FAlvo;
    GestosDiagrama::Acoes FAcoes;
    GestosDiagrama::Reconhecedor FReconhecedor;
    // The mouse's left button is down over the diagram; the last event taken (one that a child
    // lets go to its parent arrives again, with the same time and place).
    bool FBotaoMouse = false;
    QEvent::Type FUltimoTipo = QEvent::None;
    quint64 FUltimoMs = 0;
    QPointF FUltimoPonto;
};

// Gives the player its gestures; the watcher lives as long as the player.
TGestosDiagrama *LigarGestos(QWidget *player, GestosDiagrama::Acoes acoes);
