#pragma once

#include <QString>
#include <vector>

#include "data/Registros.h"

// The searches of the lists viewer, without a screen.

// True when texto, upper-cased by the locale's rules, occurs anywhere in outro upper-cased the
// same way.
bool ContemTexto(const QString &texto, const QString &outro);

// At most this many faults are shown for one search.
inline constexpr int MaximoFalhasExibidas = 21;

// Copies of the faults whose code or title holds texto, the first ones in list order.
TListaFalhas PesquisarFalhas(const TListaFalhas &falhas, const QString &texto);

// Positions, in order, of the symptoms, checks or terminals whose title (or a terminal's pin)
// holds texto.
std::vector<int> FiltrarSintomas(const TListaSintomas &lista, const QString &texto);
std::vector<int> FiltrarVerificacoes(const TListaVerificacoes &lista, const QString &texto);
std::vector<int> FiltrarTerminais(const TListaTerminais &lista, const QString &texto);
