#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include "data/Registros.h"

class TSelecao;
class TsiLang;

// What the detail window shows for one fault or check, worked out without a screen.
struct ComposicaoDetalhe {
    bool esquemaVisivel = false;
    QString movie; // full path given to the player; only when esquemaVisivel
    QString texto;
    bool sinais = false, videos = false;
};

// pastaAplicacao: the installation folder the media paths start from.
ComposicaoDetalhe ComporFalha(const TFalha &falha, const TSelecao &selecao, const QString &pastaAplicacao);
ComposicaoDetalhe ComporVerificacao(const TVerificacao &verificacao, const TSelecao &selecao,
                                    const QString &pastaAplicacao);

// The seven variables every diagram takes, in the order they are passed.
QVector<QPair<QString, QString>> VariaveisDiagrama(const TSelecao &selecao, const TsiLang &tradutor);

// The video of a check, as the videos window is given it.
QString CaminhoVideoVerificacao(const TVerificacao &verificacao, const TSelecao &selecao,
                                const QString &pastaAplicacao);
