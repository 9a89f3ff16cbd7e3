#pragma once

#include <QString>
#include <QStringList>

// An INI file whose every write goes to disk at once: the file is read, the key replaced or
// added in its section, and the whole written back, other content kept as it was. Section
// and key names compare without regard to case, as the Windows profile functions do.
class TNewIniFile
{
public:
    explicit TNewIniFile(const QString &arquivo);

    // Raises ErroArquivo when the file cannot be written.
    void WriteString(const QString &secao, const QString &chave, const QString &valor);
    QString ReadString(const QString &secao, const QString &chave, const QString &padrao = {}) const;

private:
    QStringList lerLinhas(QString *quebra) const;

    QString FArquivo;
};
