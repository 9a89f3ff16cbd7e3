/*
 * Checks the text helpers, the readers of the version and service pack stamps, and how errors are
 * told in a program without widgets. The ZerosEsq tests swap in a handler that counts reports and
 * put the former one back after each test. The stamp tests write files of filler around given
 * bytes and read them back, and one compares the running executable with the source the build
 * generated. The last test catches Qt's messages instead and needs ZerosEsq's usual report in
 * place, so it depends on the fixture having restored it.
 */
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/TratadorErros.h"
#include "support/Utilitarios.h"

namespace
{
// Kept at file level because the handler is a plain function and can carry no state of its own.
int gAvisos = 0;
QString gUltimoAviso;
void contarAviso(const QString &mensagem)
{
    ++gAvisos;
    gUltimoAviso = mensagem;
}

// Installs the counting handler for one test at a time; the setter returns the handler it
// replaces, which is what TearDown puts back.
class ZerosEsqTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gAvisos = 0;
        FAnterior = definirAvisoZerosEsq(contarAviso);
    }
    void TearDown() override { definirAvisoZerosEsq(FAnterior); }
    AvisoErro FAnterior = nullptr;
};

TEST_F(ZerosEsqTeste, PadsWholeNumbers)
{
    // The width counts digits and not the sign, so -5 at width 3 becomes -005. A number that is
    // already long enough is never cut, a width of 0 or less changes nothing, and -0 keeps its
    // sign.
    const struct {
        const char *numero;
        int largura;
        const char *esperado;
    } casos[] = {
        {"12", 5, "00012"},    {"-5", 3, "-005"}, {"123456", 5, "123456"}, {"007", 5, "00007"},
        {"12345", 5, "12345"}, {"0", 5, "00000"}, {"-123", 2, "-123"},     {"42", 0, "42"},
        {"-0", 3, "-000"},     {"7", -1, "7"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ZerosEsq(QString::fromLatin1(c.numero), c.largura), QString::fromLatin1(c.esperado))
            << c.numero << " / " << c.largura;
    EXPECT_EQ(gAvisos, 0);
}

TEST_F(ZerosEsqTeste, NotAWholeNumberIsReportedOnceAndTakenAsZero)
{
    // Empty text, a lone minus, a leading space and a plus sign are all refused, and so is
    // 99999999999, whose digits are fine but which does not fit a 32-bit integer.
    const char *casos[] = {"12a", "abc", "", "-", "1.5", " 12", "+3", "99999999999"};
    for (const char *numero : casos) {
        // Reset for each text, so that one reported twice cannot make up for one not reported.
        gAvisos = 0;
        EXPECT_EQ(ZerosEsq(QString::fromLatin1(numero), 5), QStringLiteral("00000")) << numero;
        EXPECT_EQ(gAvisos, 1) << numero;
    }
    EXPECT_EQ(gUltimoAviso, QStringLiteral("O número enviado para a função ZerosEsq não é inteiro"));
}

TEST(CortaEmChave, CutsAtTheFirstBrace)
{
    // The brace and all after it go, but the space before it stays; a text without a brace comes
    // back whole.
    const struct {
        const char *texto;
        const char *esperado;
    } casos[] = {
        {"INJEÇÃO {MPFI}", "INJEÇÃO "}, {"{tudo}", ""}, {"ABS", "ABS"}, {"a{b{c", "a"}, {"", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CortaEmChave(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado)) << c.texto;
}

// A fake executable: filler around the given bytes.
QString gravar(const QTemporaryDir &dir, const QString &nome, const QByteArray &meio,
               qsizetype enchimento = 1000)
{
    // Returns an empty path if the file cannot be opened. The file is closed when the function
    // ends, so the caller reads it complete.
    const QString caminho = dir.filePath(nome);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(QByteArray(enchimento, '\x7f'));
    f.write(meio);
    f.write(QByteArray(enchimento, '\0'));
    return caminho;
}

TEST(VersaoArquivo, ReadsTheStampOfAFile)
{
    QTemporaryDir dir;
    // A stamp counts only with four numbers in range and its closing semicolon; leading zeros are
    // dropped from the result. Anything else gives an empty text.
    const struct {
        const char *nome;
        QByteArray conteudo;
        const char *esperado;
    } casos[] = {
        {"com", QByteArray("KIRO-FILEVERSION:2.1.0.7;"), "2.1.0.7"},
        {"zeros", QByteArray("KIRO-FILEVERSION:02.01.00.07;"), "2.1.0.7"},
        {"sem", QByteArray("nada aqui"), ""},
        // broken stamps are skipped, a later valid one still counts
        {"partida", QByteArray("KIRO-FILEVERSION:2.1;KIRO-FILEVERSION:3.4.5.6;"), "3.4.5.6"},
        {"semfim", QByteArray("KIRO-FILEVERSION:1.2.3.4"), ""},
        {"grande", QByteArray("KIRO-FILEVERSION:1.2.3.99999;"), ""},
        {"letras", QByteArray("KIRO-FILEVERSION:a.b.c.d;"), ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(VersaoArquivo(gravar(dir, QString::fromLatin1(c.nome), c.conteudo)),
                  QString::fromLatin1(c.esperado))
            << c.nome;
    // A missing file and a folder in place of a file both give an empty text too.
    EXPECT_EQ(VersaoArquivo(dir.filePath(QStringLiteral("falta"))), QString());
    EXPECT_EQ(VersaoArquivo(dir.path()), QString());
}

TEST(VersaoArquivo, FindsAStampAcrossTheEdgeOfARead)
{
    // The file is read in blocks of 4 MiB: put the stamp across the first edge, then at the very end.
    QTemporaryDir dir;
    const QByteArray marca("KIRO-FILEVERSION:9.8.7.6;");
    // The number of stamp bytes before the edge. The stamp is 25 bytes long, so 1 leaves only its
    // K in the first block, 20 splits the version itself, and 24 leaves only the semicolon for the
    // second.
    for (qsizetype recuo : {qsizetype(1), qsizetype(5), qsizetype(20), marca.size() - 1}) {
        const QString caminho = dir.filePath(QStringLiteral("borda%1").arg(recuo));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4 * 1024 * 1024 - recuo, 'x'));
        f.write(marca);
        f.write(QByteArray(100, 'y'));
        // Closed here because the file object is still alive while VersaoArquivo reads the path,
        // and buffered bytes might not be on disk.
        f.close();
        EXPECT_EQ(VersaoArquivo(caminho), QStringLiteral("9.8.7.6")) << recuo;
    }
    // Twenty bytes of filler, then the stamp appended, so that its semicolon is the last byte of
    // the file.
    const QString noFim = gravar(dir, QStringLiteral("fim"), QByteArray(), 10);
    QFile f(noFim);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(marca);
    f.close();
    EXPECT_EQ(VersaoArquivo(noFim), QStringLiteral("9.8.7.6"));
}

// The generated source of the stamp holds the numbers the build gave.
QString versaoDoBuild(const char *rotulo)
{
    QFile f(QStringLiteral(KIRO_BUILD_DIR "/version_stamp.cpp"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString texto = QString::fromUtf8(f.readAll());
    // Takes what stands between the label's colon and the next semicolon. A source that cannot be
    // read or has no such label gives an empty text, which the caller checks for first.
    const QRegularExpression re(QStringLiteral("KIRO-%1:([^;]*);").arg(QLatin1String(rotulo)));
    return re.match(texto).captured(1);
}

TEST(VersaoArquivo, TheRunningExecutableCarriesTheProjectStamp)
{
    const QString esperado = versaoDoBuild("FILEVERSION");
    ASSERT_FALSE(esperado.isEmpty());
    EXPECT_EQ(VersaoArquivo(QCoreApplication::applicationFilePath()), esperado);
    EXPECT_EQ(SPInfo(QCoreApplication::applicationFilePath()),
              QStringLiteral(" - SP ") + versaoDoBuild("SERVICEPACK"));
}

TEST(SPInfo, ServicePackTextOrNothing)
{
    QTemporaryDir dir;
    // The prefix comes back in every case; only the text after it depends on a complete stamp.
    const struct {
        const char *nome;
        QByteArray conteudo;
        const char *esperado;
    } casos[] = {
        {"sp120", QByteArray("KIRO-FILEVERSION:2.1.0.7;KIRO-SERVICEPACK:120;"), " - SP 120"},
        {"vazio", QByteArray("KIRO-SERVICEPACK:;"), " - SP "},
        {"sem", QByteArray("KIRO-FILEVERSION:2.1.0.7;"), " - SP "},
        {"semfim", QByteArray("KIRO-SERVICEPACK:120"), " - SP "},
        {"longo", QByteArray("KIRO-SERVICEPACK:") + QByteArray(256, '9') + ';', " - SP "},
    };
    for (const auto &c : casos)
        EXPECT_EQ(SPInfo(gravar(dir, QString::fromLatin1(c.nome), c.conteudo)),
                  QString::fromLatin1(c.esperado))
            << c.nome;
    // The longest text still accepted: 255 bytes are shown, while the 256 of the case above count
    // as no stamp.
    const QByteArray limite = QByteArray(255, '7');
    EXPECT_EQ(SPInfo(gravar(dir, QStringLiteral("limite"), QByteArray("KIRO-SERVICEPACK:") + limite + ';')),
              QStringLiteral(" - SP ") + QString::fromLatin1(limite));
    EXPECT_EQ(SPInfo(dir.filePath(QStringLiteral("falta"))), QStringLiteral(" - SP "));
}
// This program links no widgets: errors and ZerosEsq's report go to the standard error stream.
QStringList gCriticas;
// Keeps critical messages only; others that arrive while it is installed are dropped.
void guardarCritica(QtMsgType tipo, const QMessageLogContext &, const QString &mensagem)
{
    if (tipo == QtCriticalMsg)
        gCriticas << mensagem;
}

TEST(SemJanelas, ErrorsAndTheZerosEsqReportGoToTheStandardErrorStream)
{
    gCriticas.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(guardarCritica);
    TratadorErros::Mostrar(QStringLiteral("no such table: FALHAS"));
    const QString zeros = ZerosEsq(QStringLiteral("x1"), 3);
    // The former handler is put back before the checks, so nothing they print passes through this
    // one.
    qInstallMessageHandler(anterior);
    EXPECT_EQ(zeros, QStringLiteral("000"));
    EXPECT_EQ(gCriticas,
              QStringList({QStringLiteral("no such table: FALHAS"),
                           QStringLiteral("O número enviado para a função ZerosEsq não é inteiro")}));
}
} // namespace
