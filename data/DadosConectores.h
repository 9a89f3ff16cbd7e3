#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "data/Consulta.h"

class TvBdDiag;

// What the connectors window reads for one model and system, before any panel is planned.

// The system whose window always ends with the instrument-panel adapter.
inline constexpr int SistemaPainel = 700;
inline constexpr int AdaptadorPainel = 76;
// The picture of an adapter whose picture name is empty, in the adapters folder.
inline constexpr char ImagemAdaptadorGenerica[] = "obd.png";
// The code that means the place depends on the body style; it has no picture.
inline constexpr char LocalizacaoDependeCarroceria[] = "+";

// The location code of a stored local_conect: "-" turned into "_", then trimmed.
QString CodigoLocalizacao(const QString &localConect);

struct AdaptadorLido {
    int codigo = 0;
    QString nome;        // fetched but never shown
    QString arquivo;     // picture file name, as stored
    QString programacao; // programming code, as stored; empty when the adapter has no row
};

struct LocalizacaoLida {
    QString localConect; // as stored; empty without an association row
    int codigoModeloDiag = 0;
};

struct DadosConectores {
    QString localConect; // as stored; empty without an association row
    int codigoModeloDiag = 0;
    std::vector<AdaptadorLido> programacoes;      // one per programming row, in the order read
    std::optional<AdaptadorLido> adaptadorPainel; // read for the instrument-panel system only
};

namespace Conectores
{

SqlLigado SqlLocalConect(int modelo, int sistema);
SqlLigado SqlCodigoModeloDiag(int modelo, int sistema); // one statement of two lines
SqlLigado SqlProgramacoes(int modelo, int sistema);
SqlLigado SqlAdaptador(int codigoAdaptador);

// An adapter as soon as it is read; painel is true for the instrument-panel adapter.
using AoLerAdaptador = std::function<void(const AdaptadorLido &adaptador, bool painel)>;

LocalizacaoLida LerLocalizacao(TvBdDiag &banco, int modelo, int sistema);
// The programming rows and each adapter, handed over one by one in the order read, then the
// instrument-panel adapter for its system. A failing statement stops the reading after the
// adapters already handed over.
void LerAdaptadores(TvBdDiag &banco, int modelo, int sistema, const AoLerAdaptador &aoLer);
// Both of the above, kept whole.
DadosConectores LerConectores(TvBdDiag &banco, int modelo, int sistema);
AdaptadorLido LerAdaptador(TvBdDiag &banco, int codigoAdaptador);

} // namespace Conectores
