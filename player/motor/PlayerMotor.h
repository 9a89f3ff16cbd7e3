#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include "player/MotorPlayer.h"

class QWebEngineProfile;
class TPaginaPlayer;
class TManipuladorEsquemaPlayer;
class TBloqueioRedePlayer;

// The players' shared engine: one private, memory-only web profile with our scheme and the
// network block, and a pool of warmed pages that new players take and freed players give back.
// Each page is a renderer process, the largest part of what the engine costs, so a page is made
// ahead only for a player that will need one: none while the pages in use have movies left to
// take, one when the last of them is near its share. It is torn down just before the
// web engine itself, when the application object goes.
class TMotorPlayer : public QObject
{
    Q_OBJECT
public:
    static TMotorPlayer &instancia();

    // Keeps this many pages ready for players from now on, counting those in use that can still
    // take a movie.
    void aquecer(int quantas = 1);

    // A page for a new movie: a warmed one if there is one, else one that is still warming or
    // clearing the movie of the player that gave it back.
    TPaginaPlayer *tomarPagina();
    // A page a player no longer needs: kept for the next player, who gets it once it has answered
    // the call that clears it.
    void devolverPagina(TPaginaPlayer *pagina);
    // A page that is hung or busy beyond its time: it goes, and its renderer with it.
    void descartarPagina(TPaginaPlayer *pagina);
    ContagemMotor contagem() const;

    int paginasOciosas() const;
    int paginasProntas() const;
    // False once the engine can start no renderer process (its zygote is gone) and no page is left
    // whose process a new one could share: no movie can be shown until the program starts again.
    bool reiniciavel() const;
    QWebEngineProfile *perfil() const { return FPerfil; }

private:
    TMotorPlayer();
    ~TMotorPlayer() override;
    static void destruir();

    TPaginaPlayer *novaPagina();
    void esquecer(TPaginaPlayer *pagina);
    // A live page with a renderer, whose process a new page can share.
    TPaginaPlayer *paginaMae() const;
    // A little later unless jaAgora: see AtrasoReservaMs.
    void completarReserva(bool jaAgora = false);
    int paginasQueFaltam() const;

    QWebEngineProfile *FPerfil = nullptr;
    TManipuladorEsquemaPlayer *FManipulador = nullptr;
    TBloqueioRedePlayer *FBloqueio = nullptr;
    QList<TPaginaPlayer *> FOciosas;
    QList<QPointer<TPaginaPlayer>> FEmUso;
    int FAlvo = 0;
    bool FReservaAgendada = false;
    bool FSemProcessos = false; // a page's renderer could not be started: the zygote is gone
    qint64 FZigoto = 0;
};
