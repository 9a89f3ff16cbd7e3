/*
 * Feeds arbitrary bytes to the CSV reader and importer and checks properties that must hold for
 * whatever comes in. The first byte picks a table and an encoding and the rest is the file, which
 * is first read, written and read again as text, then imported into a small installation. That
 * installation is shared by all inputs in the process, so each run has to put the database back
 * and remove its file. A broken property is thrown as FalhaAlvo, while the refusals expected from
 * the reader and importer are caught on the way.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <vector>

#include "tests/fuzz/AlvosFuzz.h"
#include "tools/import/Csv.h"
#include "tools/import/ImportadorCsv.h"

namespace
{
void exigir(bool condicao, const char *propriedade)
{
    if (!condicao)
        throw FalhaAlvo(propriedade);
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray lerTudo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void gravarTudo(const QString &caminho, const QByteArray &dados)
{
    // A short write counts as a failure too, since a cut file would test something other than the
    // input.
    QFile f(caminho);
    exigir(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dados) == dados.size(),
           "the fuzzer cannot write its own files");
}

// Every record read, or the ErroCsv that stopped the reading.
std::vector<RegistroCsv> lerRegistros(const QString &texto, QChar separador, bool &falhou)
{
    // Records read before a fault are kept and returned, so the caller still checks the good
    // beginning of a broken text.
    std::vector<RegistroCsv> registros;
    falhou = false;
    try {
        LeitorCsv leitor(texto, separador);
        RegistroCsv r;
        while (leitor.proximo(r))
            registros.push_back(r);
    } catch (const ErroCsv &e) {
        exigir(e.linha() >= 1 && e.coluna() >= 0, "a reading fault names its line");
        falhou = true;
    }
    return registros;
}

// An empty field is null only without quotes: a,,b has a null in the middle, while a,"",b has an
// empty text there.
bool nulo(const CampoCsv &c)
{
    return c.texto.isEmpty() && !c.entreAspas;
}

// What is read must come back the same once written out again.
void conferirLeitura(const QString &texto)
{
    bool falhou = false;
    const std::vector<RegistroCsv> lidos =
        lerRegistros(texto, LeitorCsv::separadorDoCabecalho(texto), falhou);
    // Starting at 0 makes the first record prove that lines count from 1.
    int linhaAnterior = 0;
    QString escrito;
    for (const RegistroCsv &r : lidos) {
        exigir(r.linha > linhaAnterior, "records begin on growing lines");
        exigir(!r.campos.isEmpty(), "a record has a field");
        linhaAnterior = r.linha;
        QList<CampoCsv> campos = r.campos;
        for (CampoCsv &c : campos) {
            exigir(c.linha >= r.linha, "a field begins inside its record");
            // Each field that is not null gets quotes, so a separator or line break in its text
            // cannot split it. Nulls stay bare, or they would come back as empty texts.
            c.entreAspas = !nulo(c);
        }
        escrito += linhaCsv(campos);
    }
    // The copy is read with a comma whichever separator the input used. This call also overwrites
    // falhou, whose first value does not matter here.
    const std::vector<RegistroCsv> relidos = lerRegistros(escrito, ',', falhou);
    exigir(!falhou, "what was written reads back");
    // The counts are compared first because the loops below index both lists together.
    exigir(relidos.size() == lidos.size(), "as many records come back");
    for (size_t i = 0; i < lidos.size(); ++i) {
        exigir(relidos[i].campos.size() == lidos[i].campos.size(), "as many fields come back");
        for (qsizetype k = 0; k < lidos[i].campos.size(); ++k) {
            exigir(relidos[i].campos[k].texto == lidos[i].campos[k].texto, "the text comes back");
            exigir(nulo(relidos[i].campos[k]) == nulo(lidos[i].campos[k]), "a null comes back as null");
        }
    }
}

// An installation whose database is kept, and the folders an import and an export use.
struct Bancada {
    QTemporaryDir dir;
    QString instalacao, copia, csv, exportado, reexportado;
    QByteArray bancoOriginal;

    Bancada()
    {
        const QString base = dir.path();
        instalacao = base + "/inst";
        copia = base + "/copia";
        csv = base + "/csv";
        exportado = base + "/exportado";
        reexportado = base + "/reexportado";
        QDir().mkpath(csv);
        // One small valid table creates the database. Its file is then removed, so later imports
        // find only the table under test in the folder.
        gravarTudo(csv + "/MONTADORAS.csv", "CODIGO_MONTADORA,NOME_MONTADORA,LIBERADO\n1,Aurora,S\n");
        importarCsv(csv, instalacao, CodificacaoCsv::Utf8, TabelasSemArquivo::ManterVazias);
        QFile::remove(csv + "/MONTADORAS.csv");
        bancoOriginal = lerTudo(caminhoBanco(instalacao));
    }

    QStringList arquivosDoBanco() const
    {
        // Hidden files are listed as well, so a leftover whose name starts with a dot is noticed.
        return QDir(instalacao + "/db").entryList(QDir::Files | QDir::Hidden);
    }
};

Bancada &bancada()
{
    // Built at the first call and kept until the process ends.
    static Bancada b;
    return b;
}

QByteArray exportacao(const QString &instalacao, const QString &pasta)
{
    // The folder is emptied first, or files of an earlier export would be joined in. Sorting by
    // name and writing each name before its content lets two exports be compared as plain bytes.
    QDir(pasta).removeRecursively();
    exportarCsv(instalacao, pasta);
    QByteArray tudo;
    for (const QString &nome : QDir(pasta).entryList(QDir::Files, QDir::Name))
        tudo += nome.toUtf8() + '\n' + lerTudo(pasta + '/' + nome);
    return tudo;
}

// A refused import leaves the database as it was and nothing beside it; an accepted one
// exports and imports again to the same tables.
void conferirImportacao(const QString &tabela, CodificacaoCsv codificacao, const QByteArray &arquivo)
{
    Bancada &b = bancada();
    const QString caminho = b.csv + '/' + tabela + ".csv";
    gravarTudo(caminho, arquivo);
    bool aceito = true;
    try {
        // Only ErroKiro counts as a refusal. Any other exception passes through and ends the run.
        importarCsv(b.csv, b.instalacao, codificacao, TabelasSemArquivo::ManterVazias);
    } catch (const ErroKiro &e) {
        aceito = false;
        exigir(!e.mensagem().isEmpty(), "a refusal says why");
    }
    QFile::remove(caminho);
    exigir(b.arquivosDoBanco() == QStringList{"kiro.db"}, "nothing is left beside the database");
    if (!aceito) {
        exigir(lerTudo(caminhoBanco(b.instalacao)) == b.bancoOriginal, "a refused import keeps the database");
        return;
    }
    const QByteArray primeira = exportacao(b.instalacao, b.exportado);
    // The second import goes to another installation, so its tables can only come from the
    // exported files.
    importarCsv(b.exportado, b.copia);
    exigir(exportacao(b.copia, b.reexportado) == primeira, "export and import again give the same tables");
    // The accepted import changed the database, so the original bytes go back before the next
    // input.
    gravarTudo(caminhoBanco(b.instalacao), b.bancoOriginal);
}
} // namespace

void exercitarCsv(const QByteArray &entrada)
{
    if (entrada.isEmpty())
        return;
    // A text table, one with whole numbers and one with decimals.
    static const std::array<const char *, 3> tabelas = {"INFO_FALHAS", "traducao_falhas", "VISUALGRAPH"};
    // Taken as unsigned, so bytes from 0x80 up cannot give a negative index. A first byte of 4
    // picks table 4 % 3 = 1, and 4 / 3 = 1 is odd, so the encoding is Windows-1252.
    const auto escolha = static_cast<unsigned char>(entrada[0]);
    const QString tabela = QString::fromLatin1(tabelas[escolha % tabelas.size()]);
    const CodificacaoCsv codificacao = (escolha / 3) % 2 ? CodificacaoCsv::Windows1252 : CodificacaoCsv::Utf8;
    const QByteArray arquivo = entrada.mid(1);

    QString texto;
    bool decodificado = true;
    try {
        texto = decodificarCsv(arquivo, codificacao);
    } catch (const ErroCsv &) {
        exigir(codificacao == CodificacaoCsv::Utf8, "every byte is Windows-1252");
        decodificado = false;
    }
    if (decodificado)
        conferirLeitura(texto);
    // The import runs even when decoding failed, to check that the refusal leaves the database
    // alone.
    conferirImportacao(tabela, codificacao, arquivo);
}
