#pragma once

#include <QString>
#include <QStringList>

#include "obd/FalhasObd.h"
#include "viewers/LeituraVeiculo.h"

class TsiLang;

// What the screens tell the mechanic when the link fails, and before a clear: composed without a
// screen, in the interface language, as the program's message dialog shows it (lines cut at "¤").
namespace ConselhosLeitura
{

// What a "Sim" to the failure's question does.
enum class TSeSim {
    LerDeNovo,           // open the adapter and read again
    PercorrerProtocolos, // read again, trying each protocol in turn
    EscolherAdaptador,   // choose the adapter, then read
};

struct TConselho {
    QString texto; // the failure's message, what to do, and the question
    TSeSim seSim = TSeSim::LerDeNovo;
};

// A failure of a clear never offers to clear again: its question is to read the vehicle again.
TConselho ConselhoFalha(const TFalhaObd &falha, TOperacaoLeitura operacao, const TsiLang &tradutor);

// What clearing erases and keeps, and how to do it; asked before the clear.
QString TextoConfirmacaoLimpeza(const TsiLang &tradutor);
// A clear cancelled once asked of the vehicle may have happened: said, with a new reading offered.
QString TextoLimpezaInterrompida(const TsiLang &tradutor);

// The message dialog breaks lines only where the text says: words laid into lines of at most
// largura characters (a longer word alone on its line), joined with "¤"; "¤" already there stays.
QString QuebrarLinhas(const QString &texto, int largura);
inline constexpr int LarguraLinhas = 44;

} // namespace ConselhosLeitura
