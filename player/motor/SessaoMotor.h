#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include "player/MotorPlayer.h"

class QWebEngineView;
class TPaginaPlayer;

// A player's view with a page from the pool, and the movie in it.
class TSessaoMotor : public QObject, public ISessaoMotor
{
    Q_OBJECT
public:
    TSessaoMotor(QWidget *pai, IOuvinteMotor *ouvinte);

    QWidget *visao() override;
    bool pronta() const override;
    void carregar(const FilmeMotor &filme) override;
    void limpar() override;
    void aplicarZoom(double escala) override;
    void pausar(bool pausado) override;
    void enviarTeclas(const QList<TeclaPlayer> &teclas) override;
    qint64 pidRenderizador() const override;
    void liberar() override;
    static int vivas();

private:
    ~TSessaoMotor() override;
    void ligarPagina(TPaginaPlayer *p);
    // Gives up a page that does not answer for a fresh one; the movie goes there when resend.
    void trocarPagina(bool reenviar);
    void enviarAPagina();
    void soltarFoco();
    void focarEEnviarTeclas(int tentativa);

    IOuvinteMotor *FOuvinte;
    QPointer<TPaginaPlayer> FPagina;
    QPointer<QWebEngineView> FVisao;
    FilmeMotor FFilme;
    bool FReenviar = false;
    bool FComFilme = false; // the page was handed the movie
    int FTrocasSemFilme = 0;
    int FToken = 0;
    bool FEsquema = false;
    bool FFocando = false;
    bool FLiberada = false;
    QList<TeclaPlayer> FTeclas;
};
