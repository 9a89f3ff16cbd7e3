#pragma once

#include <QString>

// A message box of the toolkit's own that shows its text as it is, never as markup.
void MostrarCaixaErro(const QString &titulo, const QString &texto);
