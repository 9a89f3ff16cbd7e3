/*
 * Checks the start of the program's log and the helpers behind it. Setting the path on the TLog
 * singleton does the whole job: missing folders are created, a file above the size limit is moved
 * to a numbered archive, and the header is written into the [InfGerais] section. The singleton
 * outlives each test, so those that use it set a path of their own before looking at the result.
 * The remaining tests cover the Windows version names, file sizes and dates, and the ini writer,
 * which must leave other content as it was.
 */
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "support/Erros.h"
#include "support/IniArquivo.h"
#include "support/Log.h"
#include "tests/TestSupport.h"

namespace
{
void gravarTamanho(const QString &caminho, qint64 tamanho)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(tamanho, 'x'));
}

void tocar(const QString &caminho)
{
    gravarTamanho(caminho, 1);
}

// Reads without text translation, so \r\n endings stay visible to the comparisons. A file that
// cannot be opened gives an empty string, just as an empty file does.
QString ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(Log, HeaderHoldsSystemExecutableAndDate)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("data/log/dados.log"));
    TLog::GetInstance().setArquivoLog(caminho); // the folders do not exist yet
    EXPECT_EQ(TLog::GetInstance().ArquivoLog(), caminho);
    const QString exe = QCoreApplication::applicationFilePath();
    const QString esperado = QStringLiteral("[InfGerais]\nWindows=%1\nCaminhoAplicacao=%2\nModificacado=%3\n")
                                 .arg(VersaoWindows(), QDir::toNativeSeparators(exe), DataModificacao(exe));
    EXPECT_EQ(ler(caminho), esperado);
    EXPECT_FALSE(VersaoWindows().isEmpty());
    EXPECT_FALSE(DataModificacao(exe).isEmpty());
}

TEST(Log, AssigningTwiceLeavesOneHeader)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("dados.log"));
    TLog::GetInstance().setArquivoLog(caminho);
    const QString primeiro = ler(caminho);
    // The second assignment writes the same keys over the existing ones, so the file must come out
    // unchanged instead of gaining another section.
    TLog::GetInstance().setArquivoLog(caminho);
    EXPECT_EQ(ler(caminho), primeiro);
    EXPECT_EQ(ler(caminho).count(QStringLiteral("[InfGerais]")), 1);
}

// The log starts before the database is open: a queued event (a close that asks the exit
// question) runs after it, never inside it, whether the log is written afresh or archived.
TEST(Log, RunsNoWaitingEventInsideIt)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("dados.log"));
    // Size 0 means that no file is put there, so the log starts afresh; one byte above the limit
    // takes the archiving path.
    for (const qint64 tamanho : {qint64(0), TLog::TamanhoMaximo + 1}) {
        if (tamanho)
            gravarTamanho(caminho, tamanho);
        // The flag is shared with the lambda, so it outlives this pass of the loop even if the
        // event were delivered later.
        const auto rodou = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [rodou] { *rodou = true; }, Qt::QueuedConnection);
        TLog::GetInstance().setArquivoLog(caminho);
        EXPECT_FALSE(*rodou) << tamanho;
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(*rodou);
    }
}

TEST(Log, RotatesOnlyAboveOneMebibyte)
{
    const struct {
        // The limit itself still fits: 1048576 bytes stay in place and grow by the header, 1048577
        // are moved.
        qint64 tamanho;
        bool arquivado;
    } casos[] = {{1048576, false}, {1048577, true}};
    for (const auto &c : casos) {
        QTemporaryDir dir;
        const QString caminho = dir.filePath(QStringLiteral("dados.log"));
        gravarTamanho(caminho, c.tamanho);
        TLog::GetInstance().setArquivoLog(caminho);
        const QString arquivo = dir.filePath(QStringLiteral("dados.log1.ini"));
        EXPECT_EQ(QFileInfo::exists(arquivo), c.arquivado) << c.tamanho;
        if (c.arquivado) {
            // An unchanged size shows that the file was moved before the header was written.
            EXPECT_EQ(TamanhoArquivo(arquivo), c.tamanho);
            EXPECT_TRUE(ler(caminho).startsWith(QStringLiteral("[InfGerais]"))); // a fresh log
        } else {
            EXPECT_GT(TamanhoArquivo(caminho), c.tamanho);
        }
    }
}

