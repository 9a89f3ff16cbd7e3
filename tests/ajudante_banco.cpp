// A second process for the database tests, where one process cannot show the fault:
//   ajudante_banco bloquear ARQUIVO   holds an exclusive lock on ARQUIVO, says "bloqueado" and
//                                     lets it go a moment after a line (or the end) on stdin;
//   ajudante_banco conectar PASTA     connects the database module to PASTA and prints
//                                     "conectado" or the error's message.
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "data/Sqlite.h"
#include "data/TvBdDiag.h"
#include "support/Erros.h"

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    try {
        if (std::strcmp(argv[1], "bloquear") == 0) {
            BancoSqlite banco(QString::fromLocal8Bit(argv[2]), BancoSqlite::Modo::Escrita);
            banco.executar(QStringLiteral("BEGIN EXCLUSIVE"));
            std::puts("bloqueado");
            std::fflush(stdout);
            char linha[16];
            (void)std::fgets(linha, sizeof linha, stdin);
            // Let the other side reach its wait for the lock first.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            banco.executar(QStringLiteral("COMMIT"));
            return 0;
        }
        if (std::strcmp(argv[1], "conectar") == 0) {
            TvBdDiag bd;
            bd.setAliasPath(QString::fromLocal8Bit(argv[2]));
            bd.Conectar();
            std::puts("conectado");
            return 0;
        }
    } catch (const ErroKiro &e) {
        std::puts(e.mensagem().toUtf8().constData());
        return 1;
    }
    return 2;
}
