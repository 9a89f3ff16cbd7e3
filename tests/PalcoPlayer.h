#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "player/TSwfPlayer.h"
#include "tests/TestSupport.h" // esperar

// What the tests of the real player share: one content folder for the whole run with the
// engine warmed once, and a shown player with what it reported.

// Register it in each test program: AddGlobalTestEnvironment(new AmbientePlayer).
class AmbientePlayer : public ::testing::Environment
{
public:
    void SetUp() override;
    void TearDown() override;
    static QString pastaConteudo();
    static QString pastaFora();

private:
    static inline std::unique_ptr<QTemporaryDir> FDir;
};

QString gravar(const QString &pasta, const QString &nome, const QByteArray &dados);
QString gravarConteudo(const QString &nome, const QByteArray &dados);
// A red square of 100 x 100 in the middle of a white 400 x 300 stage, tracing "square".
QByteArray swfQuadrado();
// Its first frame's script traces "busy start", keeps the engine busy for ms milliseconds and
// traces "busy done".
QByteArray swfOcupado(int ms);
// A diagram of the demo content, written into the content folder.
QString diagrama(const QString &titulo);
int pixelsVermelhos(const QImage &imagem);
bool todaBranca(const QImage &imagem);

class Palco
{
public:
    explicit Palco(TSwfPlayer::Variante v = TSwfPlayer::Variante::Padrao, QSize tamanho = {400, 300});
    void carregar(const QString &caminho, const QList<QPair<QString, QString>> &variaveis = {});
    bool esperarQuadro();
    bool esperarFalha();
    bool esperarTrace(const QString &linha);
    // What the player shows once it has stayed the same for a tenth of a second (the screen
    // follows the engine a frame or two behind).
    QImage imagemEstavel();

    TSwfPlayer player;
    QStringList traces;
    QStringList avisos; // what the player's face said
    int quadros = 0;
    int falhas = 0;
};
