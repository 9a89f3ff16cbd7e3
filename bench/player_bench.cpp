// Time from setting a player's movie to its first frame drawn: the first player of a process
// (cold), the first one after the engine was warmed as the main window does, later players,
// and later movies in the same player. Run under X (xvfb-run -a ./player_bench).
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "player/PlayerAmbiente.h"
#include "player/TSwfPlayer.h"
#include "tools/swf/ConteudoSwf.h"

namespace
{
constexpr int Repeticoes = 10;
constexpr int OlharMs = 500;

// Milliseconds from setMovie to primeiroQuadro, or -1.
double medirFilme(TSwfPlayer &player, const QString &filme)
{
    QSignalSpy pronto(&player, &TSwfPlayer::primeiroQuadro);
    QSignalSpy falhou(&player, &TSwfPlayer::falhaCarregamento);
    QElapsedTimer t;
    t.start();
    player.setMovie(filme);
    player.SetVariable("vMontadora", "Fiat");
    // Waited in an event loop that the signal ends: a polling wait sleeps between its looks, and
    // each sleep holds up the messages of the engine's processes that the first frame needs.
    QEventLoop laco;
    QObject::connect(&player, &TSwfPlayer::primeiroQuadro, &laco, &QEventLoop::quit);
    QObject::connect(&player, &TSwfPlayer::falhaCarregamento, &laco, &QEventLoop::quit);
    QTimer::singleShot(30000, &laco, &QEventLoop::quit);
    laco.exec();
    const bool acabou = !pronto.isEmpty() || !falhou.isEmpty();
    const double ms = t.nsecsElapsed() / 1e6;
    return acabou && !pronto.isEmpty() ? ms : -1;
}

double medirNovoPlayer(const QString &filme)
{
    TSwfPlayer player;
    player.resize(640, 480);
    player.show();
    return medirFilme(player, filme);
}

QString resumo(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.empty() || v.front() < 0)
        return "failed";
    return QString::asprintf("median %.0f, min %.0f, max %.0f", v[v.size() / 2], v.front(), v.back());
}

QString prepararFilmes(QTemporaryDir &dir)
{
    const QString pasta = dir.path() + "/swf";
    QDir().mkpath(pasta);
    for (int i = 0; i < Repeticoes + 1; ++i) {
        QFile f(pasta + QStringLiteral("/d%1.swf").arg(i));
        if (f.open(QIODevice::WriteOnly))
            f.write(conteudo::swfDiagrama(QStringLiteral("Diagrama %1").arg(i), quint32(i)));
    }
    definirPastasPermitidas({pasta});
    return pasta;
}
} // namespace

int main(int argc, char **argv)
{
    prepararAmbientePlayer();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString pasta = prepararFilmes(dir);
    auto filme = [&](int i) { return pasta + QStringLiteral("/d%1.swf").arg(i); };

    // A child process stands for the program: a window shown, the engine warmed, the user's
    // first press a moment later.
    if (app.arguments().contains("--aquecido")) {
        QWidget janela;
        janela.resize(200, 100);
        janela.show();
        TSwfPlayer::aquecerMotor();
        QTest::qWait(2000);
        std::printf("%.1f\n", medirNovoPlayer(filme(0)));
        return 0;
    }

    std::printf("player_bench: time from Movie to the first frame drawn, in ms\n");
    const double frio = medirNovoPlayer(filme(0));
    std::printf("  cold: first player of the process, engine not started      %6.0f\n", frio);
    std::fflush(stdout);

    QProcess filho;
    filho.start(QCoreApplication::applicationFilePath(), {"--aquecido"});
    filho.waitForFinished(60000);
    const double aquecido = QString::fromUtf8(filho.readAllStandardOutput()).trimmed().toDouble();
    std::printf("  first player after aquecerMotor (2 s earlier)             %6.0f\n", aquecido);
    std::fflush(stdout);

    TSwfPlayer::aquecerMotor();
    std::vector<double> novos;
    for (int i = 0; i < Repeticoes; ++i) {
        QTest::qWait(600); // the pool refills between presses
        novos.push_back(medirNovoPlayer(filme(i + 1)));
    }
    std::printf("  warm: a new player each time, %d runs                      %s\n", Repeticoes,
                qPrintable(resumo(novos)));

    TSwfPlayer player;
    player.resize(640, 480);
    player.show();
    medirFilme(player, filme(0));
    std::vector<double> seguintes;
    for (int i = 0; i < Repeticoes; ++i)
        seguintes.push_back(medirFilme(player, filme(i + 1)));
    std::printf("  warm: the next movie in the same player, %d runs           %s\n", Repeticoes,
                qPrintable(resumo(seguintes)));
    // As the user pages: each movie looked at for a moment before the next, the time the player
    // has to build the next movie's engine instance ahead.
    std::vector<double> olhados;
    for (int i = 0; i < Repeticoes; ++i) {
        QTest::qWait(OlharMs);
        olhados.push_back(medirFilme(player, filme(i + 1)));
    }
    std::printf("  warm: the next movie, each shown %d ms first, %d runs     %s\n", OlharMs, Repeticoes,
                qPrintable(resumo(olhados)));
    return 0;
}
