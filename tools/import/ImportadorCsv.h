#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "support/Erros.h"
#include "tools/import/Csv.h"

// A rejected import: the file, and where in it, when known (0 otherwise).
class ErroImportacao : public ErroKiro
{
public:
    ErroImportacao(const QString &arquivo, int linha, int coluna, const QString &motivo);
    const QString &arquivo() const { return FArquivo; }
    int linha() const { return FLinha; }
    int coluna() const { return FColuna; }

private:
    QString FArquivo;
    int FLinha, FColuna;
};

// An export that replaced some of the files of an existing folder before it failed; the
// message names them.
class ErroExportacaoParcial : public ErroArquivo
{
public:
    using ErroArquivo::ErroArquivo;
};

// What an import does with a table the program reads that has no CSV file.
enum class TabelasSemArquivo { Recusar, ManterVazias };

// The longest CSV file read: far beyond any table of a workshop's database, short of what would
// fill the memory once decoded.
constexpr qint64 kTamanhoMaximoCsv = qint64(256) << 20;

struct ResumoImportacao {
    QList<QPair<QString, int>> linhasPorTabela; // tables that had a file, in schema order
};

// Builds pastaInstalacao/db/kiro.db from one CSV file per table (named after the table, with
// a header row of column names). A table without a file refuses the import, naming the tables,
// unless semArquivo keeps them empty; a file that is not a regular one (a pipe, a device) or is
// longer than kTamanhoMaximoCsv is refused. Nothing is replaced unless every file was read
// without fault.
ResumoImportacao importarCsv(const QString &pastaCsv, const QString &pastaInstalacao,
                             CodificacaoCsv codificacao = CodificacaoCsv::Utf8,
                             TabelasSemArquivo semArquivo = TabelasSemArquivo::Recusar);

// Writes one CSV file per table of the database of pastaInstalacao into pastaSaida, in the
// form importarCsv reads back to an equal database. The files are written into a new folder
// first and moved into place only when every one was written; files of pastaSaida that are
// not the tables' stay. A new pastaSaida gets the user's default mode.
void exportarCsv(const QString &pastaInstalacao, const QString &pastaSaida,
                 CodificacaoCsv codificacao = CodificacaoCsv::Utf8);

QString caminhoBanco(const QString &pastaInstalacao);
