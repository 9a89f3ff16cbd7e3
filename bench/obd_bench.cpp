// A whole reading through the adapter link (set-up, status, three code services, freeze frame, VIN;
// two modules on CAN) from the simulator answering each request after 50 ms, on a pseudo-terminal
// and on TCP: the total against the sum of the simulator's answer times (goal 1.1 or less).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "obd/SessaoObd.h"
#include "tools/obd-sim/ServidorSim.h"

namespace
{
// The result of one complete reading. ok stays false unless the reading arrives and passes the
// check in medir, so a failed session needs no marking of its own.
struct Volta {
    double totalMs = 0;
    qint64 somaMs = 0;
    int respostas = 0;
    bool ok = false;
};

// Drives one session by its signals: opening leads to reading, and a reading or a failure ends the
// local loop. The signals are connected before abrir is called, so none is missed. Servidor can be
// either server type, as only simulador() is used.
template <class Servidor> Volta medir(Servidor &servidor, const QString &endereco)
{
    TSessaoObd sessao;
    QEventLoop laco;
    Volta v;
    QObject::connect(&sessao, &TSessaoObd::abriu, [&] { sessao.ler(); });
    QObject::connect(&sessao, &TSessaoObd::leu, [&](const TLeituraObd &l) {
        // A reading that arrives incomplete counts as failed: both modules must have answered and
        // the VIN must be valid.
        v.ok = l.modulos.size() == 2 && l.vin.valido;
        laco.quit();
    });
    QObject::connect(&sessao, &TSessaoObd::falhou, [&](const TFalhaObd &f) {
        std::fprintf(stderr, "falhou: %s\n", f.mensagem.toUtf8().constData());
        laco.quit();
    });
    QElapsedTimer relogio;
    // Started before abrir, so the total includes opening the link and its set-up as well as the
    // reading.
    relogio.start();
    sessao.abrir(endereco);
    laco.exec();
    v.totalMs = relogio.nsecsElapsed() / 1e6;
    v.somaMs = servidor.simulador().somaLatenciasMs();
    v.respostas = servidor.simulador().respostas();
    return v;
}

// Takes the list by value because it sorts it. One failed round discards the timings of the whole
// link, so a median is never drawn from partial readings.
void relatar(const char *via, QList<Volta> voltas)
{
    std::sort(voltas.begin(), voltas.end(),
              [](const Volta &a, const Volta &b) { return a.totalMs < b.totalMs; });
    for (const Volta &v : voltas)
        if (!v.ok) {
            std::printf("%-4s FAILED\n", via);
            return;
        }
    // The whole round with the median total is taken, so its answers and simulator time belong to
    // the same reading. With 1000 ms of simulator time and a total of 1080 ms, the ratio is 1.080.
    const Volta &m = voltas[voltas.size() / 2];
    std::printf(
        "%-4s %2d answers, simulator %5lld ms, total median %7.1f ms (min %7.1f, max %7.1f), ratio %.3f\n",
        via, m.respostas, static_cast<long long>(m.somaMs), m.totalMs, voltas.first().totalMs,
        voltas.last().totalMs, m.totalMs / double(m.somaMs));
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Five rounds by default; zero, a negative number or text that is no number gives one, which
    // keeps the lists that relatar indexes from being empty.
    const int voltas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const TCenarioSim cenario = lerCenario({"latencia 50"}, cenarioPadrao());
    QList<Volta> pty, tcp;
    for (int i = 0; i < voltas; ++i) {
        // Each round has its own server, so the simulator's sums read in medir cover that round
        // alone.
        TServidorPty servidor(cenario);
        if (!servidor.iniciar(nullptr))
            return 1;
        pty.append(medir(servidor, servidor.dispositivo()));
    }
    for (int i = 0; i < voltas; ++i) {
        TServidorTcp servidor(cenario);
        if (!servidor.iniciar(nullptr))
            return 1;
        tcp.append(medir(servidor, servidor.endereco()));
    }
    relatar("pty", pty);
    relatar("tcp", tcp);
    return 0;
}
