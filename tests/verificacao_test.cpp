/*
 * Tests the installation checker by direct call, through the kiro-check program and through the
 * report that kiro-import prints. InstalacaoComFalhas plants known faults in a database and on
 * disk, and Plantados lists the findings they must give, in the order of the report. Both sides
 * are turned into lines of the same shape, so one comparison shows a fault missed, invented or out
 * of order; a row, its file and its entry in Plantados therefore change together. A snapshot of
 * the folder before and after a run shows that checking writes nothing. Tests of unreadable files
 * run the check as an ordinary user.
 */
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <gtest/gtest.h>

#include "data/Sqlite.h"
#include "support/Erros.h"
#include "tests/TestSupport.h"
#include "tools/check/VerificacaoInstalacao.h"
#include "tools/demo/ConstrutorDemo.h"
#include "tools/demo/DadosDemo.h"
#include "tools/import/Csv.h"
#include "tools/swf/SwfWriter.h"

namespace
{
// The tool is run from the build folder, so it has to be built before these tests.
const QString KiroCheck = QStringLiteral(KIRO_BUILD_DIR "/tools/kiro-check");

// Creates the folders on the way and replaces a file that is already there. A failed ASSERT leaves
// only this function; the test that called it goes on.
void gravar(const QString &caminho, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    f.write(bytes);
}

// The smallest movie needed here: one frame with nothing drawn on it.
QByteArray filme()
{
    swf::Movie m(100, 100, 12, swf::rgb(0xFFFFFF));
    m.root().showFrame();
    return m.bytes();
}

QByteArray png(int largura, int altura)
{
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// A plain movie whose header states more than the player takes.
QByteArray filmeQueDeclaraDemais()
{
    // An SWF file opens with three letters, a version byte and its length in four bytes, lowest
    // first. CWS marks a compressed movie and FWS a plain one, hence the change of the first
    // letter.
    QByteArray b = filme();
    if (b.startsWith("CWS"))
        b[0] = 'F';
    // One byte more than 64 MiB, 67108865, written from offset 4 as the bytes 01 00 00 04. The
    // file itself stays tiny; only what it declares is too large.
    const quint32 declarado = (64u << 20) + 1;
    for (int i = 0; i < 4; ++i)
        b[4 + i] = char((declarado >> (8 * i)) & 0xFF);
    return b;
}

// One fault of each kind, each on a row of its own, beside rows that are sound.
struct InstalacaoComFalhas {
    // Model 1 leads to groups that exist, and the faults lie in the files and titles these name.
    // Model 2 leads to a symptom group, 77, that has no rows, an adjustment, 80, titled only in
    // language 3, and a location, 99, that is not known. Fault 100 is titled only in language 3
    // and is reported; fault 101 has its title in language 1 and is not.
    InstalacaoTeste inst{QStringLiteral(
        "INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ID_GRUPO_COMPONENTES, "
        "id_grupo_ee, "
        "  id_grupo_info_falhas, CODIGO_GRUPO_FALHAS, local_conect) VALUES (1, 10, 1, 3, 4, 5, '1-3');"
        "INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ID_GRUPO_SINTOMAS, "
        "  CODIGO_GRUPO_AJUSTES, local_conect) VALUES (2, 20, 77, 8, '99');"
        "INSERT INTO COMPONENTES (ID_GRUPO_COMPONENTES, TIPO_COMPONENTE, TITULO_COMPONENTE, "
        "  ARQUIVO_IMAGEM_COMPONENTE, ARQUIVO_VIDEO_COMPONENTE, ARQUIVO_SINAL_COMPONENTE, "
        "ARQUIVO_VERIF_COMPONENTE) "
        "  VALUES (1, '2', 'Sonda', 'bom.swf', 'sumido.swf', 'Caixa.swf', '../fora.swf');"
        "INSERT INTO ESQUEMA_ELETRICO VALUES (3, 'cortado.swf');"
        "INSERT INTO ESQUEMA_ELETRICO VALUES (3, 'texto.swf');"
        "INSERT INTO ESQUEMA_ELETRICO VALUES (3, 'declara.swf');"
        "INSERT INTO falhas VALUES (5, 100, 'P0100');"
        "INSERT INTO falhas VALUES (5, 101, 'P0101');"
        "INSERT INTO traducao_falhas VALUES (5, 100, 3, 'Sensor fault');"
        "INSERT INTO traducao_falhas VALUES (5, 101, 1, 'Sensor de rotação');"
        "INSERT INTO INFO_FALHAS VALUES (4, 101, 'Texto', 'diagrama.swf');"
        "INSERT INTO ASSOCIACAO_GRUPO_AJUSTES VALUES (8, 80);"
        "INSERT INTO TRADUCAO_AJUSTES VALUES (80, 3, 'Idle adjustment');"
        "INSERT INTO programacao_modelo_sistema VALUES (1, 10, 1);"
        "INSERT INTO programacao_modelo_sistema VALUES (1, 10, 2);"
        "INSERT INTO programacao_modelo_sistema VALUES (1, 10, 3);"
        "INSERT INTO programacao_modelo_sistema VALUES (1, 10, 4);"
        "INSERT INTO adaptadores VALUES (1, 'Cabo 1', 'cabo_ok.png', 'P1');"
        "INSERT INTO adaptadores VALUES (2, 'Cabo 2', 'cabo_x.png', 'P2');"
        "INSERT INTO adaptadores VALUES (3, 'Cabo 3', 'quebrada.png', 'P3');"
        "INSERT INTO adaptadores VALUES (4, 'Cabo 4', 'enorme.png', 'P4');")};

    // Pass false to keep assoc_empresa_montadora, as the import test does to send the whole
    // database through CSV. Without the drop the first entry of Plantados no longer applies.
    explicit InstalacaoComFalhas(bool semTabela = true)
    {
        if (semTabela)
            inst.executar("DROP TABLE assoc_empresa_montadora;");
        // The folder's path already ends in a slash, so relative paths are simply added to it.
        const QString p = inst.pasta();
        gravar(p + "swf/00002/00001/bom.swf", filme());
        // The row says Caixa.swf. The two names differ only in case, which is reported as a kind
        // of its own and not as a missing file.
        gravar(p + "swf/00002/00001/caixa.swf", filme());
        // No row names this movie, so it has to turn up as the one file without a reference.
        gravar(p + "swf/00002/00001/sobra.swf", filme());
        // Three ways for a movie to be refused: its end cut off, no SWF at all, and a header that
        // declares too much.
        gravar(p + "swf/00003/00003/cortado.swf", filme().chopped(5));
        gravar(p + "swf/00003/00003/texto.swf", "isto não é um filme");
        gravar(p + "swf/00003/00003/declara.swf", filmeQueDeclaraDemais());
        gravar(p + "swf/00004/00004/diagrama.swf", filme());
        gravar(p + "adaptadores/obd.png", png(40, 30));
        gravar(p + "adaptadores/cabo_ok.png", png(40, 30));
        // The first 60 bytes keep the PNG signature and the stated size but lose the picture, so a
        // check of the header alone would not notice.
        gravar(p + "adaptadores/quebrada.png", png(40, 30).left(60));
        // One pixel over the limit in width and only 2 high, so the side breaks the rule while the
        // file stays small. cabo_x.png is not written at all, which is the fault of adapter 2.
        gravar(p + "adaptadores/enorme.png", png(LadoMaximoImagem + 1, 2));
    }
};

// The four fields that are compared; the detail of a finding is left out and checked by itself
// where it matters.
struct Esperado {
    const char *tipo, *tabela, *chave, *arquivo;
};

// The order is part of what is expected. The key gives the row's identifying columns with their
// values and then the column at fault. The path is built from the group's number padded to five
// digits, so the video of group 1 is looked for at swf/00002/00001/sumido.swf, while a name such
// as ../fora.swf is given as stored, joined to no folder.
const Esperado Plantados[] = {
    {"tabela", "assoc_empresa_montadora", "", "db/kiro.db"},
    {"ausente", "COMPONENTES", "ID_GRUPO_COMPONENTES 1, TITULO_COMPONENTE Sonda, ARQUIVO_VIDEO_COMPONENTE",
     "swf/00002/00001/sumido.swf"},
    {"caixa", "COMPONENTES", "ID_GRUPO_COMPONENTES 1, TITULO_COMPONENTE Sonda, ARQUIVO_SINAL_COMPONENTE",
     "swf/00002/00001/Caixa.swf"},
    {"nome", "COMPONENTES", "ID_GRUPO_COMPONENTES 1, TITULO_COMPONENTE Sonda, ARQUIVO_VERIF_COMPONENTE",
     "../fora.swf"},
    {"filme", "ESQUEMA_ELETRICO", "CODIGO_GRUPO 3, ARQUIVO_ESQ_ELETRICO", "swf/00003/00003/cortado.swf"},
    {"filme", "ESQUEMA_ELETRICO", "CODIGO_GRUPO 3, ARQUIVO_ESQ_ELETRICO", "swf/00003/00003/texto.swf"},
    {"filme", "ESQUEMA_ELETRICO", "CODIGO_GRUPO 3, ARQUIVO_ESQ_ELETRICO", "swf/00003/00003/declara.swf"},
    {"imagem", "adaptadores", "codigo_adaptador 3", "adaptadores/quebrada.png"},
    {"imagem", "adaptadores", "codigo_adaptador 4", "adaptadores/enorme.png"},
    {"adaptador", "adaptadores", "codigo_adaptador 2", "adaptadores/cabo_x.png"},
    {"localizacao", "ASSOCIACAO_MODELO_GRUPOS", "CODIGO_MODELO 2, CODIGO_SISTEMA 20", "LOC_GEN_99"},
    {"grupo", "ASSOCIACAO_MODELO_GRUPOS", "CODIGO_MODELO 2, CODIGO_SISTEMA 20, ID_GRUPO_SINTOMAS", ""},
    {"titulo", "falhas", "codigo_grupo_falhas 5, codigo_falha_scanner 100", ""},
    {"modo-teste", "ASSOCIACAO_MODELO_GRUPOS", "CODIGO_MODELO 2, CODIGO_SISTEMA 20, CODIGO_GRUPO_AJUSTES",
     ""},
    {"sem-referencia", "", "", "swf/00002/00001/sobra.swf"},
};

QStringList esperados()
{
    QStringList linhas;
    for (const Esperado &e : Plantados)
        linhas << QStringList{e.tipo, e.tabela, e.chave, e.arquivo}.join(" | ");
    return linhas;
}

// Has to join the same fields in the same order as esperados, or no list would match.
QStringList achados(const RelatorioInstalacao &r)
{
    QStringList linhas;
    for (const Achado &a : r.achados)
        linhas << QStringList{codigoDoTipo(a.tipo), a.tabela, a.chave, a.arquivo}.join(" | ");
    return linhas;
}

// An exit code of -1 stands for a run that did not end normally, so it cannot be taken for the 0,
// 1 or 2 of the tool.
struct Saida {
    int codigo = -1;
    QString texto, erro;
};

Saida rodar(const QStringList &argumentos)
{
    QProcess p;
    p.start(KiroCheck, argumentos);
    Saida s;
    // False when the program could not start or did not end within a minute; the result then keeps
    // -1 and empty texts.
    if (!p.waitForFinished(60000))
        return s;
    s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.texto = QString::fromUtf8(p.readAllStandardOutput());
    s.erro = QString::fromUtf8(p.readAllStandardError());
    return s;
}

// Every file below a folder with a digest of its bytes and its time of change.
QStringList retrato(const QString &pasta)
{
    // Hidden files and folders are included. A folder has no digest, as it cannot be opened as a
    // file, but its time of change still tells of a file made or removed in it.
    QStringList r;
    QDirIterator it(pasta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString c = it.next();
        QFile f(c);
        const QByteArray soma = f.open(QIODevice::ReadOnly)
                                    ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex()
                                    : QByteArray();
        r << c + ' ' + soma + ' ' + QString::number(QFileInfo(c).lastModified().toMSecsSinceEpoch());
    }
    // The iterator promises no order, so two snapshots compare only once sorted.
    r.sort();
    return r;
}
} // namespace

TEST(VerificacaoInstalacao, ListsEveryPlantedFaultAndNothingElse)
{
    InstalacaoComFalhas f;
    const RelatorioInstalacao r = verificarInstalacao(f.inst.pasta());
    // Equal lists mean that each planted fault was found once and that the sound rows beside them
    // gave nothing.
    EXPECT_EQ(achados(r), esperados());
    EXPECT_TRUE(r.temProblemas());
    // Each kind counts its own.
    EXPECT_EQ(r.contagem(TipoAchado::FilmeInvalido), 3);
    EXPECT_EQ(r.contagem(TipoAchado::ArquivoSemReferencia), 1);
    // The reason names what the player would refuse.
    for (const Achado &a : r.achados) {
        // The other two bad movies have other reasons; only this one is over the limit by what it
        // declares.
        if (a.arquivo.endsWith("declara.swf")) {
            EXPECT_TRUE(a.detalhe.contains("64 MiB")) << a.detalhe.toStdString();
        }
    }
}

TEST(VerificacaoInstalacao, CommandLineListsTheSameInBothFormatsAndWritesNothing)
{
    InstalacaoComFalhas f;
    // Taken before the first run, so that it covers both formats together.
    const QStringList antes = retrato(f.inst.pasta());

    const Saida texto = rodar({f.inst.pasta()});
    // The exit code is 1 when problems are found, 0 when there are none and 2 when the check could
    // not be made.
    EXPECT_EQ(texto.codigo, 1) << texto.erro.toStdString();
    // Findings without a file, such as a missing group, are looked for by their key instead.
    for (const Esperado &e : Plantados)
        EXPECT_TRUE(texto.texto.contains(QString::fromUtf8(e.arquivo[0] ? e.arquivo : e.chave)))
            << e.tipo << "\n"
            << texto.texto.toStdString();
    // Each heading gives the kind, its weight (falha, aviso or nota) and the count.
    EXPECT_TRUE(texto.texto.contains("Filme SWF que não abre (falha): 3")) << texto.texto.toStdString();
    EXPECT_TRUE(texto.texto.contains("Arquivo só em outra caixa de letras (aviso): 1"));
    EXPECT_TRUE(texto.texto.contains("Arquivo que nada usa (nota): 1"));

    const Saida csv = rodar({f.inst.pasta(), "--format", "csv"});
    EXPECT_EQ(csv.codigo, 1);
    QStringList linhas;
    // The output goes through the importer's CSV reader, so quoting and separators are checked as
    // well. Of the six columns, the second and the last are left out of the comparison.
    lerCsv(csv.texto.toUtf8(), CodificacaoCsv::Utf8, [&](const RegistroCsv &reg) {
        QStringList c;
        for (const CampoCsv &campo : reg.campos)
            c << campo.texto;
        if (c.size() == 6)
            linhas << QStringList{c[0], c[2], c[3], c[4]}.join(" | ");
        else
            ADD_FAILURE() << c.join(',').toStdString();
    });
    // Taking the first line of an empty list is not allowed, so a run that printed nothing has to
    // stop here.
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.takeFirst(), "tipo | tabela | chave | arquivo");
    EXPECT_EQ(linhas, esperados());

