#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The connector-location pictures compiled into the program, one per location code as the
// connectors window looks it up ("LOC_GEN_" + code, parts joined by '_').
namespace localizacoes
{

QStringList codigos(); // the 43 codes, "" and "__" included
// Digit parts point at the dashboard and console, letter parts at the engine compartment;
// a code with both kinds shows both views. Throws std::invalid_argument for an unknown code.
QImage desenhar(const QString &codigo);
QString nomeRecurso(const QString &codigo); // "LOC_GEN_" + code

} // namespace localizacoes