TEST(Log, ArchiveTakesTheSmallestFreeNumber)
{
    // The lowest gap wins: with 1 and 2 taken the next is 3, but with only 2 taken it is 1, so a
    // higher number does not always mean a newer archive.
    const struct {
        QStringList presentes;
        const char *proximo;
    } casos[] = {
        {{}, "dados.log1.ini"},
        {{"dados.log1.ini", "dados.log2.ini"}, "dados.log3.ini"},
        {{"dados.log2.ini"}, "dados.log1.ini"},
    };
    for (const auto &c : casos) {
        QTemporaryDir dir;
        for (const QString &p : c.presentes)
            tocar(dir.filePath(p));
        EXPECT_EQ(NomeArquivamentoLog(dir.filePath(QStringLiteral("dados.log"))),
                  dir.filePath(QString::fromLatin1(c.proximo)));
    }
    // every ".ini" leaves the stem
    EXPECT_EQ(NomeArquivamentoLog(QStringLiteral("/nao/existe/a.ini.b.ini")),
              QStringLiteral("/nao/existe/a.b1.ini"));

    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("dados.log"));
    tocar(dir.filePath(QStringLiteral("dados.log1.ini")));
    tocar(dir.filePath(QStringLiteral("dados.log2.ini")));
    gravarTamanho(caminho, 1048577);
    TLog::GetInstance().setArquivoLog(caminho);
    EXPECT_EQ(TamanhoArquivo(dir.filePath(QStringLiteral("dados.log3.ini"))), 1048577);
}

TEST(Log, FullLogThatCannotMoveIsKeptInPlace)
{
    // ".ini" leaves the folder names too: the archive would go to a folder that does not exist
    QTemporaryDir dir;
    // Dropping .ini turns log.ini/dados.log into log/dados.log, so the archive would be
    // log/dados.log1.ini, and the folder log does not exist.
    const QString pasta = dir.filePath(QStringLiteral("log.ini"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString caminho = pasta + QStringLiteral("/dados.log");
    gravarTamanho(caminho, 1048577);
    TLog::GetInstance().setArquivoLog(caminho);
    EXPECT_GT(TamanhoArquivo(caminho), 1048577); // the header went into the old file
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{QStringLiteral("dados.log")});
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("log"))));
}

