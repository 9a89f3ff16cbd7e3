#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtPlugin>

class QWidget;

// The one interface between the player and the engine that runs the movies. The engine lives in
// a plugin loaded at run time, so nothing of the web engine reaches the programs that embed the
// player. Only plain types cross it.

using VariaveisFilme = QList<QPair<QString, QString>>;

// Qt key, modifiers and text that make the engine see a Windows virtual-key code.
struct TeclaPlayer {
    int tecla = 0;
    Qt::KeyboardModifiers modificadores;
    QString texto;
};

// A movie handed to the engine. The token comes back with every event of this movie, so a late
// event of an earlier one is never taken for it.
struct FilmeMotor {
    int token = 0;
    QString arquivo; // absolute path, already checked
    // The file's bytes as the player read them when checking it, if the file is small: the page
    // then reads the movie from memory instead of asking the program for it, which waits behind
    // whatever the program's own thread is doing (the window of the player being drawn).
    QByteArray dados;
    VariaveisFilme variaveis;
    bool esquemaEletrico = false; // context menu off, full screen allowed
    bool pausado = false;         // the player is hidden: the movie is read, and runs once shown
    double escala = 1.0;
};

// What a session tells its player.
class IOuvinteMotor
{
public:
    enum class Evento {
        Pronta,  // the session can take a movie now
        Quadro,  // the movie's first frame was drawn
        Trace,   // dado: one trace() message
        Falha,   // the engine refused the movie; dado: why (FalhaPorTempo: no first frame in time)
        Perdida, // the session's renderer is gone; release the session
        // As Perdida, and the engine can start no renderer any more (its zygote is gone, and
        // with it every page it had): no movie shows until the program starts again.
        Esgotado,
    };
    virtual void eventoMotor(int token, Evento evento, const QString &dado) = 0;
    static inline const QString FalhaPorTempo = QStringLiteral("time-out");

protected:
    virtual ~IOuvinteMotor() = default;
};

// One player's share of the engine: the widget it shows, and the movie in it.
class ISessaoMotor
{
public:
    virtual QWidget *visao() = 0;
    virtual bool pronta() const = 0;
    virtual void carregar(const FilmeMotor &filme) = 0;
    virtual void limpar() = 0;
    virtual void aplicarZoom(double escala) = 0;
    // The player's window was hidden or shown again: the movie waits while hidden, but the page
    // stays ready, so that the next movie starts at once when the window comes back.
    virtual void pausar(bool pausado) = 0;
    // Delivered in order once the movie holds the focus; a new movie drops those not yet sent.
    virtual void enviarTeclas(const QList<TeclaPlayer> &teclas) = 0;
    virtual qint64 pidRenderizador() const = 0;
    // Gives the view and the page back at once; the session goes away afterwards, so it may be
    // called from inside an event it sent.
    virtual void liberar() = 0;

protected:
    virtual ~ISessaoMotor() = default;
};

// What the engine asks of the program, each time it needs it.
class IAmbienteMotor
{
public:
    virtual QString pastaMotor() const = 0;           // the engine's own files
    virtual QStringList pastasPermitidas() const = 0; // where movies may be read from
    // The program's one error handler: an error that stops at the engine's own boundary (where
    // Qt calls the engine's code) is shown as any other is.
    virtual void mostrarErro(const QString &mensagem) const = 0;

protected:
    virtual ~IAmbienteMotor() = default;
};

// What the engine holds at the moment, for diagnostics and tests: a cycle of opening and closing
// players must bring these back to where they were.
struct ContagemMotor {
    int sessoes = 0;        // players' shares alive
    int paginas = 0;        // pages alive, in use, idle or being cleaned
    int instancias = 0;     // engine instances the pages held at their last answer
    int renderizadores = 0; // distinct renderer processes behind the pages
};

// How long a page may take: to answer a call (past it the page counts as hung and a fresh one
// takes its place), and from a movie handed over to its first frame (past it the movie failed).
struct PrazosMotor {
    int respostaMs = 3000;
    int cargaMs = 20000;
};

class IMotorPlayer
{
public:
    virtual ~IMotorPlayer() = default;
    // Once, before anything else; false with the reason when the engine cannot run.
    virtual bool iniciar(IAmbienteMotor *ambiente, QString &erro) = 0;
    // Keeps this many idle, warmed pages ready from now on.
    virtual void aquecer(int paginas) = 0;
    virtual int paginasProntas() const = 0;
    virtual ISessaoMotor *novaSessao(QWidget *pai, IOuvinteMotor *ouvinte) = 0;
    virtual ContagemMotor contagem() const = 0;
    virtual void definirPrazos(const PrazosMotor &prazos) = 0;
};

#define KIRO_IID_MOTOR_PLAYER "kiro.MotorPlayer/4"
Q_DECLARE_INTERFACE(IMotorPlayer, KIRO_IID_MOTOR_PLAYER)
