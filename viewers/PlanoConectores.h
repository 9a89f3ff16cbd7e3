#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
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

// One panel per change of programming code in the order read (a code equal to the previous one
// adds none, and an empty one met first adds none), then the instrument-panel adapter when it was read.
PlanoConectores PlanejarConectores(const DadosConectores &dados);

// The compiled-in picture of a location code, its name matched without regard to case; the
// picture of the empty code (no arrows) when the code has none of its own.
QString RecursoLocalizacao(const QString &codigo);

// The size a picture is shown at in an area: its own, or scaled down to fit keeping its shape.
QSize TamanhoNaArea(const QSize &imagem, const QSize &area);
