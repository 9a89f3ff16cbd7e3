/*
 * Routes each error message to the replacement handler if one is set, otherwise to the default,
 * which writes to the terminal until another is installed.
 */
#include "support/TratadorErros.h"

#include <QDebug>

namespace
{
void exibirNoTerminal(const QString &mensagem)
{
    qCritical().noquote() << mensagem;
}

// Reached through a function: the widgets part sets the default while statics are made.
struct Exibidores {
    TratadorErros::Exibidor padrao = exibirNoTerminal;
    TratadorErros::Exibidor atual;
};
Exibidores &exibidores()
{
    static Exibidores e;
    return e;
}
} // namespace

void TratadorErros::Mostrar(const QString &mensagem)
{
    const Exibidores &e = exibidores();
    (e.atual ? e.atual : e.padrao)(mensagem);
}

TratadorErros::Exibidor TratadorErros::DefinirExibidor(Exibidor exibidor)
{
    Exibidores &e = exibidores();
    Exibidor anterior = std::move(e.atual);
    e.atual = std::move(exibidor);
    // Never empty, so the caller can call it or hand it back to DefinirExibidor, as TrocaExibidor
    // does.
    return anterior ? anterior : e.padrao;
}

void TratadorErros::DefinirExibidorPadrao(Exibidor exibidor)
{
    exibidores().padrao = exibidor ? std::move(exibidor) : Exibidor(exibirNoTerminal);
}
