#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "data/Registros.h"
#include "viewers/LeituraVeiculo.h"

class TsiLang;

// What the reading's screen and its printed page say, composed without a screen in the interface
// language. The link's own texts (module and monitor names, the fuel system, its messages) are
// Portuguese; those the tables know are translated, the others are shown as they came.
namespace TextosLeitura
{

// The content a reading's codes were joined to: with a system chosen, each code's fault of that
// system's fault list; with none, how many vehicles have each code.
struct TConteudo {
    bool comSistema = false;
    QHash<QString, TFalha> falhas;
    QHash<QString, int> veiculos;
};

// One row of the codes' grid. A code row names its code; the freeze frame's row follows the stored
// code that stored it and names that code too; the one row of a reading without codes names none.
struct TLinha {
    enum class Tipo { Codigo, Quadro, Nenhum };
    Tipo tipo = Tipo::Codigo;
    QString codigo;
    QStringList celulas; // code, kind, module, description; one text for the other rows
};

struct TTextos {
    bool luzAcesa = false;
    QString luz, modulos, vin, quando, adaptador;
    std::vector<TLinha> linhas;
    QStringList prontidao; // a heading per module, then one line per monitor
    QStringList avisos;
};

// Every code once, in the order of the rows.
QStringList Codigos(const TLeituraObd &leitura);

TTextos Compor(const TLeituraGuardada &guardada, const TConteudo &conteudo, const TsiLang &tradutor);

// A text of the link in the interface language: the tables' text when they know it, else as it
// came. A module named after its address ("Módulo 7EA") keeps the address.
QString Traduzir(const QString &textoDoLink, const TsiLang &tradutor);
QString TextoQuadro(const TQuadroCongelado &quadro, const TsiLang &tradutor);

// The column captions of the codes' grid.
QStringList Colunas(const TsiLang &tradutor);

} // namespace TextosLeitura
