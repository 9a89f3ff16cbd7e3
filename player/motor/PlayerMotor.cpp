#include "player/motor/PlayerMotor.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QWebEngineProfile>
#include <signal.h>

#include "player/PlayerRecursos.h"
#include "player/motor/PlayerEsquema.h"
#include "player/motor/PlayerPagina.h"
#include "support/Protegido.h"

namespace
{
TMotorPlayer *gMotor = nullptr;
// Refill the reserve a little later, so a page warming does not compete with the movie that
// has just been started.
constexpr int AtrasoReservaMs = 400;
// A page clears in a few milliseconds; one still silent this long after a player took it is
// inside a script, and the player moves on to a fresh page.
constexpr int EsperaLimpezaMs = 1000;

// The engine's zygote, which starts every renderer: the parent of one.
qint64 zigotoDe(qint64 renderizador)
{
    QFile estado(QStringLiteral("/proc/%1/stat").arg(renderizador));
    if (renderizador <= 0 || !estado.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray linha = estado.readAll();
    const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    return campos.size() > 1 ? campos[1].toLongLong() : 0;
}

bool zigotoVivo(qint64 zigoto)
{
    QFile linha(QStringLiteral("/proc/%1/cmdline").arg(zigoto));
    return zigoto <= 0 || (linha.open(QIODevice::ReadOnly) && linha.readAll().contains("--type=zygote"));
}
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
    // Once the engine can start no renderer, new pages share the process of one still running.
    auto *p = new TPaginaPlayer(FPerfil, this, FSemProcessos ? paginaMae() : nullptr);
    connect(p, &TPaginaPlayer::pronta, this, Protegido([this, p] {
                if (!FZigoto)
                    FZigoto = zigotoDe(p->renderProcessPid());
            }));
    connect(p, &TPaginaPlayer::morta, this, Protegido([this, p] {
                if (p->semProcesso() && !FSemProcessos && !zigotoVivo(FZigoto)) {
                    FSemProcessos = true;
                    qCWarning(lcPlayer)
                        << "the engine can start no more renderers; new pages share a running one";
                }
                esquecer(p);
            }));
    // Its player moves to a fresh page soon: that page warms from now, beside a movie that has
    // started already.
    connect(p, &TPaginaPlayer::acabandoFilmes, this, Protegido([this] { completarReserva(true); }));
    return p;
}

void TMotorPlayer::esquecer(TPaginaPlayer *pagina)
{
    if (FOciosas.removeOne(pagina)) {
        descartarPagina(pagina);
        completarReserva();
    }
}

TPaginaPlayer *TMotorPlayer::paginaMae() const
{
    const auto paginas = findChildren<TPaginaPlayer *>(Qt::FindDirectChildrenOnly);
    for (TPaginaPlayer *p : paginas)
        if (p->viva() && !p->esperandoMae() && p->renderizadorVivo() && p->renderProcessPid() > 0)
            return p;
    return nullptr;
}

bool TMotorPlayer::reiniciavel() const
{
    return !FSemProcessos || paginaMae();
}

int TMotorPlayer::paginasQueFaltam() const
{
    // Pages that could only die at once are not made ahead.
    if (!reiniciavel())
        return 0;
    int servem = int(FOciosas.size());
    for (const QPointer<TPaginaPlayer> &p : FEmUso)
        if (p && p->viva() && !p->acabando())
            ++servem;
    return FAlvo - servem;
}

void TMotorPlayer::descartarPagina(TPaginaPlayer *pagina)
{
    if (!pagina)
        return;
    FOciosas.removeOne(pagina);
    FEmUso.removeAll(pagina);
    disconnect(pagina, nullptr, this, nullptr);
    // A stopped renderer would outlive its page: the web engine only asks it to end. It is ended
    // here unless another page still draws through it, or is about to.
    const qint64 pid = pagina->renderProcessPid();
    bool compartilhado = pagina->abrindoFilhas();
    const auto paginas = findChildren<TPaginaPlayer *>(Qt::FindDirectChildrenOnly);
    for (TPaginaPlayer *p : paginas)
        compartilhado = compartilhado || (p != pagina && p->renderProcessPid() == pid);
    if (pid > 0 && !compartilhado && pagina->renderizadorVivo())
        ::kill(pid_t(pid), SIGKILL);
    pagina->encerrar();
}

void TMotorPlayer::aquecer(int quantas)
{
    FAlvo = qMax(FAlvo, quantas);
    for (int n = paginasQueFaltam(); n > 0; --n)
        FOciosas.append(novaPagina());
}

TPaginaPlayer *TMotorPlayer::tomarPagina()
{
    // The page given back last first: it has run a movie most recently. Then one still warming,
    // then one still clearing: a player freed and a new one made in the same handler (one viewer
    // closed for the next) is the common case, and a page whose clearing does not come back soon
    // (a movie stuck in a script) dies and the player moves on to a fresh one.
    TPaginaPlayer *escolhida = nullptr;
    for (const auto estado :
         {TPaginaPlayer::Estado::Pronta, TPaginaPlayer::Estado::Carregando, TPaginaPlayer::Estado::Limpando})
        for (auto it = FOciosas.crbegin(); it != FOciosas.crend() && !escolhida; ++it)
            if ((*it)->estado() == estado && !(*it)->esperandoMae())
                escolhida = *it;
    if (escolhida) {
        FOciosas.removeOne(escolhida);
        escolhida->apressarLimpeza(EsperaLimpezaMs);
    } else {
        escolhida = novaPagina();
    }
    FEmUso.removeAll(nullptr);
    FEmUso.append(escolhida);
    completarReserva();
    return escolhida;
}

void TMotorPlayer::devolverPagina(TPaginaPlayer *pagina)
{
    if (!pagina)
        return;
    FEmUso.removeAll(pagina);
    // Only as many idle pages as were asked for: a page that ran movies has grown its engine's
    // memory, which the engine never gives back, so it goes when a fresh one waits already.
    // A page given back before the fresh one was made would otherwise be handed out movie after
    // movie, so one that has run its share goes too.
    if (!pagina->viva() || pagina->gasta() || FOciosas.size() >= qMax(FAlvo, 1)) {
        descartarPagina(pagina);
        completarReserva();
        return;
    }
    pagina->limparFilme();
    FOciosas.append(pagina);
}

void TMotorPlayer::completarReserva(bool jaAgora)
{
    if (FReservaAgendada || paginasQueFaltam() <= 0)
        return;
    FReservaAgendada = true;
    QTimer::singleShot(jaAgora ? 0 : AtrasoReservaMs, this, Protegido([this] {
                           FReservaAgendada = false;
                           for (int n = paginasQueFaltam(); n > 0; --n)
                               FOciosas.append(novaPagina());
                       }));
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

ContagemMotor TMotorPlayer::contagem() const
{
    ContagemMotor c;
    QSet<qint64> pids;
    const auto paginas = findChildren<TPaginaPlayer *>(Qt::FindDirectChildrenOnly);
    for (TPaginaPlayer *p : paginas) {
        ++c.paginas;
        c.instancias += p->instancias();
        if (p->renderProcessPid() > 0)
            pids.insert(p->renderProcessPid());
    }
    c.renderizadores = int(pids.size());
    return c;
}
