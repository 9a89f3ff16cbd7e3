#include "tools/import/ImportadorCsv.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>

#include "tools/import/EscritorBanco.h"

namespace
{
QString textoErro(const QString &arquivo, int linha, int coluna, const QString &motivo)
{
    QString onde = QStringLiteral("arquivo %1").arg(arquivo);
    if (linha > 0)
        onde += QStringLiteral(", linha %1").arg(linha);
    if (coluna > 0)
        onde += QStringLiteral(", coluna %1").arg(coluna);
    return onde + QStringLiteral(": ") + motivo;
}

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

int importarArquivo(const ArquivoTabela &arquivo, CodificacaoCsv codificacao, EscritorBanco &escritor)
{
    QFile f(arquivo.caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroImportacao(arquivo.nome, 0, 0,
                             QStringLiteral("não foi possível ler: %1").arg(f.errorString()));
    const TabelaEsquema &tabela = *arquivo.tabela;
    try {
        const QString texto = decodificarCsv(f.readAll(), codificacao);
        LeitorCsv leitor(texto, LeitorCsv::separadorDoCabecalho(texto));
        RegistroCsv cabecalho;
        if (!leitor.proximo(cabecalho))
            throw ErroCsv(
                1, 0, QStringLiteral("arquivo vazio: falta a linha de cabeçalho com os nomes das colunas"));
        // colunaDoCampo[k]: the schema column that field k of every row fills.
        QList<int> colunaDoCampo;
        for (int k = 0; k < cabecalho.campos.size(); ++k) {
            const QString nome = cabecalho.campos[k].texto.trimmed();
            const int indice = tabela.indiceColuna(nome);
            if (indice < 0)
                throw ErroCsv(cabecalho.linha, k + 1,
                              QStringLiteral("a tabela %1 não tem a coluna \"%2\"").arg(tabela.nome, nome));
            if (colunaDoCampo.contains(indice))
                throw ErroCsv(cabecalho.linha, k + 1,
                              QStringLiteral("a coluna %1 aparece duas vezes").arg(nome));
            colunaDoCampo.append(indice);
        }
        for (int i = 0; i < tabela.colunas.size(); ++i)
            if (tabela.colunas[i].obrigatoria && !colunaDoCampo.contains(i))
                throw ErroCsv(cabecalho.linha, 0,
                              QStringLiteral("falta a coluna obrigatória %1").arg(tabela.colunas[i].nome));

        int linhas = 0;
        RegistroCsv registro;
        while (leitor.proximo(registro)) {
            const int esperados = int(colunaDoCampo.size());
            const int lidos = int(registro.campos.size());
            if (lidos < esperados)
                throw ErroCsv(registro.linha, lidos + 1,
                              QStringLiteral("a linha tem %1 campos e o cabeçalho %2: falta a coluna %3 "
                                             "(arquivo truncado?)")
                                  .arg(lidos)
                                  .arg(esperados)
                                  .arg(tabela.colunas[colunaDoCampo[lidos]].nome));
            if (lidos > esperados)
                throw ErroCsv(
                    registro.linha, esperados + 1,
                    QStringLiteral("a linha tem %1 campos e o cabeçalho só %2").arg(lidos).arg(esperados));
            QList<Valor> valores(tabela.colunas.size());
            for (int k = 0; k < lidos; ++k) {
                const CampoCsv &campo = registro.campos[k];
                const ColunaEsquema &coluna = tabela.colunas[colunaDoCampo[k]];
                Valor &valor = valores[colunaDoCampo[k]];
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
                                          .arg(campo.texto, coluna.nome));
                    valor = n;
                } else {
                    double d = 0;
                    if (!lerReal(campo.texto, d))
                        throw ErroCsv(campo.linha, k + 1,
                                      QStringLiteral("\"%1\" não é um número (coluna %2)")
                                          .arg(campo.texto, coluna.nome));
                    valor = d;
                }
            }
            for (int i = 0; i < tabela.colunas.size(); ++i)
                if (tabela.colunas[i].obrigatoria && valorNulo(valores[i]))
                    throw ErroCsv(
                        registro.linha, 0,
                        QStringLiteral("a coluna %1 não pode ficar vazia").arg(tabela.colunas[i].nome));
            escritor.inserir(tabela.nome, valores);
            ++linhas;
        }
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
                             CodificacaoCsv codificacao)
{
    const EsquemaKiro &esquema = EsquemaKiro::padrao();
    const QDir pasta(pastaCsv);
    if (!pasta.exists())
        throw ErroImportacao(pastaCsv, 0, 0, QStringLiteral("a pasta não existe"));
    QHash<const TabelaEsquema *, ArquivoTabela> porTabela;
    const QFileInfoList arquivos = pasta.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &info : arquivos) {
        if (info.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) != 0)
            continue;
        ArquivoTabela arquivo{info.absoluteFilePath(), info.fileName(),
                              esquema.tabela(info.completeBaseName())};
        if (!arquivo.tabela)
            throw ErroImportacao(
                arquivo.nome, 0, 0,
                QStringLiteral("não há tabela \"%1\" no banco de referência").arg(info.completeBaseName()));
        if (porTabela.contains(arquivo.tabela))
            throw ErroImportacao(arquivo.nome, 0, 0,
                                 QStringLiteral("a tabela %1 já vem do arquivo %2")
                                     .arg(arquivo.tabela->nome, porTabela[arquivo.tabela].nome));
        porTabela.insert(arquivo.tabela, arquivo);
    }
    if (porTabela.isEmpty())
        throw ErroImportacao(pastaCsv, 0, 0, QStringLiteral("nenhum arquivo .csv na pasta"));

    ResumoImportacao resumo;
    EscritorBanco escritor(caminhoBanco(pastaInstalacao), esquema);
    for (const TabelaEsquema &tabela : esquema.tabelas()) {
        const auto it = porTabela.constFind(&tabela);
        if (it == porTabela.constEnd())
            continue;
        resumo.linhasPorTabela.append({tabela.nome, importarArquivo(*it, codificacao, escritor)});
    }
    escritor.concluir();
    return resumo;
}

