/*
 * Reads and changes single keys of an INI file without keeping its contents in memory. Each call
 * goes through lerLinhas, which splits the file into lines. ReadString walks them, tracking
 * whether it is inside the wanted section; WriteString replaces or adds one line and saves the
 * whole file again. A change made on disk between two calls is therefore seen by the next one.
 */
#include "support/IniArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "support/Erros.h"
#include "support/MotivoFalha.h"

namespace
{
#ifdef Q_OS_WIN
const QString kQuebraPadrao = QStringLiteral("\r\n");
#else
const QString kQuebraPadrao = QStringLiteral("\n");
#endif

// Blanks around the name and text after the bracket are dropped: "[ Geral ] x" gives "Geral". nome
// is set only when the line is a header.
bool ehSecao(const QString &linha, QString *nome)
{
    const QString t = linha.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype fecha = t.indexOf(QLatin1Char(']'));
    if (fecha < 0)
        return false;
    *nome = t.mid(1, fecha - 1).trimmed();
    return true;
}

// Splits at the first '=', so a value may hold others: "a = b=c" has the key a and the value
// "b=c".
bool ehChave(const QString &linha, const QString &chave, QString *valor = nullptr)
{
    const qsizetype igual = linha.indexOf(QLatin1Char('='));
    if (igual < 0)
        return false;
    if (linha.left(igual).trimmed().compare(chave, Qt::CaseInsensitive) != 0)
        return false;
    if (valor)
        *valor = linha.mid(igual + 1).trimmed();
    return true;
}
} // namespace

TNewIniFile::TNewIniFile(const QString &arquivo) : FArquivo(arquivo) {}

// A file that does not open gives no lines and the platform's line break, which lets WriteString
// start a new file. A single CR LF makes CR LF the break of the whole file when it is written
// back.
QStringList TNewIniFile::lerLinhas(QString *quebra) const
{
    QFile f(FArquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        if (quebra)
            *quebra = kQuebraPadrao;
        return {};
    }
    QString texto = QString::fromUtf8(f.readAll());
    if (quebra)
        *quebra = texto.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : kQuebraPadrao;
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // The break that ends the file leaves an empty last piece. WriteString appends that break
    // again, so keeping the piece would add a blank line on every write.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

QString TNewIniFile::ReadString(const QString &secao, const QString &chave, const QString &padrao) const
{
    const QStringList linhas = lerLinhas(nullptr);
    bool dentro = false;
    for (const QString &linha : linhas) {
        QString nome;
        if (ehSecao(linha, &nome)) {
            // Set afresh at each header: sections repeated under one name are all searched, and
            // the first matching key wins.
            dentro = nome.compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString valor;
        if (dentro && ehChave(linha, chave, &valor))
            return valor;
    }
    return padrao;
}

// Edits the first section of that name, creating it at the end of the file when there is none. A
// new key goes after the section's last non-blank line: with the lines "[A]", "x=1", "", "[B]",
// fimSecao is 2, so the key lands under x=1 and the blank line still parts the sections.
void TNewIniFile::WriteString(const QString &secao, const QString &chave, const QString &valor)
{
    QString quebra;
    QStringList linhas = lerLinhas(&quebra);
    const QString nova = chave + QLatin1Char('=') + valor;

    qsizetype inicioSecao = -1; // line after the header
    qsizetype fimSecao = -1;    // line after the last non-blank line of the section
    bool gravada = false;
    for (qsizetype i = 0; i < linhas.size() && !gravada; ++i) {
        QString nome;
        if (ehSecao(linhas[i], &nome)) {
            if (inicioSecao >= 0)
                break;
            if (nome.compare(secao, Qt::CaseInsensitive) == 0)
                inicioSecao = fimSecao = i + 1;
            continue;
        }
        if (inicioSecao < 0)
            continue;
        if (ehChave(linhas[i], chave)) {
            linhas[i] = nova;
            gravada = true;
        } else if (!linhas[i].trimmed().isEmpty())
            fimSecao = i + 1;
    }
    if (!gravada) {
        if (inicioSecao >= 0)
            linhas.insert(fimSecao, nova);
        else {
            linhas << QLatin1Char('[') + secao + QLatin1Char(']') << nova;
        }
    }

    QSaveFile saida(FArquivo);
    // Folders that refuse a temporary file beside the target still get a direct write.
    saida.setDirectWriteFallback(true);
    const QByteArray dados = (linhas.join(quebra) + quebra).toUtf8();
    // The buffer is written out here: commit() would put a file whose last write failed in place.
    if (!saida.open(QIODevice::WriteOnly) || saida.write(dados) != dados.size() || !saida.flush() ||
        !saida.commit()) {
        // A resource error is passed on as a full disk; when MotivoSemGravar has no reason to
        // give, Qt's own error text is used.
        const QString motivo = MotivoSemGravar(QFileInfo(FArquivo).absolutePath(),
                                               saida.error() == QFileDevice::ResourceError ? ENOSPC : 0);
        throw ErroArquivo(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                              .arg(FArquivo, motivo.isEmpty() ? saida.errorString() : motivo));
    }
}
