#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the simulated adapter and vehicle hold and how they misbehave. Written as lines of text
// (README.md beside this file), from a file or the command line.

struct TModuloSim {
    QString nome;
    QStringList armazenados, pendentes, permanentes;
    std::optional<bool> luz;     // the warning lamp; by default lit when codes are stored
    std::optional<int> contagem; // the count in 01 01; by default that of the stored codes
    bool diesel = false;
    bool semPermanentes = false; // refuses service 0A ("7F 0A 11")
    bool semQuadro = false;      // refuses service 02
    QString quadroCodigo;        // the code that stored the freeze frame
    int rpm = 850, velocidade = 0, temperatura = 90, carga = 25, combustivel = 2;
    QByteArray vin; // empty: does not answer 09 02
};

// A request answered otherwise, a number of times (or always).
struct TRespostaSim {
    QByteArray pedido; // as the adapter reads it: "03", "ATE0", "0100"
    int vezes = -1;    // -1: always
    // Lines of text ('|' between lines), or one of the special kinds:
    // SEM-PROMPT the usual answer without its prompt; SILENCIO nothing at all; ESPERA nothing
    // until interrupted; INUNDACAO data without end until interrupted; INCOMPLETA the usual answer
    // without its last line; REPETIDA with its last line twice; ATRASO MS the usual answer, MS
    // longer on the wire.
    QByteArray texto;
};

struct TCenarioSim {
    QString protocolo = QStringLiteral("6");
    QByteArray versao = "ELM327 v1.5";
    QByteArray tensao = "12.6";
    int latencia = 0;        // ms before each answer
    int pedaco = 0;          // bytes a piece; 0 sends each answer whole
    int intervaloPedaco = 0; // ms between pieces
    int atraso = 0;          // ms every byte sent spends on the wire; the adapter is free meanwhile
    int vazaoInundacao = 0;  // bytes a second of a flood, as a serial line carries them; 0: no limit
    bool ignicaoDesligada = false;
    bool buscaFalha = false; // the automatic search fails; the protocol set by hand answers
    bool limpezaRecusada = false;
    bool cabecalhosIgnorados = false; // a clone that says OK to ATH1 and shows none
    QStringList ausentes;             // commands this clone lacks: answered "?"
    QList<TModuloSim> modulos;
    QList<TRespostaSim> respostas;
};

// The scenario of the lines; throws std::invalid_argument naming the line at fault.
// inicial: the scenario the lines change.
TCenarioSim lerCenario(const QStringList &linhas, const TCenarioSim &inicial = TCenarioSim{});
// The engine holding P0342 (and its freeze frame), the transmission P0700, and a VIN.
TCenarioSim cenarioPadrao();
// The lines of the default scenario, as README.md shows them.
QStringList linhasCenarioPadrao();
