#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The one place that shows an error to the user. Tests and tools replace how it is shown.
namespace TratadorErros
{
void Mostrar(const QString &mensagem);
using Exibidor = std::function<void(const QString &)>;
// Returns the previous one; an empty one restores the default.
Exibidor DefinirExibidor(Exibidor exibidor);
// The default: a program that links support's widgets part gets the standard message box
// (support/CaixasErro.cpp); one without windows writes to the standard error stream.
void DefinirExibidorPadrao(Exibidor exibidor);

// Replaces how errors are shown while it lives; the previous way comes back on every way out,
// a failed test assertion included.
class TrocaExibidor
{
public:
    explicit TrocaExibidor(Exibidor exibidor) : FAnterior(DefinirExibidor(std::move(exibidor))) {}
    ~TrocaExibidor() { DefinirExibidor(std::move(FAnterior)); }
    TrocaExibidor(const TrocaExibidor &) = delete;
    TrocaExibidor &operator=(const TrocaExibidor &) = delete;

private:
    Exibidor FAnterior;
};

// Keeps the messages instead of showing them, while it lives.
class MensagensGuardadas
{
public:
    MensagensGuardadas() : FTroca([this](const QString &m) { FMensagens << m; }) {}
    const QStringList &mensagens() const { return FMensagens; }

private:
    QStringList FMensagens;
    TrocaExibidor FTroca;
};
} // namespace TratadorErros