    EXPECT_EQ(retrato(f.inst.pasta()), antes);
}

TEST(VerificacaoInstalacao, NotesAloneLeaveAnInstallationSound)
{
    InstalacaoTeste inst;
    gravar(inst.pasta() + "swf/00002/00009/sobra.swf", filme());
    // An unused file is only a note: it is still listed, but the exit code stays 0.
    const Saida s = rodar({inst.pasta()});
    EXPECT_EQ(s.codigo, 0) << s.texto.toStdString();
    EXPECT_TRUE(s.texto.contains("swf/00002/00009/sobra.swf"));
}

TEST(VerificacaoInstalacao, TheVinTablesBadLinesAndAutomakersNeverOfferedAreFaults)
{
    // Automaker 10 is associated and marked S, so it is offered. 30 is marked S but not
    // associated, and 40 is associated but marked N; neither is offered. 77 has no row at all.
    InstalacaoTeste inst("INSERT INTO assoc_empresa_montadora VALUES (0, '10'), (0, '40');"
                         "INSERT INTO MONTADORAS VALUES (10, 'Aurora', 'S', 'N'), (30, 'Cometa', 'S', 'N'),"
                         "  (40, 'Dunas', 'N', 'N');");
    gravar(inst.pasta() + "db/montadoras_vin.csv",
           "wmi;codigo_montadora\n9BW;10\n9BR;30\nVF9;40\nZZZ;77\n9B;10\n");
    const RelatorioInstalacao r = verificarInstalacao(inst.pasta());
    EXPECT_EQ(achados(r), (QStringList{"vin |  | linha 6 | db/montadoras_vin.csv",
                                       "vin | MONTADORAS | WMI 9BR | db/montadoras_vin.csv",
                                       "vin | MONTADORAS | WMI VF9 | db/montadoras_vin.csv",
                                       "vin | MONTADORAS | WMI ZZZ | db/montadoras_vin.csv"}));
    // Stops the test before the entries are reached by index if there are fewer.
    ASSERT_EQ(r.achados.size(), 4u);
    EXPECT_TRUE(r.achados[1].detalhe.contains("não é oferecida")) << r.achados[1].detalhe.toStdString();
    EXPECT_TRUE(r.achados[3].detalhe.contains("a montadora 77 não existe"))
        << r.achados[3].detalhe.toStdString();
    EXPECT_TRUE(r.temProblemas());

    // Replaces the table by one without a header and with a comment line, both of which are
    // accepted.
    gravar(inst.pasta() + "db/montadoras_vin.csv", "# só a montadora oferecida\n9BW;10\n");
    EXPECT_FALSE(verificarInstalacao(inst.pasta()).temProblemas());
}

