/*
 * Gives the player tests a content folder, small movies built in memory and a stage that records
 * what a player reports. The environment's folder must exist before gravarConteudo or diagrama
 * runs, since both write under it. On a Palco, carregar clears the records and sets the movie; the
 * waits then run the event loop while the connected signals fill the counters and lists that their
 * conditions read.
 */
#include "tests/PalcoPlayer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "player/ModuloPlayer.h"
#include "player/PlayerAmbiente.h"
#include "support/Globais.h"
#include "tools/swf/ConteudoSwf.h"
#include "tools/swf/SwfActions.h"
#include "tools/swf/SwfWriter.h"

void AmbientePlayer::SetUp()
{
    FDir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(FDir->isValid());
    QDir(FDir->path()).mkpath("swf");
    QDir(FDir->path()).mkpath("fora");
    definirPastaInstalacao(KIRO_INSTALL_TREE);
    // The folder "fora" exists too but is not on this list, so a test can place a real file where
    // the player has no permission to read.
    definirPastasPermitidas({pastaConteudo()});
    TSwfPlayer::aquecerMotor();
    ASSERT_TRUE(esperar([] { return paginasProntasPlayer() > 0; }, 30000))
        << "the engine did not warm up: " << erroModuloPlayer().toStdString();
}

void AmbientePlayer::TearDown()
{
    FDir.reset();
}

QString AmbientePlayer::pastaConteudo()
{
    return FDir->path() + "/swf";
}

QString AmbientePlayer::pastaFora()
{
    return FDir->path() + "/fora";
}

QString gravar(const QString &pasta, const QString &nome, const QByteArray &dados)
{
    return gravarArquivo(pasta + '/' + nome, dados);
}

QString gravarConteudo(const QString &nome, const QByteArray &dados)
{
    return gravar(AmbientePlayer::pastaConteudo(), nome, dados);
}

QByteArray swfQuadrado()
{
    swf::Movie filme(400, 300, 12, swf::rgb(0xFFFFFF));
    swf::Shape forma;
    const int vermelho = forma.addFill(swf::rgb(0xFF0000));
    // Centred on the stage: 150 + 100 + 150 = 400 across and 100 + 100 + 100 = 300 down.
    forma.rectangle(150, 100, 100, 100, vermelho, 0);
    swf::PlaceObject p;
    p.characterId = filme.defineShape(forma);
    filme.root().place(p);
    filme.root().doAction(swf::Actions().push(QStringLiteral("square")).trace());
    filme.root().showFrame();
    return filme.bytes();
}

namespace
{
// Pushes the wall clock in milliseconds: new Date().getTime(). (The movie's own timer does not
// move inside a script here.)
swf::Actions &agora(swf::Actions &a)
{
    // NewObject takes the name and the second 0, its argument count. The first 0 stays underneath
    // until callMethod takes it as the argument count of getTime.
    return a.push({0, 0, QStringLiteral("Date")})
        .action(swf::op::NewObject)
        .push(QStringLiteral("getTime"))
        .callMethod();
}
} // namespace

QByteArray swfOcupado(int ms)
{
    swf::Movie filme(100, 100, 12, swf::rgb(0xFFFFFF));
    swf::Actions a;
    a.push(QStringLiteral("busy start")).trace();
    // The name is pushed before the value because SetVariable pops the value first; the result is
    // fim = now + ms.
    a.push(QStringLiteral("fim"));
    agora(a).push(ms).add2().action(swf::op::SetVariable);
    a.label("laco");
    // Jumps back while now < fim, so the script does not leave this frame until the time is up.
    agora(a).getVariable("fim").action(swf::op::Less2).ifTrue("laco");
    a.push(QStringLiteral("busy done")).trace();
    filme.root().doAction(a);
    filme.root().showFrame();
    return filme.bytes();
}

QString diagrama(const QString &titulo)
{
    return gravarConteudo(titulo + ".swf", conteudo::swfDiagrama(titulo));
}

int pixelsVermelhos(const QImage &imagem)
{
    int n = 0;
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            // Adds 1 for a nearly pure red: (230, 50, 50) counts, a half-blended (255, 128, 128)
            // does not.
            n += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
        }
    return n;
}

bool todaBranca(const QImage &imagem)
{
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

Palco::Palco(TSwfPlayer::Variante v, QSize tamanho) : player(nullptr, v)
{
    QObject::connect(&player, &TSwfPlayer::traceRecebido, [this](const QString &l) { traces << l; });
    QObject::connect(&player, &TSwfPlayer::primeiroQuadro, [this] { ++quadros; });
    QObject::connect(&player, &TSwfPlayer::falhaCarregamento, [this] { ++falhas; });
    QObject::connect(&player, &TSwfPlayer::avisoMostrado, [this](const QString &a) { avisos << a; });
    player.resize(tamanho);
    player.show();
}

void Palco::carregar(const QString &caminho, const QList<QPair<QString, QString>> &variaveis)
{
    // Cleared before setMovie, so that whatever is reported during that call is kept.
    traces.clear();
    avisos.clear();
    quadros = falhas = 0;
    player.setMovie(caminho);
    for (const auto &[n, v] : variaveis)
        player.SetVariable(n, v);
}

bool Palco::esperarQuadro()
{
    // Either outcome ends the wait, so a failed load gives false at once instead of using up the
    // whole time-out.
    return esperar([this] { return quadros > 0 || falhas > 0; }) && quadros > 0;
}

bool Palco::esperarFalha()
{
    return esperar([this] { return falhas > 0 || quadros > 0; }) && falhas > 0;
}

bool Palco::esperarTrace(const QString &linha)
{
    return esperar([&] { return traces.contains(linha); });
}

QImage Palco::imagemEstavel()
{
    QImage anterior = player.capturarImagem(), atual;
    QElapsedTimer desde;
    desde.start();
    // Each change of picture restarts the clock: with the last change seen at 60 ms, the wait ends
    // at about 160 ms. A picture that never settles is given up after 3000 ms and its last capture
    // returned.
    esperar(
        [&] {
            atual = player.capturarImagem();
            if (atual != anterior) {
                anterior = atual;
                desde.restart();
            }
            return desde.elapsed() >= 100;
        },
        3000);
    return atual;
}
