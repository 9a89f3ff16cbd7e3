#include "player/motor/PlayerMotor.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWebEngineProfile>

#include "player/PlayerRecursos.h"
#include "player/motor/PlayerEsquema.h"
#include "player/motor/PlayerPagina.h"

namespace
{
TMotorPlayer *gMotor = nullptr;
constexpr int MaximoOciosas = 3;
// Refill the reserve a little later, so a page warming does not compete with the movie that
// has just been started.
constexpr int AtrasoReservaMs = 400;
} // namespace

TMotorPlayer &TMotorPlayer::instancia()
{
    if (!gMotor) {
        gMotor = new TMotorPlayer;
        // Post routines run last-registered first: ours goes before the web engine's own.
        qAddPostRoutine(&TMotorPlayer::destruir);
    }
    return *gMotor;
}

void TMotorPlayer::destruir()
{
    delete gMotor;
    gMotor = nullptr;
}

TMotorPlayer::TMotorPlayer()
{
    FPerfil = new QWebEngineProfile(this); // no storage name: nothing is written to disk
    FPerfil->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    FPerfil->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    FPerfil->setSpellCheckEnabled(false);
    FManipulador = new TManipuladorEsquemaPlayer(this);
    FBloqueio = new TBloqueioRedePlayer(this);
    FPerfil->installUrlSchemeHandler(EsquemaPlayer, FManipulador);
    FPerfil->setUrlRequestInterceptor(FBloqueio);
}

TMotorPlayer::~TMotorPlayer()
{
    // Pages must go before their profile.
    const auto paginas = findChildren<TPaginaPlayer *>(Qt::FindDirectChildrenOnly);
    for (TPaginaPlayer *p : paginas)
        delete p;
    delete FPerfil;
}

TPaginaPlayer *TMotorPlayer::novaPagina()
{
    auto *p = new TPaginaPlayer(FPerfil, this);
    connect(p, &TPaginaPlayer::morta, this, [this, p] { esquecer(p); });
    return p;
}

void TMotorPlayer::esquecer(TPaginaPlayer *pagina)
{
    if (FOciosas.removeOne(pagina)) {
        pagina->deleteLater();
        completarReserva();
    }
}

void TMotorPlayer::aquecer(int quantas)
{
    FAlvo = qMax(FAlvo, quantas);
    while (FOciosas.size() < FAlvo)
        FOciosas.append(novaPagina());
}

TPaginaPlayer *TMotorPlayer::tomarPagina()
{
    // The page given back last first: it has run a movie most recently.
    TPaginaPlayer *escolhida = nullptr;
    for (auto it = FOciosas.crbegin(); it != FOciosas.crend() && !escolhida; ++it)
        if ((*it)->estado() == TPaginaPlayer::Estado::Pronta)
            escolhida = *it;
    if (!escolhida && !FOciosas.isEmpty())
        escolhida = FOciosas.first();
    if (escolhida)
        FOciosas.removeOne(escolhida);
    else
        escolhida = novaPagina();
    completarReserva();
    return escolhida;
}

void TMotorPlayer::devolverPagina(TPaginaPlayer *pagina)
{
    if (!pagina)
        return;
    if (!pagina->viva() || FOciosas.size() >= qMax(FAlvo, MaximoOciosas)) {
        pagina->deleteLater();
        return;
    }
    pagina->limparFilme();
    FOciosas.append(pagina);
}

void TMotorPlayer::completarReserva()
{
    if (FReservaAgendada || FOciosas.size() >= FAlvo)
        return;
    FReservaAgendada = true;
    QTimer::singleShot(AtrasoReservaMs, this, [this] {
        FReservaAgendada = false;
        while (FOciosas.size() < FAlvo)
            FOciosas.append(novaPagina());
    });
}

int TMotorPlayer::paginasOciosas() const
{
    return int(FOciosas.size());
}

int TMotorPlayer::paginasProntas() const
{
    int n = 0;
    for (TPaginaPlayer *p : FOciosas)
        if (p->estado() == TPaginaPlayer::Estado::Pronta)
            ++n;
    return n;
}