TEST(VerificacaoInstalacao, AnInstallationThatCannotBeReadEndsWithTwo)
{
    QTemporaryDir vazia, danificada;
    // The file is there and has the right name but is no SQLite database, unlike the case where it
    // is missing.
    gravar(danificada.path() + "/db/kiro.db", QByteArray(4096, 'x'));
    struct Caso {
        const char *oQue;
        QStringList argumentos;
    } casos[] = {
        {"no folder", {vazia.path() + "/nao-existe"}},
        {"no database", {vazia.path()}},
        {"damaged database", {danificada.path()}},
        {"no installation named", {}},
        {"unknown format", {vazia.path(), "--format", "xml"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.oQue);
        const Saida s = rodar(c.argumentos);
        EXPECT_EQ(s.codigo, 2) << s.texto.toStdString();
        // The reason has to come on the error stream, so that it does not get mixed into a report.
        EXPECT_FALSE(s.erro.isEmpty());
    }
}

TEST(VerificacaoInstalacao, TheDemoInstallationChecksClean)
{
    QTemporaryDir demo;
    construirInstalacaoDemo(demo.path());
    const Saida s = rodar({demo.path()});
    // The demo has findings, yet the exit code is 0, because known faults do not count as
    // problems.
    EXPECT_EQ(s.codigo, 0) << s.texto.toStdString() << s.erro.toStdString();
    // What the demo plants on purpose is found, every piece of it, and nothing else.
    const RelatorioInstalacao r = verificarInstalacao(demo.path());
    EXPECT_EQ(r.contagem(TipoAchado::Conhecido), int(dados_demo::falhasConhecidas().size()));
    // No finding is of another kind, so a new fault in the demo fails here until it is either
    // corrected or declared as known.
    EXPECT_EQ(int(r.achados.size()), r.contagem(TipoAchado::Conhecido)) << s.texto.toStdString();
}

TEST(VerificacaoInstalacao, AnImportTellsTheCountsAndPointsToTheChecker)
{
    // The table is kept here, so all that the fixture plants elsewhere passes through the export
    // and the import.
    InstalacaoComFalhas f(false);
    QTemporaryDir csv;
    // The fixture's database through CSV and back, into the same installation.
    QProcess p;
    // First out to CSV, then back into the installation it came from; the second run takes the CSV
    // folder first and the installation after it.
    p.start(QStringLiteral(KIRO_BUILD_DIR "/tools/kiro-import"),
            {"--export", f.inst.pasta(), csv.path() + "/t"});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    p.start(QStringLiteral(KIRO_BUILD_DIR "/tools/kiro-import"), {csv.path() + "/t", f.inst.pasta()});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    // The same three movies as in Plantados, still found after the round trip, as the media files
    // were not touched.
    EXPECT_TRUE(saida.contains("Filme SWF que não abre (falha): 3")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("Adaptador sem imagem (falha): 1")) << saida.toStdString();
    // The report of the import gives only counts, so it has to name the command that lists the
    // findings.
    EXPECT_TRUE(saida.contains("kiro-check " + f.inst.pasta())) << saida.toStdString();
}

namespace
{
// An installation a user other than its owner may read, as a workshop's is.
void abrirParaTodos(const QString &pasta)
{
    // Full access for the owner, reading and entering for everyone else. Only this one folder
    // changes, not what is inside it, so a folder closed on purpose has to be opened by its own
    // call.
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                     QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther);
}

// The findings in one line each, or the message that stopped the check, as the user "nobody" would
// meet them.
QString achadosComoUsuarioComum(const QString &pasta)
{
    // An ordinary user is needed because permissions do not stop root, under which the tests may
    // run. The error is caught inside the lambda so that it comes back as text like the findings
    // do.
    return comoUsuarioComum([&] {
        try {
            return achados(verificarInstalacao(pasta)).join('\n');
        } catch (const ErroKiro &e) {
            return "ErroKiro: " + e.mensagem();
        }
    });
}
} // namespace

