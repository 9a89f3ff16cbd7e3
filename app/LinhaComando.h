#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// What a start of kiro does with its command line before any window or display exists:
// print the help or the version and stop, refuse an unknown option, or go on.
struct DecisaoLinhaComando {
    bool continuar = true;
    int codigo = 0;      // the exit status when the start stops here
    QString saida, erro; // for standard output and standard error
    QString adaptador;   // --adaptador DEVICE|HOST:PORT: the vehicle adapter for this run
};

// argumentos: the whole command line, the program first. versao: the text of --version, asked
// for only then (reading it from the program's file is not for every start).
// Qt's own options (-platform, -style, ...) are let through to the application object.
DecisaoLinhaComando LerLinhaComando(const QStringList &argumentos, const std::function<QString()> &versao);

QString UsoKiro();

// The command line as the application object will see it, read before it exists.
QStringList ArgumentosBrutos(int argc, char **argv);

// Prints the texts of a decision that stops the start and gives its exit status.
int EncerrarComDecisao(const DecisaoLinhaComando &decisao);

// "1.0.0.1 - SP 120": the version stamp of the running program.
QString VersaoDoPrograma();
