#pragma once

#include <QString>
#include <array>
#include <vector>

// What a user would meet in an installation, found by reading it as the program does: the
// database read-only, media and pictures by the program's own path rules. No widget needed.

// In the order the report groups them. A fault or a warning that the installation's list of
// known faults names is reported as Conhecido, a note.
enum class TipoAchado {
    TabelaAusente,
    PastaIlegivel,
    ArquivoAusente,
    OutraCaixa,
    NomeNaoSimples,
    FilmeInvalido,
    ImagemInvalida,
    AdaptadorSemImagem,
    LocalizacaoSemDesenho,
    GrupoInexistente,
    FalhaSemTitulo,
    ModoTesteVazio,
    TabelaVin,
    ArquivoSemReferencia,
    Conhecido,
};
inline constexpr int QuantidadeTiposAchado = int(TipoAchado::Conhecido) + 1;

// A warning works here and fails on a copy to a case-sensitive system; a note harms no user.
enum class Gravidade { Falha, Aviso, Nota };

Gravidade gravidadeDe(TipoAchado tipo);
QString codigoDoTipo(TipoAchado tipo); // short name, for a spreadsheet
QString tituloDoTipo(TipoAchado tipo); // heading of the group
QString nomeDaGravidade(Gravidade g);

struct Achado {
    TipoAchado tipo;
    QString tabela;  // the table whose row names the file or the group; empty for a file alone
    QString chave;   // which row, in columns and values
    QString arquivo; // relative to the installation, or the picture's resource name
    QString detalhe;
};

struct RelatorioInstalacao {
    QString pasta;
    // The findings kept (every one unless a limit was given), grouped by kind, in the order of
    // TipoAchado, each kind in the order found.
    std::vector<Achado> achados;
    std::array<qint64, QuantidadeTiposAchado> contagens{}; // every finding, kept or not
    qint64 contagem(TipoAchado tipo) const { return contagens[size_t(tipo)]; }
    // A fault or a warning; notes alone leave an installation sound.
    bool temProblemas() const;
};

// The installation's own list of faults it holds on purpose (a demo's), in the form csvRelatorio
// writes; a finding matches a row by kind, table, key and file.
inline constexpr char ArquivoFalhasConhecidas[] = "kiro-check-conhecidos.csv";

// The longest side of a picture a screen shows.
inline constexpr int LadoMaximoImagem = 8192;

// Raises ErroKiro when the installation cannot be read at all: no folder, no database, or one
// that is damaged or holds none of the reference tables, a folder on the way that may not be
// read, a list of known faults that cannot be read. Writes nothing, not even beside a database in
// WAL mode, unless its write-ahead log lies beside it: SQLite then needs its shared-memory file
// there too, as when the program reads it. Every finding is counted; of each kind only the first
// guardadosPorTipo are kept, so that a large database's findings after an import are summed up, not held.
inline constexpr size_t TodosAchados = size_t(-1);
RelatorioInstalacao verificarInstalacao(const QString &pastaInstalacao,
                                        size_t guardadosPorTipo = TodosAchados);

// One line per finding under a heading per kind, then a count per kind. Control characters of
// stored names are shown as escapes ("\n", "\x1B"), so that a name cannot make a line of its own
// or reach the terminal.
QString textoRelatorio(const RelatorioInstalacao &r);
// The same findings as CSV rows under a header row. A field that a spreadsheet would take for a
// formula (beginning with "=", "+", "-", "@", a tab or a carriage return), or that begins with
// "'", gets a "'" before it; campoDeCsvRelatorio takes it off again.
QString csvRelatorio(const RelatorioInstalacao &r);
QString csvAchados(const std::vector<Achado> &achados);
QString campoDeCsvRelatorio(const QString &campo);
// The count lines alone, of the kinds found ("" when nothing was found).
QString contagensRelatorio(const RelatorioInstalacao &r);
