#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class TvBdDiag;

// An installation's table from the world manufacturer identifiers (the first three characters of
// a VIN) to its automakers: the file db/montadoras_vin.csv beside the database, UTF-8, one
// identifier a line, "WMI;CODE" or "WMI,CODE" (CODE: MONTADORAS.CODIGO_MONTADORA), blanks around
// the fields allowed. Blank lines and lines beginning with "#" are skipped; a first line
// "wmi;codigo_montadora" is a header. The program reads the sound lines and leaves the others;
// kiro-check names them.
namespace TabelaVin
{

inline constexpr char Arquivo[] = "montadoras_vin.csv";
// Larger than any such table: a file beyond it is not read.
inline constexpr qint64 TamanhoMaximo = qint64(1) << 20;

struct TProblema {
    int linha = 0; // 0: the file as a whole
    QString motivo;
};

struct TTabela {
    bool existe = false;
    QHash<QString, int> montadoras; // by identifier, in capitals
    QList<TProblema> problemas;
};

// The identifier's three characters: letters and digits, never I, O or Q.
bool WmiValido(const QString &wmi);

// The table of that file; no file is an empty table without problems.
TTabela Ler(const QString &arquivo);
// The table of the installation's database folder (with its trailing '/').
TTabela LerDaPasta(const QString &pastaBanco);
TTabela LerTexto(const QByteArray &conteudo);

// The automaker the table names for a VIN, when the automaker list the buttons offer holds it:
// its code and its name as the list shows it.
struct TMontadora {
    int codigo = 0;
    QString nome;
};
std::optional<TMontadora> MontadoraDoVin(TvBdDiag &banco, const TTabela &tabela, const QString &vin);

} // namespace TabelaVin
