#pragma once

#include <QString>

// The one place that shows an error to the user, as a standard message box. Tests and tools
// replace how it is shown.
namespace TratadorErros
{
void Mostrar(const QString &mensagem);
using Exibidor = void (*)(const QString &);
// Returns the previous one; null restores the message box.
Exibidor DefinirExibidor(Exibidor exibidor);
} // namespace TratadorErros
