#pragma once

#include <QSet>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/DadosConectores.h"

// The panels of the connectors window, planned from what was read without building any.

inline constexpr int LarguraLocalizacao = 340;
inline constexpr int LarguraAdaptador = 450;
inline constexpr int AlturaPainelConector = 462;
inline constexpr int EspacoPaineis = 10;

struct PainelAdaptador {
    QString nome; // "adp" + code; unique in the window
    int cAdaptador = 0;
    QString progMultiplex;
    uint16_t codigoModeloDiag = 0;
    QString arquivoImagem; // name inside the adapters folder: the trimmed stored name, or obd.png
    int esquerda = 0;
};

struct PlanoConectores {
    QString codigoLocalizacao; // names the location picture
    bool dependeCarroceria = false;
    std::vector<PainelAdaptador> adaptadores; // left to right
    int largura = 0;                          // of the whole row of panels
};

// The panels planned one by one as the rows are read, so that each can be built at once.
class TPlanejadorConectores
{
public:
    explicit TPlanejadorConectores(int codigoModeloDiag) : FCodigoModeloDiag(codigoModeloDiag) {}
    // The panel of an adapter as read: for a programming row none when its code equals the
    // previous one (an empty code met first included); the instrument-panel adapter always.
    std::optional<PainelAdaptador> Planejar(const AdaptadorLido &a, bool painel);
    // Of the whole row of panels planned so far.
    int Largura() const { return FEsquerda - EspacoPaineis; }

private:
    PainelAdaptador proximo(const AdaptadorLido &a, int codigoModeloDiag);

    int FCodigoModeloDiag;
    int FEsquerda = LarguraLocalizacao + EspacoPaineis;
    QSet<QString> FNomes;
    QString FAnterior;
};

// One panel per change of programming code in the order read (a code equal to the previous one
// adds none, and an empty one met first adds none), then the instrument-panel adapter when it was read.
PlanoConectores PlanejarConectores(const DadosConectores &dados);

// The compiled-in picture of a location code, its name matched without regard to case; empty when
// the code has no picture of its own.
QString RecursoLocalizacao(const QString &codigo);
// The name of a location code's picture, as the content names it: "LOC_GEN_" + code.
QString NomeRecursoLocalizacao(const QString &codigo);

// The size a picture is shown at in an area: its own, or scaled down to fit keeping its shape.
QSize TamanhoNaArea(const QSize &imagem, const QSize &area);
