#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

class QLabel;

#include "player/MotorPlayer.h"

// Windows virtual-key codes, as the content and the viewers name its keys.
namespace TeclaVirtual
{
inline constexpr int Numerico0 = 0x60; // the keypad digits run on to Numerico0 + 9
inline constexpr int Numerico1 = 0x61;
inline constexpr int Numerico2 = 0x62;
inline constexpr int NumericoMais = 0x6B;
inline constexpr int NumericoMenos = 0x6D;
} // namespace TeclaVirtual

// The key that makes the engine see a Windows virtual-key code; false for a code the player
// does not forward.
bool teclaDoCodigoVirtual(int codigoVirtual, TeclaPlayer &tecla);

// The SWF player every viewer embeds. A movie set on it loads on the next turn of the event loop
// (so variables set right after reach it) and starts at once. Until the movie's first frame is
// drawn the player shows a blank face, never what it showed before; a file that is missing,
// refused or damaged, or that the engine cannot run, is marked on that face ("Arquivo não
// encontrado: ...", "Filme danificado: ...", "O filme não abriu a tempo: ...") without an error
// box, and written once to the content log. An engine process lost under a movie is said on the
// face and the movie is opened again on a fresh one. The engine behind it is a plugin; without it
// the user is told once and every movie fails.
class TSwfPlayer : public QWidget, private IOuvinteMotor
{
    Q_OBJECT
public:
    enum class Variante { Padrao, EsquemaEletrico };

    explicit TSwfPlayer(QWidget *parent = nullptr, Variante v = Variante::Padrao);
    ~TSwfPlayer() override;

    void setMovie(const QString &caminhoCompleto);
    QString Movie() const { return FMovie; }
    void SetVariable(const QString &nome, const QString &valor);
    // Relative: the new view covers fator percent of the current one (80 enlarges, 180 reduces).
    void Zoom(int fator);
    // Posts a key-down (and its key-up) with a Windows virtual-key code to the movie; keys reach
    // it in the order posted, once the movie runs.
    void PostarTecla(int codigoVirtual);

    Variante variante() const { return FVariante; }
    bool exibindoFilme() const { return FEstado == Estado::Rodando; }
    // What the player's face says in place of the movie; empty while the movie shows, loads or
    // none is set.
    QString aviso() const { return FAviso; }
    double escalaZoom() const { return FEscala; }
    qint64 pidRenderizador() const;
    // What the player shows now, as drawn on screen.
    QImage capturarImagem();

    // Starts the engine ahead of the first movie and keeps a warmed page ready.
    static void aquecerMotor();
    // With the engine off, players keep what they are told (movie, variables, zoom, keys) and
    // show nothing: viewer tests without a display use it.
    static void desligarMotor(bool desligado);
    static int vivos();

    // What the player was told since the last movie was set.
    const VariaveisFilme &variaveis() const { return FVariaveis; }
    const QList<int> &teclasPostadas() const { return FTeclasPostadas; }

signals:
    void traceRecebido(const QString &linha);
    void primeiroQuadro();
    void falhaCarregamento(const QString &caminho);
    // The face now says texto in place of the movie.
    void avisoMostrado(const QString &texto);

protected:
    void hideEvent(QHideEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    enum class Estado { Vazio, Carregando, Rodando };

    void iniciarCarregamento();
    bool garantirSessao();
    void enviarFilme();
    void esvaziar();
    void perderSessao();
    void eventoMotor(int token, Evento evento, const QString &dado) override;
    void despacharTeclas();
    // The face over the engine's view: blank (texto empty) or saying texto.
    void cobrir(const QString &texto = {});
    void descobrir();
    QString nomeFilme() const;
    void recarregar();

    Variante FVariante;
    QString FMovie;
    QString FArquivo;  // the file the movie resolved to
    QByteArray FDados; // its bytes, until they go with the movie
    VariaveisFilme FVariaveis;
    double FEscala = 1.0;
    Estado FEstado = Estado::Vazio;
    int FToken = 0;
    bool FAgendado = false;
    bool FEnviado = false;
    QList<int> FTeclas;
    QList<int> FTeclasPostadas;
    ISessaoMotor *FSessao = nullptr;
    QLabel *FFace = nullptr;
    QString FAviso;
    int FRecargas = 0; // times the movie was opened again after its engine process was lost
};