void exportarCsv(const QString &pastaInstalacao, const QString &pastaSaida, CodificacaoCsv codificacao)
{
    const QString arquivoBanco = caminhoBanco(pastaInstalacao);
    if (!QFile::exists(arquivoBanco))
        throw ErroArquivo(QStringLiteral("não existe o banco %1").arg(arquivoBanco));
    if (!QDir().mkpath(pastaSaida))
        throw ErroArquivo(QStringLiteral("não foi possível criar a pasta %1").arg(pastaSaida));
    BancoSqlite banco(arquivoBanco, BancoSqlite::Modo::Leitura);
    for (const TabelaEsquema &tabela : EsquemaKiro::padrao().tabelas()) {
        QList<CampoCsv> cabecalho;
        QStringList nomes;
        for (const ColunaEsquema &c : tabela.colunas) {
            cabecalho.append({c.nome, false, 0});
            nomes.append(identificadorSql(c.nome));
        }
        QString texto = linhaCsv(cabecalho);
        ComandoSqlite consulta(banco, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                          .arg(nomes.join(','), identificadorSql(tabela.nome)));
        while (consulta.proximo()) {
            QList<CampoCsv> campos;
            for (int i = 0; i < consulta.colunas(); ++i) {
                const Valor v = consulta.valor(i);
                CampoCsv campo;
                if (const auto *n = std::get_if<qint64>(&v)) {
                    campo.texto = QString::number(*n);
                } else if (const auto *d = std::get_if<double>(&v)) {
                    campo.texto = QString::number(*d, 'g', QLocale::FloatingPointShortest);
                } else if (const auto *s = std::get_if<QString>(&v)) {
                    campo.texto = *s;
                    campo.entreAspas = true;
                }
                campos.append(campo);
            }
            texto += linhaCsv(campos);
        }
        const QString nomeArquivo = tabela.nome + QStringLiteral(".csv");
        QSaveFile saida(QDir(pastaSaida).filePath(nomeArquivo));
        QByteArray bytes;
        try {
            bytes = codificarCsv(texto, codificacao);
        } catch (const ErroCsv &e) {
            throw ErroImportacao(nomeArquivo, e.linha(), e.coluna(), e.motivo());
        }
        if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size() || !saida.commit())
            throw ErroArquivo(
                QStringLiteral("não foi possível gravar %1: %2").arg(saida.fileName(), saida.errorString()));
    }
}
