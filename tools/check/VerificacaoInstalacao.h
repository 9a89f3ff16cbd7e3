#pragma once

#include <QString>
#include <vector>

// What a user would meet in an installation, found by reading it as the program does: the
// database read-only, media and pictures by the program's own path rules. No widget needed.

// In the order the report groups them. A fault or a warning that the installation's list of
// known faults names is reported as Conhecido, a note.
enum class TipoAchado {
    TabelaAusente,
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
    std::vector<Achado> achados; // grouped by kind, in the order of TipoAchado
    int contagem(TipoAchado tipo) const;
    // A fault or a warning; notes alone leave an installation sound.
    bool temProblemas() const;
};

// The installation's own list of faults it holds on purpose (a demo's), in the form csvRelatorio
// writes; a finding matches a row by kind, table, key and file.
inline constexpr char ArquivoFalhasConhecidas[] = "kiro-check-conhecidos.csv";

// The longest side of a picture a screen shows.
inline constexpr int LadoMaximoImagem = 8192;

// Raises ErroKiro when the installation cannot be read at all: no folder, no database, or one
// that is damaged or holds none of the reference tables. Writes nothing.
RelatorioInstalacao verificarInstalacao(const QString &pastaInstalacao);

// One line per finding under a heading per kind, then a count per kind.
QString textoRelatorio(const RelatorioInstalacao &r);
// The same findings as CSV rows under a header row.
QString csvRelatorio(const RelatorioInstalacao &r);
QString csvAchados(const std::vector<Achado> &achados);
// The count lines alone, of the kinds found ("" when nothing was found).
QString contagensRelatorio(const RelatorioInstalacao &r);
