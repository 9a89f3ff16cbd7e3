#pragma once

#include <QString>

struct TContexto;

// The file a bare name from the database stands for inside its folder, matched without regard to
// case and never leading out of it; empty when there is none.
QString ArquivoNaPasta(const QString &pasta, const QString &nome);

// A component's media file of the selected system: the path a player is given, and the file
// found for it (empty when there is none).
QString MidiaComponente(const TContexto &contexto, const QString &arquivo);
QString ArquivoComponente(const TContexto &contexto, const QString &arquivo);
