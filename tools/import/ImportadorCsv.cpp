/*
 * Converts between a folder of CSV files and the SQLite reference database, in both directions. An
 * import matches files to schema tables by name, refuses a bad set before opening the writer, then
 * streams each file: LeituraCsv supplies blocks, lerCsv() cuts them into records, the first record
 * maps fields to columns and later ones become typed rows for EscritorBanco. Faults in a record
 * rise as ErroCsv and gain the file name on the way out. An export writes the tables into a
 * temporary folder, then publicarExportacao() moves them into place.
 */
#include "tools/import/ImportadorCsv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "support/MotivoFalha.h"
#include "support/Trecho.h"
#include "tools/import/EscritorBanco.h"

namespace
{
// Line and column count from 1; 0 means unknown and leaves that part out, so ("falhas.csv", 3, 0)
// gives "arquivo falhas.csv, linha 3: " and the reason.
QString textoErro(const QString &arquivo, int linha, int coluna, const QString &motivo)
{
    QString onde = QStringLiteral("arquivo %1").arg(arquivo);
    if (linha > 0)
        onde += QStringLiteral(", linha %1").arg(linha);
    if (coluna > 0)
        onde += QStringLiteral(", coluna %1").arg(coluna);
    return onde + QStringLiteral(": ") + motivo;
}

// The pattern settles the shape, the conversion the range: "9223372036854775808" is all digits but
// one past the largest qint64, so ok comes back false. After a false result valor is not to be
// used.
bool lerInteiro(const QString &texto, qint64 &valor)
{
    static const QRegularExpression forma(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = texto.trimmed();
    if (!forma.match(t).hasMatch())
        return false;
    bool ok = false;
    valor = t.toLongLong(&ok);
    return ok;
}

bool lerReal(const QString &texto, double &valor)
{
    // A decimal comma is what Portuguese Windows exports write.
    static const QRegularExpression forma(
        QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?$"));
    QString t = texto.trimmed();
    if (!forma.match(t).hasMatch())
        return false;
    t.replace(',', '.');
    bool ok = false;
    valor = t.toDouble(&ok);
    return ok && std::isfinite(valor);
}

struct ArquivoTabela {
    QString caminho;
    QString nome; // file name, for messages
    const TabelaEsquema *tabela = nullptr;
};

// colunaDoCampo[k]: the schema column that field k of every row fills.
QList<int> colunasDoCabecalho(const TabelaEsquema &tabela, const RegistroCsv &cabecalho)
{
    // For a table of three columns, a header naming the third and then the first gives [2, 0]. The
    // second column then stays null in every row, which is allowed only if it is not obrigatoria.
    QList<int> colunaDoCampo;
    for (int k = 0; k < cabecalho.campos.size(); ++k) {
        const QString nome = cabecalho.campos[k].texto.trimmed();
        const int indice = tabela.indiceColuna(nome);
        if (indice < 0)
            throw ErroCsv(
                cabecalho.linha, k + 1,
                QStringLiteral("a tabela %1 não tem a coluna \"%2\"").arg(tabela.nome, Trecho(nome)));
        // A repeated column would let the later field overwrite the earlier one.
        if (colunaDoCampo.contains(indice))
            throw ErroCsv(cabecalho.linha, k + 1, QStringLiteral("a coluna %1 aparece duas vezes").arg(nome));
        colunaDoCampo.append(indice);
    }
    for (int i = 0; i < tabela.colunas.size(); ++i)
        if (tabela.colunas[i].obrigatoria && !colunaDoCampo.contains(i))
            throw ErroCsv(cabecalho.linha, 0,
                          QStringLiteral("falta a coluna obrigatória %1").arg(tabela.colunas[i].nome));
    return colunaDoCampo;
}

// The row's values in the column order of the schema.
QList<Valor> valoresDaLinha(const TabelaEsquema &tabela, const QList<int> &colunaDoCampo,
                            const RegistroCsv &registro)
{
    const int esperados = int(colunaDoCampo.size());
    const int lidos = int(registro.campos.size());
    // A short row is reported at the first field it lacks: with 5 fields in the header and 3 in
    // the row that is field 4, whose column is colunaDoCampo[3]. The index is in range because
    // lidos < esperados.
    if (lidos < esperados)
        throw ErroCsv(registro.linha, lidos + 1,
                      QStringLiteral("a linha tem %1 campos e o cabeçalho %2: falta a coluna %3 "
                                     "(arquivo truncado?)")
                          .arg(lidos)
                          .arg(esperados)
                          .arg(tabela.colunas[colunaDoCampo[lidos]].nome));
    if (lidos > esperados)
        throw ErroCsv(registro.linha, esperados + 1,
                      QStringLiteral("a linha tem %1 campos e o cabeçalho só %2").arg(lidos).arg(esperados));
    // Each Valor starts as null, the first alternative of the variant, so columns the header
    // leaves out and empty fields need no assignment.
    QList<Valor> valores(tabela.colunas.size());
    for (int k = 0; k < lidos; ++k) {
        const CampoCsv &campo = registro.campos[k];
        const ColunaEsquema &coluna = tabela.colunas[colunaDoCampo[k]];
        Valor &valor = valores[colunaDoCampo[k]];
        // Quotes tell empty text from null: a bare empty field is null, "" is a value. In a number
        // column "" then fails to parse, as both patterns want at least one digit.
        const bool nulo = campo.texto.isEmpty() && !campo.entreAspas;
        if (nulo) {
            if (coluna.obrigatoria)
                throw ErroCsv(campo.linha, k + 1,
                              QStringLiteral("a coluna %1 não pode ficar vazia").arg(coluna.nome));
            continue;
        }
        if (coluna.tipo == ColunaEsquema::Tipo::Texto) {
            valor = campo.texto;
        } else if (coluna.tipo == ColunaEsquema::Tipo::Inteiro) {
            qint64 n = 0;
            if (!lerInteiro(campo.texto, n))
                throw ErroCsv(campo.linha, k + 1,
                              QStringLiteral("\"%1\" não é um número inteiro (coluna %2)")
                                  .arg(Trecho(campo.texto), coluna.nome));
            valor = n;
        } else {
            double d = 0;
            if (!lerReal(campo.texto, d))
                throw ErroCsv(campo.linha, k + 1,
                              QStringLiteral("\"%1\" não é um número (coluna %2)")
                                  .arg(Trecho(campo.texto), coluna.nome));
            valor = d;
        }
    }
    for (int i = 0; i < tabela.colunas.size(); ++i)
        if (tabela.colunas[i].obrigatoria && valorNulo(valores[i]))
            throw ErroCsv(registro.linha, 0,
                          QStringLiteral("a coluna %1 não pode ficar vazia").arg(tabela.colunas[i].nome));
    return valores;
}

// Whole mebibytes, rounded down: 268435456 >> 20 gives "256 MiB".
QString textoMiB(qint64 bytes)
{
    return QStringLiteral("%1 MiB").arg(bytes >> 20);
}

// A table's file, read a block at a time: a regular file no longer than kTamanhoMaximoCsv.
// Opened without blocking and checked on the open file, so a pipe or a device put in its place
// is refused, never waited on.
class LeituraCsv
{
public:
    explicit LeituraCsv(const ArquivoTabela &arquivo) : FNome(arquivo.nome)
    {
        const QByteArray caminho = QFile::encodeName(arquivo.caminho);
        // Without O_NONBLOCK, opening a pipe that has no writer would hang here, before fstat()
        // could refuse it.
        const int fd = ::open(caminho.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            throw erro(QStringLiteral("não foi possível ler: %1").arg(MotivoErroSistema(errno)));
        // Once this succeeds FArquivo owns the descriptor and closes it, even when a later check
        // throws out of the constructor. When it fails the descriptor is still ours, hence the
        // explicit close.
        if (!FArquivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            throw erro(QStringLiteral("não foi possível ler: %1").arg(FArquivo.errorString()));
        }
        struct stat st {
        };
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            throw erro(QStringLiteral("não é um arquivo comum"));
        if (st.st_size > kTamanhoMaximoCsv)
            throw longoDemais();
    }

    // The next block, empty at the end. A file that grows while it is read still stops at the
    // limit.
    QByteArray proximoBloco()
    {
        const QByteArray bloco = FArquivo.read(kBlocoLeituraCsv);
        // A failed read returns an empty block, just as the end of the file does, so the error has
        // to be looked at first; otherwise a file cut off by a disk fault would pass as complete.
        if (FArquivo.error() != QFileDevice::NoError)
            throw erro(QStringLiteral("não foi possível ler: %1").arg(FArquivo.errorString()));
        if ((FLidos += bloco.size()) > kTamanhoMaximoCsv)
            throw longoDemais();
        return bloco;
    }

private:
    ErroImportacao erro(const QString &motivo) const { return ErroImportacao(FNome, 0, 0, motivo); }
    ErroImportacao longoDemais() const
    {
        return erro(QStringLiteral("o arquivo passa de %1, o tamanho máximo de uma tabela")
                        .arg(textoMiB(kTamanhoMaximoCsv)));
    }

    QString FNome;
    QFile FArquivo;
    qint64 FLidos = 0;
};

// arquivo.tabela must not be null. Returns the number of data rows without the header, so a file
// with only a header gives 0 and is no error. Errors from LeituraCsv already carry the file name
// and pass the catch untouched.
int importarArquivo(const ArquivoTabela &arquivo, CodificacaoCsv codificacao, EscritorBanco &escritor)
{
    LeituraCsv leitura(arquivo);
    const TabelaEsquema &tabela = *arquivo.tabela;
    try {
        std::optional<QList<int>> colunaDoCampo; // once the header was read
        int linhas = 0;
        lerCsv([&] { return leitura.proximoBloco(); }, codificacao,
               [&](const RegistroCsv &registro) {
                   // An empty optional marks the first record, the header; the same test after
                   // lerCsv() tells a file that had no record at all.
                   if (!colunaDoCampo) {
                       colunaDoCampo = colunasDoCabecalho(tabela, registro);
                       return;
                   }
                   escritor.inserir(tabela.nome, valoresDaLinha(tabela, *colunaDoCampo, registro));
                   ++linhas;
               });
        if (!colunaDoCampo)
            throw ErroCsv(
                1, 0, QStringLiteral("arquivo vazio: falta a linha de cabeçalho com os nomes das colunas"));
        return linhas;
    } catch (const ErroCsv &e) {
        throw ErroImportacao(arquivo.nome, e.linha(), e.coluna(), e.motivo());
    }
}
} // namespace

ErroImportacao::ErroImportacao(const QString &arquivo, int linha, int coluna, const QString &motivo)
    : ErroKiro(textoErro(arquivo, linha, coluna, motivo)), FArquivo(arquivo), FLinha(linha), FColuna(coluna)
{
}

QString caminhoBanco(const QString &pastaInstalacao)
{
    return QDir(pastaInstalacao).filePath(QStringLiteral("db/kiro.db"));
}

ResumoImportacao importarCsv(const QString &pastaCsv, const QString &pastaInstalacao,
                             CodificacaoCsv codificacao, TabelasSemArquivo semArquivo)
{
    const EsquemaKiro &esquema = EsquemaKiro::padrao();
    const QDir pasta(pastaCsv);
    if (!pasta.exists())
        throw ErroImportacao(pastaCsv, 0, 0, QStringLiteral("a pasta não existe"));
    // Keyed by the address of the schema's own table object, so esquema.tabela() and the loops
    // over esquema.tabelas() must meet the same objects.
    QHash<const TabelaEsquema *, ArquivoTabela> porTabela;
    // Pipes, devices and broken links are listed too, so that they are refused by name.
    const QFileInfoList arquivos = pasta.entryInfoList(QDir::Files | QDir::System, QDir::Name);
    for (const QFileInfo &info : arquivos) {
        if (info.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) != 0)
            continue;
        // isFile() follows links, so a link to a regular file is accepted.
        if (!info.isFile())
            throw ErroImportacao(info.fileName(), 0, 0, QStringLiteral("não é um arquivo comum"));
        ArquivoTabela arquivo{info.absoluteFilePath(), info.fileName(),
                              esquema.tabela(info.completeBaseName())};
        if (!arquivo.tabela)
            throw ErroImportacao(
                arquivo.nome, 0, 0,
                QStringLiteral("não há tabela \"%1\" no banco de referência").arg(info.completeBaseName()));
        // Two files can name one table, as falhas.csv and falhas.CSV do where the file system
        // tells them apart, since the suffix is compared without case.
        if (porTabela.contains(arquivo.tabela))
            throw ErroImportacao(arquivo.nome, 0, 0,
                                 QStringLiteral("a tabela %1 já vem do arquivo %2")
                                     .arg(arquivo.tabela->nome, porTabela[arquivo.tabela].nome));
        porTabela.insert(arquivo.tabela, arquivo);
    }
    if (porTabela.isEmpty())
        throw ErroImportacao(pastaCsv, 0, 0, QStringLiteral("nenhum arquivo .csv na pasta"));
    QStringList semCsv;
    for (const TabelaEsquema &tabela : esquema.tabelas())
        if (!porTabela.contains(&tabela))
            semCsv << tabela.nome;
    if (!semCsv.isEmpty() && semArquivo == TabelasSemArquivo::Recusar)
        throw ErroImportacao(pastaCsv, 0, 0,
                             QStringLiteral("faltam os arquivos das tabelas %1 (para deixá-las vazias "
                                            "use --keep-empty)")
                                 .arg(semCsv.join(QStringLiteral(", "))));

    ResumoImportacao resumo;
    // Opened after the checks on the set of files, so a refused folder never takes the lock or
    // creates db/. If a file fails below, the writer is destroyed without concluir() and the old
    // database remains.
    EscritorBanco escritor(caminhoBanco(pastaInstalacao), esquema);
    for (const TabelaEsquema &tabela : esquema.tabelas()) {
        // A table can be absent here only under ManterVazias: the schema's SQL has already created
        // it, and it simply gets no rows.
        const auto it = porTabela.constFind(&tabela);
        if (it == porTabela.constEnd())
            continue;
        resumo.linhasPorTabela.append({tabela.nome, importarArquivo(*it, codificacao, escritor)});
    }
    escritor.concluir();
    return resumo;
}

namespace
{
// Moves the files of a finished export into pastaSaida: the whole folder at once when it is
// new, otherwise file by file over the old ones.
void publicarExportacao(QTemporaryDir &nova, const QString &pastaSaida, const QStringList &nomes)
{
    if (!QFileInfo::exists(pastaSaida)) {
        // A temporary folder is private; the exported one is the user's like any new folder.
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        // umask() can only be read by setting it, so it was zeroed and restored just above. With a
        // mask of 022, 0777 & ~022 gives 0755. The mode is set before the rename, so the folder
        // never appears under its final name while still private.
        if (::chmod(QFile::encodeName(nova.path()).constData(), 0777 & ~mascara) != 0 ||
            ::rename(QFile::encodeName(nova.path()).constData(), QFile::encodeName(pastaSaida).constData()) !=
                0)
            throw ErroArquivo(QStringLiteral("não foi possível criar a pasta %1: %2")
                                  .arg(pastaSaida, MotivoErroSistema(errno)));
        nova.setAutoRemove(false);
        return;
    }
    // Each rename is one step but the series is not, so movidos decides which error is thrown.
    // With none moved the folder is as before and ErroArquivo is enough; after the first,
    // ErroExportacaoParcial tells main() that something did change.
    QStringList movidos;
    for (const QString &nome : nomes) {
        std::error_code erro;
        std::filesystem::rename(std::filesystem::path(QDir(nova.path()).filePath(nome).toStdU16String()),
                                std::filesystem::path(QDir(pastaSaida).filePath(nome).toStdU16String()),
                                erro);
        if (erro) {
            const QString motivo = QStringLiteral("não foi possível gravar %1 em %2: %3")
                                       .arg(nome, pastaSaida, MotivoErroSistema(erro.value()));
            if (movidos.isEmpty())
                throw ErroArquivo(motivo);
            throw ErroExportacaoParcial(motivo + QStringLiteral("; já foram substituídos: ") +
                                        movidos.join(QStringLiteral(", ")));
        }
        movidos << nome;
    }
}
} // namespace

void exportarCsv(const QString &pastaInstalacao, const QString &pastaSaida, CodificacaoCsv codificacao)
{
    const QString arquivoBanco = caminhoBanco(pastaInstalacao);
    if (!QFile::exists(arquivoBanco))
        throw ErroArquivo(QStringLiteral("não existe o banco %1").arg(arquivoBanco));
    const QFileInfo destino(pastaSaida);
    if (destino.exists() && !destino.isDir())
        throw ErroArquivo(QStringLiteral("%1 não é uma pasta").arg(pastaSaida));
    const QString acima = destino.absolutePath();
    if (!QDir().mkpath(acima))
        throw ErroArquivo(QStringLiteral("não foi possível criar a pasta %1").arg(acima) +
                          ComMotivo(MotivoSemCriarPasta(acima)));
    // Every file is written beside the destination first, so a failed export changes nothing.
    QTemporaryDir nova(acima + QStringLiteral("/.") + destino.fileName() + QStringLiteral(".novo-XXXXXX"));
    if (!nova.isValid()) {
        const QString motivo = MotivoSemGravar(acima);
        throw ErroArquivo(QStringLiteral("não foi possível criar uma pasta temporária em %1: %2")
                              .arg(acima, motivo.isEmpty() ? nova.errorString() : motivo));
    }
    BancoSqlite banco(arquivoBanco, BancoSqlite::Modo::Leitura);
    QStringList nomesArquivos;
    for (const TabelaEsquema &tabela : EsquemaKiro::padrao().tabelas()) {
        QList<CampoCsv> cabecalho;
        QStringList nomes;
        for (const ColunaEsquema &c : tabela.colunas) {
            cabecalho.append({c.nome, false, 0});
            nomes.append(identificadorSql(c.nome));
        }
        QString texto = linhaCsv(cabecalho);
        // Columns are named in schema order to line up with the header; ORDER BY rowid fixes the
        // row order, which SQL otherwise leaves open.
        ComandoSqlite consulta(banco, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                          .arg(nomes.join(','), identificadorSql(tabela.nome)));
        while (consulta.proximo()) {
            QList<CampoCsv> campos;
            for (int i = 0; i < consulta.colunas(); ++i) {
                const Valor v = consulta.valor(i);
                CampoCsv campo;
                // A null matches none of the three cases and stays an empty field without quotes.
                // Text is marked as quoted even when empty, so valoresDaLinha() can tell the two
                // apart on the way back.
                if (const auto *n = std::get_if<qint64>(&v)) {
                    campo.texto = QString::number(*n);
                } else if (const auto *d = std::get_if<double>(&v)) {
                    // The fewest digits that read back as the same double: 0.1 is written "0.1",
                    // not with 17 digits. The separator is a point in every locale.
                    campo.texto = QString::number(*d, 'g', QLocale::FloatingPointShortest);
                } else if (const auto *t = std::get_if<QString>(&v)) {
                    campo.texto = *t;
                    campo.entreAspas = true;
                }
                campos.append(campo);
            }
            texto += linhaCsv(campos);
        }
        const QString nomeArquivo = tabela.nome + QStringLiteral(".csv");
        QByteArray bytes;
        try {
            bytes = codificarCsv(texto, codificacao);
        } catch (const ErroCsv &e) {
            throw ErroImportacao(nomeArquivo, e.linha(), e.coluna(), e.motivo());
        }
        QFile saida(QDir(nova.path()).filePath(nomeArquivo));
        // write() may only fill QFile's buffer; flush() brings out a full disk here, where it can
        // still be reported and before anything is published.
        if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size() || !saida.flush()) {
            const QString motivo =
                MotivoSemGravar(acima, saida.error() == QFileDevice::ResourceError ? ENOSPC : 0);
            throw ErroArquivo(
                QStringLiteral("não foi possível gravar %1 em %2: %3")
                    .arg(nomeArquivo, pastaSaida, motivo.isEmpty() ? saida.errorString() : motivo));
        }
        nomesArquivos << nomeArquivo;
    }
    // On any earlier throw nova's destructor removes the temporary folder; moving starts only with
    // the full list of names.
    publicarExportacao(nova, pastaSaida, nomesArquivos);
}
