#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include "data/Registros.h"

struct TVeiculo;
class TsiLang;

// What the detail window shows for one fault or check, worked out without a screen from the
// record alone.
struct ComposicaoDetalhe {
    bool esquemaVisivel = false;
    QString movie; // full path given to the player; only when esquemaVisivel
    QString texto;
    bool sinais = false, videos = false;
    // A fault has neither signals nor a video: its detail shows no such buttons at all, so that the
    // option bar's "Sinais" is the only one on the screen.
    bool botoesMidia = false;
};

// pastaAplicacao: the installation folder the records' content folders are relative to.
ComposicaoDetalhe ComporFalha(const TFalha &falha, const QString &pastaAplicacao);
ComposicaoDetalhe ComporVerificacao(const TVerificacao &verificacao, const QString &pastaAplicacao);

// The seven variables every diagram takes, in the order they are passed.
QVector<QPair<QString, QString>> VariaveisDiagrama(const TVeiculo &veiculo, const TsiLang &tradutor);

// The video of a check, as the videos window is given it.
QString CaminhoVideoVerificacao(const TVerificacao &verificacao, const QString &pastaAplicacao);