// A large database's findings are counted, and only the first of each kind are kept.
TEST(VerificacaoInstalacao, FindingsBeyondTheLimitAreCountedNotKept)
{
    InstalacaoComFalhas f;
    // Five faults with no title, in addition to the one the fixture plants, make six of that kind.
    for (int i = 0; i < 5; ++i)
        f.inst.executar(QString("INSERT INTO falhas VALUES (7, %1, 'P07%1');").arg(i));
    const RelatorioInstalacao todos = verificarInstalacao(f.inst.pasta());
    // The limit holds for each kind by itself and affects only what is kept, so the counts have to
    // equal those of the full run.
    const RelatorioInstalacao dois = verificarInstalacao(f.inst.pasta(), 2);
    EXPECT_EQ(dois.contagens, todos.contagens);
    EXPECT_EQ(dois.contagem(TipoAchado::FalhaSemTitulo), 6);
    EXPECT_EQ(dois.contagem(TipoAchado::FilmeInvalido), 3);
    // The first two of each kind, in the order of the full list.
    std::vector<Achado> esperados;
    std::array<int, QuantidadeTiposAchado> vistos{};
    for (const Achado &a : todos.achados)
        if (vistos[size_t(a.tipo)]++ < 2)
            esperados.push_back(a);
    // A report that holds only the expected findings, so that both sides pass through the same
    // formatter.
    RelatorioInstalacao r;
    r.achados = esperados;
    EXPECT_EQ(achados(dois).join('\n').toStdString(), achados(r).join('\n').toStdString());
    const QString texto = textoRelatorio(dois);
    // Six found and two kept leave four to mention.
    EXPECT_TRUE(texto.contains("  … e mais 4\n")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Falha sem título em português (falha): 6")) << texto.toStdString();
    // None kept: the counts alone still tell that something is wrong.
    const RelatorioInstalacao nenhum = verificarInstalacao(f.inst.pasta(), 0);
    EXPECT_TRUE(nenhum.achados.empty());
    EXPECT_EQ(nenhum.contagens, todos.contagens);
    EXPECT_TRUE(nenhum.temProblemas());
}

// Stored names cannot forge the report: in CSV a field a spreadsheet would run as a formula is
// kept text, and in the text form a line break or an escape sequence shows as its escape.
TEST(VerificacaoInstalacao, StoredNamesCannotForgeTheReport)
{
    // One name for each character that can start a formula, and a last one that already begins
    // with an apostrophe, to see that reading back takes off the added mark and not the stored
    // one.
    const QStringList formulas = {
        "=HYPERLINK(\"http://x/\")", "+1/2", "-1/2", "@SUM(1/2)", "\t=1/2", "\r=1/2", "'=1/2"};
    InstalacaoTeste inst;
    int n = 0;
    for (const QString &nome : formulas)
        inst.executar(QString("INSERT INTO COMPONENTES (ID_GRUPO_COMPONENTES, TITULO_COMPONENTE, "
                              "ARQUIVO_VIDEO_COMPONENTE) VALUES (1, 'C%1', '%2');")
                          .arg(++n)
                          .arg(QString(nome).replace("'", "''")));
    // The title holds line breaks around what looks like a heading of the report. The file name
    // holds an escape sequence that clears a terminal, a bell, a Unicode line separator (8232,
    // U+2028) and a mark that reverses the direction of text (8238, U+202E).
    inst.executar(
        "INSERT INTO COMPONENTES (ID_GRUPO_COMPONENTES, TITULO_COMPONENTE, ARQUIVO_IMAGEM_COMPONENTE) "
        "VALUES (1, 'Sonda' || char(10) || 'Filme SWF que não abre (falha):' || char(10) || '  forjado', "
        "'x' || char(27) || '[2J' || char(7) || char(8232) || char(8238) || '.swf');");

    const Saida csv = rodar({inst.pasta(), "--format", "csv"});
    EXPECT_EQ(csv.codigo, 1) << csv.erro.toStdString();
    QStringList nomes;
    lerCsv(csv.texto.toUtf8(), CodificacaoCsv::Utf8, [&](const RegistroCsv &reg) {
        // Holds for every field of every line, the header included. The test for empty text comes
        // first because front() needs a character.
        for (const CampoCsv &c : reg.campos)
            EXPECT_FALSE(!c.texto.isEmpty() && QString("=+-@\t\r").contains(c.texto.front()))
                << c.texto.toStdString();
        // Only the seven formula names give findings of this kind, so the list can be compared
        // with the stored one in order.
        if (reg.campos.size() == 6 && reg.campos[0].texto == "nome")
            nomes << campoDeCsvRelatorio(reg.campos[4].texto);
    });
    EXPECT_EQ(nomes.join('|').toStdString(), formulas.join('|').toStdString()); // as stored, once unmarked

    const Saida texto = rodar({inst.pasta()});
    EXPECT_EQ(texto.codigo, 1);
    EXPECT_FALSE(texto.texto.contains(QChar(27)) || texto.texto.contains(QChar(7)) ||
                 texto.texto.contains(QChar(0x2028)) || texto.texto.contains(QChar(0x202E)) ||
                 texto.texto.contains('\r'))
        << texto.texto.toStdString();
    // Each control character appears as readable text, so the file can still be recognised from
    // the report.
    EXPECT_TRUE(texto.texto.contains("x\\x1B[2J\\x07\\u2028\\u202E.swf")) << texto.texto.toStdString();
    // The forged heading stays inside its finding's line.
    for (const QString &linha : texto.texto.split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(linha.startsWith("  ") || linha.endsWith("):") || linha == "Contagem por tipo:")
            << linha.toStdString();
    // The forged heading ends like a real one and would pass the loop above if it stood on its own
    // line, so the whole title is also looked for on one line with its breaks escaped.
    EXPECT_TRUE(texto.texto.contains("Sonda\\nFilme SWF que não abre (falha):\\n  forjado"))
        << texto.texto.toStdString();

    // A list of known faults written from those findings still names them.
    const std::vector<Achado> lidos = verificarInstalacao(inst.pasta()).achados;
    // The findings are written in the same form the checker reads as its list of known faults. If
    // marking the fields were not undone on reading, the formula names would no longer match.
    gravar(inst.pasta() + ArquivoFalhasConhecidas, csvAchados(lidos).toUtf8());
    const RelatorioInstalacao marcado = verificarInstalacao(inst.pasta());
    // Every finding has become a known one, none was left over, and so nothing counts as a
    // problem.
    EXPECT_EQ(marcado.contagem(TipoAchado::Conhecido), qint64(lidos.size()));
    EXPECT_FALSE(marcado.temProblemas());
}

// A database in WAL mode is read without a file made beside it.
TEST(VerificacaoInstalacao, AWalDatabaseIsReadWithoutWritingBesideIt)
{
    InstalacaoComFalhas f;
    {
        // The mode is stored in the database file and outlives the connection. Closing the last
        // connection at the end of the block removes the side files, which the assertion after it
        // confirms.
        BancoSqlite b(f.inst.banco(), BancoSqlite::Modo::Escrita);
        b.executar("PRAGMA journal_mode = WAL");
    }
    ASSERT_EQ(QDir(f.inst.pasta() + "db").entryList(QDir::Files), QStringList{"kiro.db"});
    const std::string antes = retrato(f.inst.pasta()).join('\n').toStdString();
    EXPECT_EQ(achados(verificarInstalacao(f.inst.pasta())), esperados());
    // Opening such a database normally creates files next to it. The call above and the program in
    // both formats have to do without them, which the last comparison checks.
    for (const QStringList &argumentos : {QStringList{f.inst.pasta()}, {f.inst.pasta(), "--format", "csv"}}) {
        const Saida s = rodar(argumentos);
        EXPECT_EQ(s.codigo, 1) << s.erro.toStdString();
    }
    EXPECT_EQ(retrato(f.inst.pasta()).join('\n').toStdString(), antes);
}

// What cannot be read is said to be unreadable, with its reason, not missing: the database's
// folder, a media folder (once, not each file in it), the list of known faults.
TEST(VerificacaoInstalacao, WhatCannotBeReadIsToldSoWithItsReason)
{
    // An empty set of permissions shuts out everyone but root, the owner included.
    const auto semLeitura = [](const QString &caminho) { QFile::setPermissions(caminho, {}); };
    {
        InstalacaoComFalhas f;
        abrirParaTodos(f.inst.pasta());
        semLeitura(f.inst.pasta() + "db");
        const QString r = achadosComoUsuarioComum(f.inst.pasta());
        EXPECT_EQ(
            r.toStdString(),
            ("ErroKiro: a pasta " + f.inst.pasta() + "db não pode ser lida: sem permissão").toStdString());
        // Access is given back before the fixture goes, so that the folder can be entered again
        // when it is cleared away.
        abrirParaTodos(f.inst.pasta() + "db");
    }
    {
        InstalacaoComFalhas f;
        abrirParaTodos(f.inst.pasta());
        gravar(f.inst.pasta() + "swf/00002/00001/sumido.swf", filme()); // every file the group names is there
        semLeitura(f.inst.pasta() + "swf/00002/00001");
        const QStringList r = achadosComoUsuarioComum(f.inst.pasta()).split('\n');
        // One line for the folder, with no table or key, and none for the movies inside it.
        EXPECT_EQ(r.filter("swf/00002/00001").join('\n').toStdString(), "pasta |  |  | swf/00002/00001");
        abrirParaTodos(f.inst.pasta() + "swf/00002/00001");
    }
    InstalacaoComFalhas f;
    abrirParaTodos(f.inst.pasta());
    const QString lista = f.inst.pasta() + ArquivoFalhasConhecidas;
    // The cases are kept as functions because each puts something different at the same path, so
    // they can only be set up one at a time.
    const struct {
        const char *caso;
        std::function<void()> preparar;
        const char *motivo;
    } casos[] = {
        {"a folder", [&] { QDir().mkpath(lista); }, "é uma pasta"},
        {"not to be read by others",
         [&] {
             // A list with just its header is otherwise acceptable, so only the permission can be
             // the reason for refusing it.
             gravar(lista, "tipo,tabela,chave,arquivo\n");
             semLeitura(lista);
         },
         "sem permissão"},
        {"too long", [&] { gravar(lista, QByteArray((1 << 20) + 1, 'x')); }, "passa de 1 MiB"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The case before may have left a folder or a file here. Each of the two calls clears one
        // of them and does nothing to the other.
        QDir(lista).removeRecursively();
        QFile::remove(lista);
        c.preparar();
        // An unreadable list stops the check with an error; it is not taken as an empty one, which
        // would report known faults as new.
        EXPECT_EQ(achadosComoUsuarioComum(f.inst.pasta()).toStdString(),
                  ("ErroKiro: a lista " + lista + " não pode ser lida: " + QString::fromUtf8(c.motivo))
                      .toStdString());
    }
}
