#pragma once

#include <QString>

struct TComponente;

// The file a bare name from the database stands for inside its folder, matched without regard to
// case and never leading out of it; empty when there is none.
QString ArquivoNaPasta(const QString &pasta, const QString &nome);

// One of a component's media files, in the component's content folder: the path a player is given,
// and the file found for it (empty when there is none).
QString MidiaComponente(const TComponente &componente, const QString &arquivo);
QString ArquivoComponente(const TComponente &componente, const QString &arquivo);
