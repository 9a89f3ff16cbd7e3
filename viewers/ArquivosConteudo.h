#pragma once

#include <QString>

// The file a bare name from the database stands for inside its folder, matched without regard to
// case; empty when there is none, or when the name holds a separator or a dot part and so could
// lead out of the folder.
QString ArquivoNaPasta(const QString &pasta, const QString &nome);

// A component's media file of the selected system: the path a player is given, and the file
// found for it (empty when there is none).
QString MidiaComponente(const QString &arquivo);
QString ArquivoComponente(const QString &arquivo);

// A stored text as shown: its "¤" marks become line breaks.
QString TextoComQuebras(const QString &texto);
