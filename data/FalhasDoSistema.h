#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "data/Consulta.h"
#include "data/Registros.h"

struct TSistemaRec;
class TvBdDiag;

// Codes read from a vehicle, joined to the chosen system's fault list.
namespace FalhasDoSistema
{

// The fault loader's statement (the system's fault group and generic group, titles in a language)
// for one code, compared as the fault list shows it: letter case and surrounding blanks aside. The
// system's own group comes before the generic one. Bound: the two groups, the language, the code,
// the system's group again.
SqlLigado SqlFalhaDoCodigo(int grupoFalhas, int grupoGenerico, int idioma, const QString &codigo);

// Each code's fault from the system's fault list, with its explanation and picture as the fault
// loader reads them; a code the list lacks has no entry. Keys are the codes as given.
QHash<QString, TFalha> Ler(TvBdDiag &banco, const TSistemaRec &sistema, const QStringList &codigos,
                           int idioma);

} // namespace FalhasDoSistema
