#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/Consulta.h"

class TSistema;
class TvBdDiag;

// The test-mode description of a system, composed as runs of text without a screen. The text is
// fixed Portuguese whatever the interface language; every statement asks for language 1.
namespace TextoParam
{

// Colours as 0xRRGGBB.
constexpr uint32_t CorNavy = 0x000080;
constexpr uint32_t CorPreta = 0x000000;

// One write into the rich-text box: with pulaLinha the text starts on a new line.
struct TTrecho {
    QString texto;
    uint32_t cor = CorPreta;
    QString fonte;
    int tamanho = 12;
    bool negrito = false;
    bool pulaLinha = false;
};

SqlLigado SqlAjustes(int grupo);
SqlLigado SqlAtuadores(int grupo);
SqlLigado SqlVisualGraph(int grupo);
SqlLigado SqlParametros(int grupo);

// A limit of the current row: the integer text of a column declared integer, otherwise (or
// when that is no integer, as for a null) the value with two decimals in the locale's separator.
QString TextoLimite(const TConsulta &q, const QString &campo, const QLocale &local = QLocale());

// Hands every run to escrever as soon as it is composed, so a failing statement leaves the runs
// written so far.
void Compor(TvBdDiag &banco, const TSistema &sistema, const std::function<void(const TTrecho &)> &escrever,
            const QLocale &local = QLocale());
std::vector<TTrecho> LerTrechos(TvBdDiag &banco, const TSistema &sistema, const QLocale &local = QLocale());

} // namespace TextoParam
