/*
 * Drives the exchange between a folder of CSV files and an installation's SQLite database in both
 * directions, mainly through importarCsv and exportarCsv, and in places through the built
 * kiro-import program or the CSV functions beneath them. What an import wrote is read back with
 * conteudo as typed text and compared with written-out rows or with another database. Tests of a
 * refusal take the database file's bytes beforehand and expect the same bytes afterwards, so even
 * a harmless rewrite would fail them. Tests that supply files for only some tables ask for
 * TabelasSemArquivo::ManterVazias, since a table without a file otherwise refuses the import.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

#include "data/EsquemaKiro.h"
#include "data/Sqlite.h"
#include "tests/TestSupport.h"
#include "tools/demo/ConstrutorDemo.h"
#include "tools/import/Csv.h"
#include "tools/import/EscritorBanco.h"
#include "tools/import/ImportadorCsv.h"

namespace
{
// Every table's rows in insertion order, each value with its storage type.
QMap<QString, QList<QStringList>> conteudo(const QString &arquivoBanco)
{
    BancoSqlite banco(arquivoBanco, BancoSqlite::Modo::Leitura);
    QMap<QString, QList<QStringList>> tabelas;
    for (const TabelaEsquema &t : EsquemaKiro::padrao().tabelas()) {
        // SQLite promises no row order without ORDER BY. Sorting by rowid makes the lists of two
        // databases comparable one by one, and makes a change of row order show as a difference.
        ComandoSqlite c(banco,
                        QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(identificadorSql(t.nome)));
        QList<QStringList> linhas;
        while (c.proximo()) {
            QStringList valores;
            // The description keeps types apart: the integer 50 becomes 50, the text S becomes
            // 'S', an empty text becomes '' and a null becomes NULL. Comparing plain strings would
            // let 7 and '7' pass as equal.
            for (const Valor &v : c.linha())
                valores.append(descreverValor(v));
            linhas.append(valores);
        }
        // A table without rows is entered too, so the map has a key for each table of the schema.
        tabelas.insert(t.nome, linhas);
    }
    return tabelas;
}
} // namespace

TEST(ImportarCsv, DemoDatabaseRoundTripsThroughCsv)
{
    QTemporaryDir demo, csv, importada, csv2;
    construirInstalacaoDemo(demo.path());
    exportarCsv(demo.path(), csv.path());
    // One file for each table, the empty ones included. The import below uses the default handling
    // of tables without a file, which would refuse the folder if one were left out.
    EXPECT_EQ(QDir(csv.path()).entryList({"*.csv"}).size(), EsquemaKiro::padrao().tabelas().size());

    // The target is an empty folder: the import has to create the database in it, not only replace
    // one.
    const ResumoImportacao resumo = importarCsv(csv.path(), importada.path());
    EXPECT_EQ(resumo.linhasPorTabela.size(), EsquemaKiro::padrao().tabelas().size());
    const auto original = conteudo(caminhoBanco(demo.path()));
    const auto copia = conteudo(caminhoBanco(importada.path()));
    for (auto it = original.cbegin(); it != original.cend(); ++it)
        EXPECT_EQ(copia.value(it.key()), it.value()) << it.key().toStdString();
    // Two empty databases would also compare equal, so this makes sure that the demo really held
    // rows.
    EXPECT_GT(original.value("MONTADORAS").size(), 0);

    // Exporting the imported database gives the same files again.
    exportarCsv(importada.path(), csv2.path());
    // Comparing bytes also covers what conteudo does not see, such as header, quoting, separators
    // and line ends.
    for (const QString &nome : QDir(csv.path()).entryList({"*.csv"}))
        EXPECT_EQ(lerBytes(csv2.path() + '/' + nome), lerBytes(csv.path() + '/' + nome))
            << nome.toStdString();
}

TEST(ImportarCsv, FaultyInputLeavesTheDatabaseAsItWas)
{
    struct Caso {
        const char *oQue;
        const char *arquivo;
        // A QByteArray carries its own length, so a case can hold a NUL, invalid UTF-8 or a
        // megabyte of data. The NUL is joined on as a one-byte array because a literal converted
        // to QByteArray ends at its first NUL.
        QByteArray bytes;
        int linha, coluna; // expected place; 0 when the message names only the file
    };
    const Caso casos[] = {
        {"truncated row", "MODELOS.csv",
         "CODIGO_MONTADORA,CODIGO_MODELO,NOME_MODELO\r\n10,101,Brisa\r\n10,10", 3, 3},
        {"truncated inside quotes", "MODELOS.csv", "CODIGO_MONTADORA,CODIGO_MODELO,NOME_MODELO\n10,101,\"Bri",
         2, 3},
        {"unknown table", "MONTADORES.csv", "CODIGO_MONTADORA\n1\n", 0, 0},
        {"unknown column", "MONTADORAS.csv", "CODIGO_MONTADORA,NOME,LIBERADO\n1,Aurora,S\n", 1, 2},
        {"bad integer", "MONTADORAS.csv", "CODIGO_MONTADORA,NOME_MONTADORA\n1,Aurora\n2x,Bravia\n", 3, 1},
        {"bad real", "VISUALGRAPH.csv",
         "CODIGO_GRUPO_VISUALGRAPH;CODIGO_PARAMETRO;LIMITE_INFERIOR;LIMITE_SUPERIOR\n1;2;0,5;muito\n", 2, 4},
        {"missing required value", "falhas.csv",
         "codigo_grupo_falhas,codigo_falha_scanner,codigo_falha_pc\n1,,P0100\n", 2, 2},
        {"too many fields", "SINTOMAS.csv", "ID_GRUPO_SINTOMAS,TITULO_SINTOMA\n1,a,b\n", 2, 3},
        {"text after a closing quote", "SINTOMAS.csv", "ID_GRUPO_SINTOMAS,TITULO_SINTOMA\n1,\"a\"b\n", 2, 2},
        {"invalid UTF-8", "SINTOMAS.csv", "ID_GRUPO_SINTOMAS,TITULO_SINTOMA\n1,ok\n2,Igni\xe7\xe3o\n", 3, 2},
        {"column twice", "SINTOMAS.csv", "ID_GRUPO_SINTOMAS,id_grupo_sintomas\n1,1\n", 1, 2},
        {"quoted field over 1 MiB", "SINTOMAS.csv",
         "ID_GRUPO_SINTOMAS,TITULO_SINTOMA\n1,ok\n2,\"" + QByteArray(1024 * 1024 + 1, 'a') + "\"\n", 3, 2},
        {"unquoted field over 1 MiB in two-byte letters", "SINTOMAS.csv",
         "ID_GRUPO_SINTOMAS,TITULO_SINTOMA\n1," + QByteArray("\xc3\xa9").repeated(512 * 1024 + 1) + "\n", 2,
         2},
        {"NUL inside quotes", "SINTOMAS.csv",
         "ID_GRUPO_SINTOMAS,TITULO_SINTOMA\n1,\"a" + QByteArray(1, '\0') + "b\"\n", 2, 2},
        {"NUL without quotes", "SINTOMAS.csv",
         "ID_GRUPO_SINTOMAS,TITULO_SINTOMA\n1,ok\n2," + QByteArray(1, '\0') + "\n", 3, 2},
        {"long bad number", "MONTADORAS.csv",
         "CODIGO_MONTADORA,NOME_MONTADORA\n\"" + QByteArray(500000, '9') + "x\",Aurora\n", 2, 1},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.oQue);
        // A new installation for each case, with a row already in it, so that wrongly emptying the
        // table would change the file as much as adding to it.
        InstalacaoTeste inst("INSERT INTO MONTADORAS VALUES (99, 'Existente', 'S', 'N');");
        const QByteArray antes = lerBytes(inst.banco());
        QTemporaryDir csv;
        // A good file beside the bad one: it must not get in either.
        gravarArquivo(csv.path() + "/MONTADORAS.csv", "CODIGO_MONTADORA,NOME_MONTADORA\n1,Nova\n");
        // When the faulty file is itself MONTADORAS.csv, it takes the place of the good one just
        // written.
        gravarArquivo(csv.path() + '/' + caso.arquivo, caso.bytes);
        QString mensagem;
        try {
            importarCsv(csv.path(), inst.pasta(), CodificacaoCsv::Utf8, TabelasSemArquivo::ManterVazias);
            // A non-fatal failure: the checks after the catch still run and show whether the
            // database was changed as well.
            ADD_FAILURE() << "accepted";
        } catch (const ErroImportacao &e) {
            mensagem = e.mensagem();
            EXPECT_EQ(e.arquivo(), QString::fromLatin1(caso.arquivo));
            EXPECT_EQ(e.linha(), caso.linha) << mensagem.toStdString();
            EXPECT_EQ(e.coluna(), caso.coluna) << mensagem.toStdString();
        }
        EXPECT_TRUE(mensagem.contains(caso.arquivo)) << mensagem.toStdString();
        const QString linha = QStringLiteral("linha %1").arg(caso.linha);
        const QString coluna = QStringLiteral("coluna %1").arg(caso.coluna);
        // A case with 0 skips the check, since its message names only the file.
        EXPECT_TRUE(!caso.linha || mensagem.contains(linha)) << mensagem.toStdString();
        EXPECT_TRUE(!caso.coluna || mensagem.contains(coluna)) << mensagem.toStdString();
        // A huge or binary value is cut to a short excerpt.
        EXPECT_LT(mensagem.size(), 300) << mensagem.left(300).toStdString();
        EXPECT_FALSE(mensagem.contains(QChar(0)));
        EXPECT_EQ(lerBytes(inst.banco()), antes);
        // Neither a temporary database nor a lock file may stay beside the real one after a
        // refusal.
        EXPECT_EQ(QDir(inst.pasta() + "db").entryList(QDir::Files), QStringList{"kiro.db"});
    }
}

namespace
{
// The records read, one line each (fields with their line and quoting), or the fault's place and
// reason alone: which records came before it makes no difference to an import.
std::string registrosLidos(const std::function<void(const std::function<void(const RegistroCsv &)> &)> &ler)
{
    // Gathered outside the try block, but dropped when a fault comes: block reading may have
    // delivered records before the fault that whole-text reading never reached, and both must
    // still give the same result.
    QStringList lidos;
    try {
        ler([&](const RegistroCsv &r) {
            QStringList campos;
            for (const CampoCsv &c : r.campos)
                campos << QStringLiteral("%1%2@%3").arg(c.entreAspas ? "\"" : "", c.texto).arg(c.linha);
            lidos << QString::number(r.linha) + ": " + campos.join('|');
        });
    } catch (const ErroCsv &e) {
        return QStringLiteral("ErroCsv %1,%2 %3")
            .arg(e.linha())
            .arg(e.coluna())
            .arg(e.motivo())
            .toStdString();
    }
    return lidos.join('\n').toStdString();
}
} // namespace

// A file read a block at a time gives the records, and the faults with their places, that the
// whole text gives, wherever the blocks end: inside a quoted line break, a doubled quote, a
// CR LF, a letter of several bytes or the header.
TEST(ImportarCsv, ReadingInBlocksGivesWhatTheWholeTextGives)
{
    // The first four texts are good and the last three faulty. Among them they hold CR LF, LF and
    // lone CR line ends, blank lines, a byte-order mark at the start and again before a record,
    // letters of two, three and four bytes, and quoted breaks that move the line number of the
    // fields after them.
    const QByteArray casos[] = {
        "A;B\r\n1;\"dois\r\nlinhas\"\r\n\r\n3;\"aspas \"\"dentro\"\"\"\r\n4;ação\r\n",
        "\xEF\xBB\xBF"
        "A,B\n\xEF\xBB\xBF"
        "1,\"\xE2\x82\xAC\"\n2,\n\"\",\"\"\n5,\xF0\x9F\x94\xA7\n",
        "A,B\rx,y\r\rz,\"w\"",
        "A,B,C\n\"x\ny\",depois da quebra,\"z\"\n\"\n\n\",,fim",
        "A,B\n1,ok\n2,ok\n3,Igni\xe7\xe3o\n4,ok\n",
        "A,B\n1,\"aberta\n2,x\n",
        "A,B\n1,\"a\"b\n",
    };
    for (const QByteArray &bytes : casos) {
        SCOPED_TRACE(bytes.toStdString());
        // The reference result: the whole text is decoded first, then the separator is found from
        // its header, then the records are read.
        const std::string inteiro = registrosLidos([&](const auto &aoLer) {
            const QString texto = decodificarCsv(bytes, CodificacaoCsv::Utf8);
            LeitorCsv leitor(texto, LeitorCsv::separadorDoCabecalho(texto));
            RegistroCsv r;
            while (leitor.proximo(r))
                aoLer(r);
        });
        // An empty result on both sides would compare equal and prove nothing.
        ASSERT_FALSE(inteiro.empty());
        // Blocks of 1 end after every byte, so each CR LF, doubled quote and long letter gets
        // split. The longest text has 57 bytes, so 64 delivers any of them in a single block.
        for (const qsizetype bloco : {1, 2, 3, 5, 64}) {
            SCOPED_TRACE(bloco);
            // Starts again at 0 for each block size. The lambda below moves it on by reference, so
            // it must outlive the call to lerCsv.
            qsizetype lidos = 0;
            // The end is told by an empty block: 5 bytes in blocks of 3 come as 3, 2 and then 0,
            // because mid at the end of the array gives nothing.
            const auto proximo = [&] {
                const QByteArray b = bytes.mid(lidos, bloco);
                lidos += b.size();
                return b;
            };
            EXPECT_EQ(
                registrosLidos([&](const auto &aoLer) { lerCsv(proximo, CodificacaoCsv::Utf8, aoLer); }),
                inteiro);
        }
    }
}

TEST(ImportarCsv, AFolderWithoutCsvFilesIsRefused)
{
    InstalacaoTeste inst;
    const QByteArray antes = lerBytes(inst.banco());
    QTemporaryDir csv;
    gravarArquivo(csv.path() + "/leia-me.txt", "nada");
    // mensagemDe gives the text of the error raised, so an empty text here would mean that the
    // folder was accepted.
    EXPECT_FALSE(mensagemDe([&] { importarCsv(csv.path(), inst.pasta()); }).isEmpty());
    EXPECT_EQ(lerBytes(inst.banco()), antes);
}

TEST(ImportarCsv, ReadsWindows1252Text)
{
    QTemporaryDir csv, destino;
    // "Élan", "INJEÇÃO{A}" and a euro sign, as a Portuguese Windows program writes them.
    gravarArquivo(csv.path() + "/montadoras.CSV",
                  "codigo_montadora;nome_montadora;liberado\r\n50;\xc9lan \x80;S\r\n");
    gravarArquivo(csv.path() + "/SISTEMAS.csv", "CODIGO_SISTEMA,NOME_SISTEMA\r\n1,INJE\xc7\xc3O{A}\r\n");
    // The two files use different separators, a semicolon and a comma, so the separator has to be
    // found for each file. Table names, column names and the .CSV ending are matched whatever
    // their case.
    importarCsv(csv.path(), destino.path(), CodificacaoCsv::Windows1252, TabelasSemArquivo::ManterVazias);
    const auto tabelas = conteudo(caminhoBanco(destino.path()));
    // Byte C9 becomes É and 80 becomes the euro sign. The fourth column has no place in the file's
    // header and is left null.
    EXPECT_EQ(tabelas.value("MONTADORAS"), (QList<QStringList>{{"50", "'Élan €'", "'S'", "NULL"}}));
    EXPECT_EQ(tabelas.value("SISTEMAS"), (QList<QStringList>{{"1", "'INJEÇÃO{A}'", "NULL", "NULL", "NULL"}}));

    // The same bytes read as UTF-8 are refused, with the place named.
    const QString mensagem = mensagemDe([&] {
        importarCsv(csv.path(), destino.path(), CodificacaoCsv::Utf8, TabelasSemArquivo::ManterVazias);
    });
    EXPECT_TRUE(mensagem.contains("montadoras.CSV") && mensagem.contains("linha 2"))
        << mensagem.toStdString();
    // The message also points to the encoding that would read the file.
    EXPECT_TRUE(mensagem.contains("windows-1252")) << mensagem.toStdString();
}

TEST(ImportarCsv, FieldForms)
{
    QTemporaryDir csv, destino;
    // A byte-order mark, quoted separators, doubled quotes, a line break inside quotes, blanks
    // kept, "" as empty text against an empty field as null, a column left out, a blank line.
    gravarArquivo(csv.path() + "/COMPONENTES.csv",
                  "\xEF\xBB\xBFID_GRUPO_COMPONENTES,TIPO_COMPONENTE,TITULO_COMPONENTE,TEXTO_COMPONENTE\n"
                  "22,\" 1 \",\"Injetor, \"\"A\"\"\",\"linha 1\nlinha 2\"\n"
                  "\n"
                  "22,\"\",,Texto\n"
                  " 7 ,2,Sensor,\n");
    importarCsv(csv.path(), destino.path(), CodificacaoCsv::Utf8, TabelasSemArquivo::ManterVazias);
    const auto linhas = conteudo(caminhoBanco(destino.path())).value("COMPONENTES");
    // Four line groups follow the header, but the blank one makes no row. The line break inside
    // quotes does not end its record either.
    ASSERT_EQ(linhas.size(), 3);
    // This also shows that the byte-order mark was dropped: left on, it would have become part of
    // the first column's name, which would then be unknown.
    EXPECT_EQ(linhas[0].mid(0, 4), (QStringList{"22", "' 1 '", "'Injetor, \"A\"'", "'linha 1\nlinha 2'"}));
    EXPECT_EQ(linhas[0][4], "NULL");
    EXPECT_EQ(linhas[1].mid(0, 4), (QStringList{"22", "''", "NULL", "'Texto'"}));
    // Blanks are trimmed only where the column holds a number: " 7 " is stored as the integer 7,
    // while " 1 " in the text column above keeps its blanks. The trailing comma leaves an empty
    // last field, hence the null.
    EXPECT_EQ(linhas[2].mid(0, 4), (QStringList{"7", "'2'", "'Sensor'", "NULL"}));
}

TEST(ImportarCsv, CommandLineReportsAndKeepsTheDatabase)
{
    const QString programa = QStringLiteral(KIRO_BUILD_DIR "/tools/kiro-import");
    ASSERT_TRUE(QFile::exists(programa));
    InstalacaoTeste inst;
    const QByteArray antes = lerBytes(inst.banco());
    QTemporaryDir csv;
    gravarArquivo(csv.path() + "/MODELOS.csv", "CODIGO_MONTADORA,CODIGO_MODELO\n10,abc\n");

    QProcess p;
    p.start(programa, {csv.path(), inst.pasta(), "--encoding", "windows-1252", "--keep-empty"});
    ASSERT_TRUE(p.waitForFinished(30000));
    // The program's exit codes: 1 for data it refuses, 0 for an import done, 2 for a command line
    // it cannot accept, as with the unknown encoding at the end of this test.
    EXPECT_EQ(p.exitCode(), 1);
    const QString erro = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(erro.contains("MODELOS.csv, linha 2, coluna 2")) << erro.toStdString();
    EXPECT_EQ(lerBytes(inst.banco()), antes);

    gravarArquivo(csv.path() + "/MODELOS.csv", "CODIGO_MONTADORA,CODIGO_MODELO,NOME_MODELO\n10,101,Brisa\n");
    p.start(programa, {csv.path(), inst.pasta(), "--keep-empty"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(conteudo(inst.banco()).value("MODELOS"),
              (QList<QStringList>{{"10", "101", "'Brisa'", "NULL", "NULL"}}));

    // Here the option stands before the folders; above it came after them.
    p.start(programa, {"--encoding", "ebcdic", csv.path(), inst.pasta()});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 2);
}

TEST(ImportarCsv, AFieldOfOneMebibyteIsTaken)
{
    QTemporaryDir csv, destino;
    // 524,288 letters of two bytes make exactly 1,048,576 bytes, the largest field taken. One
    // letter more is refused in FaultyInputLeavesTheDatabaseAsItWas.
    const QByteArray titulo = QByteArray("\xc3\xa9").repeated(512 * 1024); // 1 MiB of two-byte letters
    gravarArquivo(csv.path() + "/SINTOMAS.csv", "ID_GRUPO_SINTOMAS,TITULO_SINTOMA\n1,\"" + titulo + "\"\n");
    importarCsv(csv.path(), destino.path(), CodificacaoCsv::Utf8, TabelasSemArquivo::ManterVazias);
    const auto linhas = conteudo(caminhoBanco(destino.path())).value("SINTOMAS");
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][1].toUtf8(), "'" + titulo + "'");
}

TEST(ImportarCsv, TextsBeginningWithAByteOrderMarkRoundTrip)
{
    // QString::fromUtf8 drops a leading U+FEFF: the mark was lost on the way out.
    InstalacaoTeste inst(
        QString::fromUtf8("INSERT INTO SINTOMAS VALUES (1, '\uFEFFFalta', 'meio\uFEFFtexto');"
                          "INSERT INTO SINTOMAS VALUES (2, '\uFEFF\uFEFFduas', '\uFEFF');"));
    QTemporaryDir csv, importada;
    exportarCsv(inst.pasta(), csv.path());
    importarCsv(csv.path(), importada.path());
    const auto original = conteudo(inst.banco()).value("SINTOMAS");
    // Checked against a literal first: if the original were read without its mark too, the
    // comparison below would pass with the mark lost on both sides.
    EXPECT_EQ(original[0][1], QString::fromUtf8("'\uFEFFFalta'"));
    EXPECT_EQ(conteudo(caminhoBanco(importada.path())).value("SINTOMAS"), original);
}

TEST(ImportarCsv, AFailedExportLeavesTheFolderAsItWas)
{
    // The last table holds a letter Windows-1252 lacks: before, 24 of the 25 files were
    // already rewritten when the export failed.
    InstalacaoTeste inst(
        QString::fromUtf8("INSERT INTO MONTADORAS VALUES (1, 'Élan €', 'S', 'N');"
                          "INSERT INTO adaptadores VALUES (1, 'Cabo Ω', 'cabo.png', 'P01');"));
    // The export folder sits one level down, so that anything left beside it, such as a temporary
    // folder, can be seen as well.
    QTemporaryDir raiz;
    const QString saida = raiz.path() + "/csv";
    ASSERT_TRUE(QDir().mkpath(saida));
    gravarArquivo(saida + "/MONTADORAS.csv", "antigo");
    gravarArquivo(saida + "/leia-me.txt", "notas");
    const QString mensagem =
        mensagemDe([&] { exportarCsv(inst.pasta(), saida, CodificacaoCsv::Windows1252); });
    EXPECT_TRUE(mensagem.contains("adaptadores.csv") && mensagem.contains("U+03A9"))
        << mensagem.toStdString();
    // QDir sorts by name ignoring case by default, which puts leia-me.txt before MONTADORAS.csv.
    // Hidden files are listed so that a hidden temporary one would show.
    EXPECT_EQ(QDir(saida).entryList(QDir::Files | QDir::Hidden),
              QStringList({"leia-me.txt", "MONTADORAS.csv"}));
    EXPECT_EQ(lerBytes(saida + "/MONTADORAS.csv"), "antigo");
    EXPECT_EQ(QDir(raiz.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"csv"});

    // Into a folder that does not exist yet: it is not created.
    EXPECT_FALSE(mensagemDe([&] {
                     exportarCsv(inst.pasta(), raiz.path() + "/nova", CodificacaoCsv::Windows1252);
                 }).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(raiz.path() + "/nova"));

    // In UTF-8 it is written whole; a file that is not a table's stays.
    exportarCsv(inst.pasta(), saida);
    EXPECT_EQ(QDir(saida).entryList({"*.csv"}).size(), EsquemaKiro::padrao().tabelas().size());
    EXPECT_EQ(lerBytes(saida + "/leia-me.txt"), "notas");
    EXPECT_TRUE(lerBytes(saida + "/MONTADORAS.csv").contains("Élan €"));
    exportarCsv(inst.pasta(), raiz.path() + "/nova");
    EXPECT_EQ(QDir(raiz.path() + "/nova").entryList({"*.csv"}).size(),
              EsquemaKiro::padrao().tabelas().size());
    EXPECT_EQ(QDir(raiz.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"csv", "nova"}));
}

// On a full disk an import, or an export, says that the disk is full and names the folder, in
// Portuguese, and leaves nothing behind.
TEST(ImportarCsv, AFullDiskIsToldNamingTheFolder)
{
    // The function hands back a single text, so the findings are joined with line breaks here and
    // split again below. No value at all means that such a disk could not be made.
    const std::optional<QString> r = emDiscoProprio([](const QString &disco) {
        QDir().mkpath(disco + "/csv");
        QDir().mkpath(disco + "/inst/db");
        gravarArquivo(disco + "/csv/MONTADORAS.csv", "CODIGO_MONTADORA,NOME_MONTADORA\n1,Aurora\n");
        // Done while there is still room: it creates the database that the failed import must
        // leave alone and that the exports read.
        importarCsv(disco + "/csv", disco + "/inst", CodificacaoCsv::Utf8, TabelasSemArquivo::ManterVazias);
        const QByteArray banco = lerBytes(caminhoBanco(disco + "/inst"));
        encherDisco(disco);
        QStringList r;
        r << mensagemDe([&] {
            importarCsv(disco + "/csv", disco + "/inst", CodificacaoCsv::Utf8,
                        TabelasSemArquivo::ManterVazias);
        });
        // Once into a folder that does not exist and once into one that does. The first must not
        // appear in the listing of the disk.
        r << mensagemDe([&] { exportarCsv(disco + "/inst", disco + "/exportado"); });
        r << mensagemDe([&] { exportarCsv(disco + "/inst", disco + "/csv"); });
        r << (lerBytes(caminhoBanco(disco + "/inst")) == banco ? "banco igual" : "banco mudou");
        r << QDir(disco).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ');
        r << QDir(disco + "/inst/db")
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                 .join(' ');
        // The disk's path is replaced by a fixed word so that the messages can be compared whole.
        return r.join('\n').replace(disco, "DISCO");
    });
    if (!r)
        GTEST_SKIP() << "no mount namespace can be made here";
    const QStringList m = r->split('\n');
    // Three messages, the database's state and two listings. A line break inside a message would
    // shift the others, so the count is checked before indexing.
    ASSERT_EQ(m.size(), 6) << r->toStdString();
    // The import already stops at its lock file, the first thing it has to write.
    EXPECT_EQ(m[0].toStdString(),
              "não foi possível criar DISCO/inst/db/kiro.db.trava: não há espaço livre no "
              "disco da pasta DISCO/inst/db");
    for (const QString &exportacao : {m[1], m[2]}) {
        EXPECT_TRUE(exportacao.startsWith("não foi possível ")) << exportacao.toStdString();
        EXPECT_TRUE(exportacao.endsWith(": não há espaço livre no disco da pasta DISCO"))
            << exportacao.toStdString();
    }
    EXPECT_EQ(m[3], "banco igual");
    // The folder csv, the file that fills the disk and the installation, with no exportado and no
    // temporary folder.
    EXPECT_EQ(m[4].toStdString(), "csv enchimento inst");
    EXPECT_EQ(m[5], "kiro.db");
}

TEST(ImportarCsv, AKilledImportLeavesNothingTheNextOneKeeps)
{
    const QString programa = QStringLiteral(KIRO_BUILD_DIR "/tools/kiro-import");
    InstalacaoTeste inst("INSERT INTO MONTADORAS VALUES (99, 'Existente', 'S', 'N');");
    const QByteArray antes = lerBytes(inst.banco());
    const QDir db(inst.pasta() + "db");
    QTemporaryDir csv;
    QByteArray falhas = "codigo_grupo_falhas,codigo_falha_scanner,codigo_falha_pc\n";
    // 400,000 rows keep the import busy long enough to be caught at work.
    for (int i = 0; i < 400000; ++i)
        falhas += "1," + QByteArray::number(i) + ",P" + QByteArray::number(i) + '\n';
    gravarArquivo(csv.path() + "/falhas.csv", falhas);

    QProcess p;
    p.start(programa, {csv.path(), inst.pasta(), "--keep-empty"});
    ASSERT_TRUE(p.waitForStarted());
    // Polls in steps of 1 ms until the new database's temporary file appears. Waiting on the
    // process also lets QProcess notice its end, which stops the loop if the import finishes
    // first.
    while (p.state() == QProcess::Running && db.entryList({"kiro.db.novo-*"}, QDir::Files).isEmpty())
        p.waitForFinished(1);
    // On Linux this is SIGKILL: the program gets no chance to clean up, so both its temporary file
    // and its lock stay as a crash would leave them.
    p.kill();
    p.waitForFinished();
    if (p.exitStatus() != QProcess::CrashExit)
        GTEST_SKIP() << "the import ended before it could be killed";
    ASSERT_FALSE(db.entryList({"kiro.db.novo-*"}, QDir::Files).isEmpty());
    // The import builds the new database in the temporary file, so the real one is still untouched
    // at this point.
    EXPECT_EQ(lerBytes(inst.banco()), antes);

    QTemporaryDir pequeno;
    gravarArquivo(pequeno.path() + "/MONTADORAS.csv", "CODIGO_MONTADORA,NOME_MONTADORA\n1,Nova\n");
    importarCsv(pequeno.path(), inst.pasta(), CodificacaoCsv::Utf8, TabelasSemArquivo::ManterVazias);
    // The next import must get past the dead one's lock and also remove its leftover file.
    EXPECT_EQ(db.entryList(QDir::Files | QDir::Hidden), QStringList{"kiro.db"});
    // Row 99 is gone: an import replaces the contents of the database and does not add to them.
    EXPECT_EQ(conteudo(inst.banco()).value("MONTADORAS"),
              (QList<QStringList>{{"1", "'Nova'", "NULL", "NULL"}}));
}

TEST(ImportarCsv, ASecondWriterOfTheSameDatabaseIsRefused)
{
    InstalacaoTeste inst;
    const QByteArray antes = lerBytes(inst.banco());
    QTemporaryDir csv;
    gravarArquivo(csv.path() + "/MONTADORAS.csv", "CODIGO_MONTADORA,NOME_MONTADORA\n1,Nova\n");
    {
        // Holds the database for as long as this block lasts. It is destroyed without finishing
        // its work, after which the file must be unchanged and free for the next import.
        EscritorBanco primeiro(inst.banco());
        const QString mensagem = mensagemDe([&] {
            importarCsv(csv.path(), inst.pasta(), CodificacaoCsv::Utf8, TabelasSemArquivo::ManterVazias);
        });
        EXPECT_TRUE(mensagem.contains("em andamento")) << mensagem.toStdString();
        // The first one's work in progress is not taken for a leftover.
        EXPECT_TRUE(QFile::exists(primeiro.arquivoTemporario()));
    }
    EXPECT_EQ(lerBytes(inst.banco()), antes);
    importarCsv(csv.path(), inst.pasta(), CodificacaoCsv::Utf8, TabelasSemArquivo::ManterVazias);
    EXPECT_EQ(conteudo(inst.banco()).value("MONTADORAS").size(), 1);
}

TEST(ImportarCsv, ATableWithoutAFileRefusesTheImportUnlessKeptEmpty)
{
    InstalacaoTeste inst("INSERT INTO MONTADORAS VALUES (99, 'Existente', 'S', 'N');");
    const QByteArray antes = lerBytes(inst.banco());
    QTemporaryDir csv;
    gravarArquivo(csv.path() + "/MONTADORAS.csv", "CODIGO_MONTADORA,NOME_MONTADORA\n1,Nova\n");
    const QString mensagem = mensagemDe([&] { importarCsv(csv.path(), inst.pasta()); });
    for (const char *tabela : {"MODELOS", "falhas", "adaptadores", "TRADUCAO_UNIDADES"})
        EXPECT_TRUE(mensagem.contains(tabela)) << tabela << ": " << mensagem.toStdString();
    // MONTADORAS has a file, so it must not stand in the list of tables that lack one, where a
    // comma would follow its name.
    EXPECT_FALSE(mensagem.contains("MONTADORAS,")) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains("--keep-empty")) << mensagem.toStdString();
    EXPECT_EQ(lerBytes(inst.banco()), antes);

    const QString programa = QStringLiteral(KIRO_BUILD_DIR "/tools/kiro-import");
    QProcess p;
    p.start(programa, {csv.path(), inst.pasta()});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("MODELOS"));
    EXPECT_EQ(lerBytes(inst.banco()), antes);

    // Asked for, the other tables are kept empty.
    p.start(programa, {csv.path(), inst.pasta(), "--keep-empty"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(conteudo(inst.banco()).value("MONTADORAS"),
              (QList<QStringList>{{"1", "'Nova'", "NULL", "NULL"}}));
}

TEST(ImportarCsv, AFileThatIsNotARegularOneOrTooLongIsRefused)
{
    struct Caso {
        const char *oQue;
        const char *arquivo;
        // Makes the special file at the given path and tells whether that worked, so that a failed
        // setup is not taken for a refusal.
        std::function<bool(const QString &)> criar;
        const char *motivo;
    };
    // The kind of file has to be settled before reading: opening a pipe for reading normally waits
    // for a writer, and /dev/zero never ends. A link is judged by what it leads to, so one to
    // nothing is refused as well.
    const Caso casos[] = {
        {"named pipe", "falhas.csv",
         [](const QString &c) { return ::mkfifo(QFile::encodeName(c).constData(), 0600) == 0; },
         "não é um arquivo comum"},
        {"link to an endless device", "SINTOMAS.csv",
         [](const QString &c) { return QFile::link("/dev/zero", c); }, "não é um arquivo comum"},
        {"link to nothing", "SINTOMAS.csv",
         [](const QString &c) { return QFile::link(c + ".nao-existe", c); }, "não é um arquivo comum"},
        {"beyond the longest table", "SINTOMAS.csv",
         [](const QString &c) {
             QFile f(c);
             // resize sets the length without writing data, which puts the file one byte over the
             // limit at almost no cost in disk space.
             return f.open(QIODevice::WriteOnly) && f.resize(kTamanhoMaximoCsv + 1); // sparse
         },
         "256 MiB"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.oQue);
        InstalacaoTeste inst("INSERT INTO MONTADORAS VALUES (99, 'Existente', 'S', 'N');");
        const QByteArray antes = lerBytes(inst.banco());
        QTemporaryDir csv;
        gravarArquivo(csv.path() + "/MONTADORAS.csv", "CODIGO_MONTADORA,NOME_MONTADORA\n1,Nova\n");
        ASSERT_TRUE(caso.criar(csv.path() + '/' + caso.arquivo));
        QString mensagem;
        try {
            importarCsv(csv.path(), inst.pasta(), CodificacaoCsv::Utf8, TabelasSemArquivo::ManterVazias);
            ADD_FAILURE() << "accepted";
        } catch (const ErroImportacao &e) {
            mensagem = e.mensagem();
            EXPECT_EQ(e.arquivo(), QString::fromLatin1(caso.arquivo));
        }
        EXPECT_TRUE(mensagem.contains(QString::fromUtf8(caso.motivo))) << mensagem.toStdString();
        EXPECT_EQ(lerBytes(inst.banco()), antes);
    }
}

TEST(ImportarCsv, AnExportedFolderGetsTheUsersDefaultMode)
{
    InstalacaoTeste inst;
    QTemporaryDir raiz;
    // The mask can only be learnt by setting one, so it is set to 0 here to get the old value,
    // which is put back at the end. It belongs to the whole process.
    const mode_t anterior = ::umask(0);
    for (const mode_t mascara : {mode_t(022), mode_t(027)}) {
        ::umask(mascara);
        // The mask is written in base 8, giving csv-22 and csv-27, so each pass exports into a new
        // folder that exportarCsv has to create.
        const QString saida = raiz.path() + QStringLiteral("/csv-%1").arg(mascara, 0, 8);
        exportarCsv(inst.pasta(), saida);
        struct stat st {
        };
        ASSERT_EQ(::stat(QFile::encodeName(saida).constData(), &st), 0);
        // With mask 022 the folder must have mode 0755, with 027 mode 0750. A folder kept at a
        // private 0700, as temporary ones usually are, would fail both. The & 0777 drops the file
        // type bits from st_mode.
        EXPECT_EQ(st.st_mode & 0777, 0777 & ~mascara) << std::oct << (st.st_mode & 0777);
    }
    ::umask(anterior);
}

TEST(ImportarCsv, ACharacterWindows1252LacksIsNamedByItsWholeCodePoint)
{
    // The pair D83D DE00 stands for one character: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
    // Naming its units one by one would report a U+D83D that the text's reader never sees as a
    // letter.
    const struct {
        QString texto, ponto;
    } casos[] = {
        {QString::fromUtf8("a\nCabo Ω"), "U+03A9"},
        {QString::fromUtf8("rosto 😀 feliz"), "U+1F600"}, // two UTF-16 units
        {QString(QChar(0xD83D)), "U+D83D"},              // half a pair alone is named as it is
    };
    for (const auto &c : casos) {
        try {
            codificarCsv(c.texto, CodificacaoCsv::Windows1252);
            ADD_FAILURE() << "encoded " << c.ponto.toStdString();
        } catch (const ErroCsv &e) {
            // Compared whole, not searched for a part, so that U+1F600 cannot be followed by a
            // second code for the other half of the pair.
            EXPECT_EQ(e.motivo(), "o caractere " + c.ponto + " não existe em Windows-1252");
        }
    }
}
