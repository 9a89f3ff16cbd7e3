/*
 * Keeps the activity log's path and writes its header through TNewIniFile, with free functions for
 * the system name, file date, size and archive name. setArquivoLog drives it all: it makes the
 * folder, binds the INI file, archives a log that has grown too large and writes the header. It
 * must run before anything uses fIniFile, which is null until then.
 */
#include "support/Log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QOperatingSystemVersion>
#include <QRegularExpression>
#include <QSysInfo>

#include "support/Erros.h"
#include "support/MotivoFalha.h"

namespace
{
const QString kSecao = QStringLiteral("InfGerais");
} // namespace

// Built on the first call and shared by the whole process.
TLog &TLog::GetInstance()
{
    static TLog instancia;
    return instancia;
}

void TLog::setArquivoLog(const QString &caminho)
{
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QFileInfo(pasta).isDir() && !QDir().mkpath(pasta))
        throw ErroArquivo(QStringLiteral("Não foi possível criar a pasta do log \"%1\"").arg(pasta) +
                          ComMotivo(MotivoSemCriarPasta(pasta)));
    fArqLog = caminho;
    fIniFile.reset();
    fIniFile = std::make_unique<TNewIniFile>(caminho);
    // The size check comes before the header, so the header goes into the fresh file when the old
    // one is moved away.
    VerificaTamanho();
    GravaCabecalho();
}

void TLog::VerificaTamanho()
{
    // A log that does not exist yet has size -1 and ends here.
    if (TamanhoArquivo(fArqLog) <= TamanhoMaximo)
        return;
    // TNewIniFile keeps no file open between calls, so the log can be renamed while fIniFile
    // exists. QFile::rename does not overwrite, so a name taken in the meantime makes it fail.
    const QString destino = NomeArquivamentoLog(fArqLog);
    // No free name, or the file will not move: keep writing where it is.
    if (destino.isEmpty() || !QFile::rename(fArqLog, destino))
        return;
    // Starts the log again under the same path. The file is gone by now, so the nested size check
    // returns at once and the recursion stops there. The outer call then writes the header again,
    // replacing the same keys with no duplicates.
    setArquivoLog(fArqLog);
}

void TLog::GravaCabecalho()
{
    const QString executavel = QCoreApplication::applicationFilePath();
    fIniFile->WriteString(kSecao, QStringLiteral("Windows"), VersaoWindows());
    fIniFile->WriteString(kSecao, QStringLiteral("CaminhoAplicacao"), QDir::toNativeSeparators(executavel));
    fIniFile->WriteString(kSecao, QStringLiteral("Modificacado"), DataModificacao(executavel));
}

// For "log.ini" it tries "log1.ini", then "log2.ini", up to TentativasArquivamento.
QString NomeArquivamentoLog(const QString &caminho)
{
    QString raiz = caminho;
    raiz.remove(QStringLiteral(".ini"), Qt::CaseSensitive);
    for (int n = 1; n <= TLog::TentativasArquivamento; ++n) {
        const QString nome = raiz + QString::number(n) + QStringLiteral(".ini");
        if (!QFileInfo::exists(nome))
            return nome;
    }
    return {};
}

// The version is folded into one number, 6.1 becoming 61. Versions outside the table keep their
// digits: 10.0 gives "Windows NT 10.0" and 3.1 gives "Windows 3.1".
QString VersaoWindowsDe(int major, int minor)
{
    switch (major * 10 + minor) {
    case 30:
        return QStringLiteral("Windows CE");
    case 41:
        return QStringLiteral("Windows 98");
    case 49:
        return QStringLiteral("Windows ME");
    case 50:
        return QStringLiteral("Windows 2000");
    case 51:
        return QStringLiteral("Windows XP");
    case 60:
        return QStringLiteral("Windows Vista");
    case 61:
        return QStringLiteral("Windows Seven");
    }
    // Every other version the table misses is of the NT line, but for the x.1 ones.
    const char *sufixo = minor == 1 ? "" : " NT";
    return QString::asprintf("Windows%s %d.%d", sufixo, major, minor);
}

QString VersaoWindows()
{
#ifdef Q_OS_WIN
    const QOperatingSystemVersion v = QOperatingSystemVersion::current();
    return VersaoWindowsDe(v.majorVersion(), v.minorVersion());
#else
    return QStringLiteral("%1 (%2 %3)")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion());
#endif
}

QString DataModificacao(const QString &arquivo)
{
    const QFileInfo info(arquivo);
    if (!info.exists() || info.isDir())
        return {};
    QDateTime quando = info.lastModified().toLocalTime();
    // The two-second steps of the file system's date-time form.
    const QTime hora = quando.time();
    // A second of 37 becomes 36; the milliseconds are dropped as well.
    quando.setTime(QTime(hora.hour(), hora.minute(), hora.second() - hora.second() % 2));
    const QLocale local = QLocale::system();
    // The date in the short form, the time with its seconds (the long form without the zone).
    QString formatoHora = local.timeFormat(QLocale::LongFormat);
    // In Qt's time formats t stands for the zone: "HH:mm:ss t" becomes "HH:mm:ss".
    formatoHora.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    return local.toString(quando.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           local.toString(quando.time(), formatoHora.trimmed());
}

qint64 TamanhoArquivo(const QString &arquivo)
{
    const QFileInfo info(arquivo);
    return info.exists() && !info.isDir() ? info.size() : -1;
}
