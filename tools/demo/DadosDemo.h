#pragma once

#include <QList>

#include "tools/check/VerificacaoInstalacao.h"
#include "tools/demo/Midia.h"

class EscritorBanco;

// The content of the demo installation: fictional automakers, models and systems whose rows
// exercise every option of the program, with the media files the rows name.
namespace dados_demo
{

// Writes every demo row and appends the media files that must exist.
void escrever(EscritorBanco &banco, QList<midia::Pedido> &midias);
// Files (relative to the installation) that rows name on purpose and that must not exist.
QStringList arquivosAusentes();
// What kiro-check finds in the demo because the rows above plant it, for its list of known faults.
std::vector<Achado> falhasConhecidas();

// The table from the world manufacturer identifiers of VINs to the demo's automakers
// (db/montadoras_vin.csv): example identifiers, the adapter simulator's VIN among them.
QByteArray tabelaVin();

// Bulk rows for measuring the loaders: 50 more automakers, 2,000 models, 20,000 model/system
// pairs, a system with 10,000 faults and 1,000 checks, with the media files those rows name.
void escreverCarga(EscritorBanco &banco, QList<midia::Pedido> &midias);

} // namespace dados_demo
