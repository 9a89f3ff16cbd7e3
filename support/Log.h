#pragma once

#include <QString>
#include <memory>

#include "support/IniArquivo.h"

// The activity log: one INI file holding where and on which system the application runs.
class TLog
{
public:
    static TLog &GetInstance();

    // Log files larger than this are moved to an archive before the header is written.
    static constexpr qint64 TamanhoMaximo = 1048576;
    // How many archive names are tried before the log is simply kept in place.
    static constexpr int TentativasArquivamento = 10000;

    QString ArquivoLog() const { return fArqLog; }
    // Creates the folder, opens the file, archives it when too large and writes the header.
    // Raises ErroArquivo when the folder or the file cannot be written.
    void setArquivoLog(const QString &caminho);

    TLog(const TLog &) = delete;
    TLog &operator=(const TLog &) = delete;

private:
    TLog() = default;
    void VerificaTamanho();
    void GravaCabecalho();

    QString fArqLog;
    std::unique_ptr<TNewIniFile> fIniFile;
};

// Name of the running system: the Windows table on Windows, the platform's own name elsewhere.
QString VersaoWindows();
// The Windows table for a version major.minor.
QString VersaoWindowsDe(int major, int minor);
// Last-modified local date and time, seconds rounded down to even; empty for a missing file or a folder.
QString DataModificacao(const QString &arquivo);
// Size in bytes, −1 when there is no such file.
qint64 TamanhoArquivo(const QString &arquivo);
// The archive name for a full log: the path without ".ini", then the smallest free number, then
// ".ini"; empty when none of the tried names is free.
QString NomeArquivamentoLog(const QString &caminho);
