#pragma once

#include <QString>

// The file a bare name from the database stands for inside its folder, matched without regard to
// case; empty when there is none, or when the name holds a separator or a dot part and so could
// lead out of the folder.
QString ArquivoNaPasta(const QString &pasta, const QString &nome);

// The components folder of the selected system, with a trailing '/'.
QString PastaComponentes();

// A stored text as shown: its "¤" marks become line breaks.
QString TextoComQuebras(const QString &texto);