TEST(Log, UnwritableFolderRaises)
{
    QTemporaryDir dir;
    const QString arquivoComum = dir.filePath(QStringLiteral("arquivo"));
    tocar(arquivoComum);
    // a folder below a plain file cannot be created, not even by root
    EXPECT_THROW(TLog::GetInstance().setArquivoLog(arquivoComum + QStringLiteral("/log/dados.log")),
                 ErroArquivo);
    // and the message says why
    EXPECT_TRUE(mensagemDe([&] {
                    TLog::GetInstance().setArquivoLog(arquivoComum + QStringLiteral("/log/dados.log"));
                }).endsWith(arquivoComum + QStringLiteral(" não é uma pasta")));
    // a log path that is itself a folder cannot be written
    const QString pasta = dir.filePath(QStringLiteral("pasta"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    EXPECT_THROW(TLog::GetInstance().setArquivoLog(pasta), ErroArquivo);
}

// A disk that fills up before the header is written whole: the log says so, naming the folder,
// and never takes a cut file for a written one.
TEST(Log, ALogThatDoesNotFitOnTheDiskIsRefusedNamingItsFolder)
{
    const struct {
        const char *caso;
        qint64 livre; // bytes left free once the disk is full
    } casos[] = {{"no room at all", 0}, {"room for the first key only", 4096}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const std::optional<QString> r = emDiscoProprio([&](const QString &disco) {
            const QString pasta = disco + QStringLiteral("/data/log");
            QDir().mkpath(pasta);
            // The reserve is written before the disk is filled and removed afterwards, which frees
            // about c.livre bytes for the log; a size of 0 frees none.
            const QString reserva = disco + QStringLiteral("/reserva");
            gravarTamanho(reserva, c.livre);
            encherDisco(disco);
            QFile::remove(reserva);
            QString m =
                mensagemDe([&] { TLog::GetInstance().setArquivoLog(pasta + QStringLiteral("/dados.log")); });
            // The disk's path is not known in advance, so it is replaced by a fixed word before
            // the message is compared.
            return m.replace(disco, QStringLiteral("DISCO"));
        });
        if (!r)
            GTEST_SKIP() << "no mount namespace can be made here";
        EXPECT_TRUE(r->contains(QStringLiteral("não há espaço livre no disco da pasta DISCO/data/log")))
            << r->toStdString();
    }
}

TEST(VersaoWindowsDe, TableAndFormat)
{
    // Pairs without a name of their own fall back to their numbers: 4.0, 6.2, 6.3 and 10.0 are
    // written with NT, 7.1 without it.
    const struct {
        int major, minor;
        const char *texto;
    } casos[] = {
        {3, 0, "Windows CE"},     {4, 1, "Windows 98"},       {4, 9, "Windows ME"},
        {5, 0, "Windows 2000"},   {5, 1, "Windows XP"},       {6, 0, "Windows Vista"},
        {6, 1, "Windows Seven"},  {10, 0, "Windows NT 10.0"}, {4, 0, "Windows NT 4.0"},
        {6, 2, "Windows NT 6.2"}, {6, 3, "Windows NT 6.3"},   {7, 1, "Windows 7.1"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(VersaoWindowsDe(c.major, c.minor), QString::fromLatin1(c.texto))
            << c.major << "." << c.minor;
}

TEST(ArquivosDoLog, SizeAndModificationDate)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("f.bin"));
    gravarTamanho(arquivo, 1234);
    EXPECT_EQ(TamanhoArquivo(arquivo), 1234);
    // A missing file gives -1, which keeps it apart from an empty one, whose size is 0.
    EXPECT_EQ(TamanhoArquivo(dir.filePath(QStringLiteral("falta"))), -1);
    EXPECT_TRUE(DataModificacao(dir.filePath(QStringLiteral("falta"))).isEmpty());
    EXPECT_TRUE(DataModificacao(dir.path()).isEmpty());

    // odd seconds are shown as the even second before
    const QDateTime impar(QDate(2023, 5, 17), QTime(14, 30, 41, 700));
    {
        // The inner block closes the file before its date is read back.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(impar, QFileDevice::FileModificationTime));
    }
    QFile outro(dir.filePath(QStringLiteral("g.bin")));
    ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
    // A second file set to 14:30:40 gives the expected text, so the comparison does not depend on
    // the date format; 14:30:41.700 must read the same.
    ASSERT_TRUE(outro.setFileTime(QDateTime(QDate(2023, 5, 17), QTime(14, 30, 40)),
                                  QFileDevice::FileModificationTime));
    outro.close();
    EXPECT_EQ(DataModificacao(arquivo), DataModificacao(outro.fileName()));
    EXPECT_TRUE(DataModificacao(arquivo).contains(QStringLiteral("30:40")))
        << DataModificacao(arquivo).toStdString();
}

TEST(TNewIniFile, WritesThroughKeepingOtherContent)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("a.ini"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("; comentario\r\n[Outra]\r\nChave=1\r\n\r\n[InfGerais]\r\nWindows=velho\r\n");
    }
    TNewIniFile ini(caminho);
    // Section and key are matched without regard to case: the section header keeps its spelling,
    // while the key line is rewritten as WINDOWS.
    ini.WriteString(QStringLiteral("infgerais"), QStringLiteral("WINDOWS"), QStringLiteral("novo"));
    ini.WriteString(QStringLiteral("InfGerais"), QStringLiteral("Extra"), QStringLiteral("x=y"));
    // A new key goes after the section's last key and before the blank line, so the gap between
    // sections stays where it was. A new section is added at the end, and all new lines take the
    // file's \r\n endings.
    ini.WriteString(QStringLiteral("Outra"), QStringLiteral("Segunda"), QStringLiteral("2"));
    ini.WriteString(QStringLiteral("Nova"), QStringLiteral("K"), QStringLiteral("v"));
    EXPECT_EQ(ler(caminho),
              QStringLiteral("; comentario\r\n[Outra]\r\nChave=1\r\nSegunda=2\r\n\r\n[InfGerais]\r\n"
                             "WINDOWS=novo\r\nExtra=x=y\r\n[Nova]\r\nK=v\r\n"));
    // The value is split off at the first equals sign, so x=y comes back whole.
    EXPECT_EQ(ini.ReadString(QStringLiteral("InfGerais"), QStringLiteral("extra")), QStringLiteral("x=y"));
    // Windows exists only in InfGerais, so asking for it in Outra gives the default.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Outra"), QStringLiteral("Windows"), QStringLiteral("?")),
              QStringLiteral("?"));
}
} // namespace
