#pragma once

#include <QString>

class TsiLang;
class TvBdDiag;

// The services the main window's start-up sets up, and its exit question.
namespace ServicosInicio
{

constexpr const char *ArquivoLog = "./data/log/dados.log";

void ConfigurarDialogos(const TsiLang &tradutor);
void LegendasDialogos(const TsiLang &tradutor);
// Deletes the log of the last run (a file that cannot be deleted is left) and starts a new one.
void NovoLog();
QString TextoVersao(const QString &executavel);
// IdSim when the user confirms (TResultadoMensagem).
int PerguntarSair(const TsiLang &tradutor);

// Opens the installation's database; false, once the user has been told why, when it cannot be.
bool AbrirBanco(TvBdDiag &banco);
// Asks the system to keep the screen in these orientations, where it can (Windows only).
void DefinirRotacaoTela(int valor);

// Shows the error that ends the run; the start-up then stops and the program leaves with exit
// code 0. Tests replace it.
void FalhaFatal(const QString &texto);
using TratadorFalhaFatal = void (*)(const QString &);
TratadorFalhaFatal definirTratadorFalhaFatal(TratadorFalhaFatal t);

// Replaces the fatal-error handler while it lives; the previous one comes back on every way out.
class TrocaFalhaFatal
{
public:
    explicit TrocaFalhaFatal(TratadorFalhaFatal t) : FAnterior(definirTratadorFalhaFatal(t)) {}
    ~TrocaFalhaFatal() { definirTratadorFalhaFatal(FAnterior); }
    TrocaFalhaFatal(const TrocaFalhaFatal &) = delete;
    TrocaFalhaFatal &operator=(const TrocaFalhaFatal &) = delete;

private:
    TratadorFalhaFatal FAnterior;
};

} // namespace ServicosInicio
