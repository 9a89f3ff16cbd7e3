/*
 * Builds the demo installation and checks that the build is repeatable, that a failed build keeps
 * the old database, and that the database, media files and compiled-in pictures hold the cases
 * listed here. The construction tests build folders of their own. The Demo fixture builds one
 * installation for its whole suite and opens its database for reading; both are shared through
 * static members, so a test that changed them would affect the ones after it. Its tests run SQL
 * through linhas or numero, join stored file names to the folder given by grupo, and look on disk
 * with existe.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "data/Sqlite.h"
#include "support/Erros.h"
#include "tests/TestSupport.h"
#include "tools/demo/ConstrutorDemo.h"
#include "tools/demo/DadosDemo.h"
#include "tools/import/ImportadorCsv.h"
#include "tools/swf/SwfLeitor.h"

namespace
{
// Reads a whole folder tree into memory, keyed by path relative to its root, so trees in different
// temporary folders can be compared directly. QMap keeps its keys sorted, so the order in which
// the disk lists the files does not matter.
QMap<QString, QByteArray> arquivosDe(const QString &pasta)
{
    QMap<QString, QByteArray> arquivos;
    QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        // ASSERT_TRUE cannot be used in a function that returns a value. After a failed open the
        // file is still entered, with empty contents.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        arquivos.insert(QDir(pasta).relativeFilePath(caminho), f.readAll());
    }
    return arquivos;
}

// One demo installation shared by the tests that only read it.
class Demo : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. The folder must come first, then the build,
    // because the database is opened at a path inside it and in read mode.
    static void SetUpTestSuite()
    {
        FPasta = std::make_unique<QTemporaryDir>();
        construirInstalacaoDemo(FPasta->path());
        FBanco = std::make_unique<BancoSqlite>(caminhoBanco(FPasta->path()), BancoSqlite::Modo::Leitura);
    }
    static void TearDownTestSuite()
    {
        // The connection is closed before QTemporaryDir deletes the folder; a system that locks
        // open files would otherwise refuse to remove the database.
        FBanco.reset();
        FPasta.reset();
    }
    // Ends with a slash, so callers can append a relative path directly.
    static QString pasta() { return FPasta->path() + '/'; }
    // Steps the statement to its end and keeps the rows in result order, with the values in the
    // order of the SELECT list. Callers therefore pick columns by position, as in l[0] and l[1].
    static QList<QList<Valor>> linhas(const QString &sql)
    {
        ComandoSqlite c(*FBanco, sql);
        QList<QList<Valor>> resultado;
        while (c.proximo())
            resultado.append(c.linha());
        return resultado;
    }
    // Gives the first column of the first row, or -1 when there is no row, which no COUNT can
    // return. The value must be an integer: std::get throws on text, real or NULL.
    static qint64 numero(const QString &sql)
    {
        const auto r = linhas(sql);
        return r.isEmpty() ? -1 : std::get<qint64>(r[0][0]);
    }
    // NULL and the empty string both come back empty, so a test that must tell them apart asks
    // valorNulo first. A number throws.
    static QString texto(const Valor &v) { return valorNulo(v) ? QString() : std::get<QString>(v); }
    // The file as the program finds it: exact name first, then without regard to case.
    static bool existe(const QString &relativo)
    {
        if (QFile::exists(pasta() + relativo))
            return true;
        // Only the last part of the path is compared without case. The folder part is used as
        // written, so on a case-sensitive disk a folder in other letters is not found.
        const QFileInfo info(pasta() + relativo);
        const QStringList nomes = info.dir().entryList(QDir::Files);
        for (const QString &n : nomes)
            if (n.compare(info.fileName(), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    // Pointers, so that nothing is created until SetUpTestSuite runs; static, because that
    // function has no test object to store them in.
    static std::unique_ptr<QTemporaryDir> FPasta;
    static std::unique_ptr<BancoSqlite> FBanco;
};
std::unique_ptr<QTemporaryDir> Demo::FPasta;
std::unique_ptr<BancoSqlite> Demo::FBanco;

// Pads both numbers with zeros to five digits and ends with a slash: grupo(2, 22) gives
// "swf/00002/00022/". A longer number is not cut.
QString grupo(int tipo, qint64 g)
{
    return QStringLiteral("swf/%1/%2/").arg(tipo, 5, 10, QLatin1Char('0')).arg(g, 5, 10, QLatin1Char('0'));
}
} // namespace

TEST(DemoConstrucao, TwoBuildsGiveTheSameBytes)
{
    // Two different folders, so a file that stored its own location, the time of the build or a
    // random value would differ between the builds.
    QTemporaryDir a, b;
    construirInstalacaoDemo(a.path());
    construirInstalacaoDemo(b.path());
    const auto arquivosA = arquivosDe(a.path());
    const auto arquivosB = arquivosDe(b.path());
    // Without a lower bound, two builds that wrote nothing would count as equal.
    ASSERT_GT(arquivosA.size(), 50);
    EXPECT_EQ(arquivosA.keys(), arquivosB.keys());
    // EXPECT_TRUE on the comparison keeps whole files out of the failure message, which then gives
    // just the name. A path absent from the second build reads as empty bytes here.
    for (auto it = arquivosA.cbegin(); it != arquivosA.cend(); ++it)
        EXPECT_TRUE(it.value() == arquivosB.value(it.key())) << it.key().toStdString();
    EXPECT_TRUE(arquivosA.contains("db/kiro.db"));
    // Building again over an existing installation gives the same result and leaves no temporary file.
    construirInstalacaoDemo(a.path());
    EXPECT_EQ(arquivosDe(a.path()), arquivosA);
}

TEST(DemoConstrucao, AFailedBuildKeepsThePreviousDatabase)
{
    QTemporaryDir pasta;
    QDir(pasta.path()).mkpath("db");
    // Any recognisable bytes will do, since the test compares contents and never opens this file
    // as a database.
    const QByteArray antigo = "an earlier database";
    {
        // The inner block closes the file, so the text is flushed to disk before the build starts.
        QFile f(pasta.path() + "/db/kiro.db");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(antigo);
    }
    // A plain file where the media folder should be makes the build fail half-way.
    {
        // Opening for writing creates an empty file, and no folder can then be made under the same
        // name.
        QFile f(pasta.path() + "/swf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_THROW(construirInstalacaoDemo(pasta.path()), ErroKiro);
    QFile f(pasta.path() + "/db/kiro.db");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antigo);
    // The exact list also shows that no half-written database was left beside the old one.
    EXPECT_EQ(QDir(pasta.path() + "/db").entryList(QDir::Files), QStringList{"kiro.db"});
}

TEST(DemoConstrucao, LargeScaleHoldsTheBenchmarkVolumes)
{
    QTemporaryDir pasta;
    OpcoesDemo opcoes;
    opcoes.carga = true;
    construirInstalacaoDemo(pasta.path(), opcoes);
    BancoSqlite banco(caminhoBanco(pasta.path()), BancoSqlite::Modo::Leitura);
    // Runs a query that gives one integer. COUNT and MAX without an outer GROUP BY return one row
    // even for empty tables, but MAX is then NULL and std::get throws, which also fails the test.
    const auto contar = [&](const char *sql) {
        ComandoSqlite c(banco, QString::fromLatin1(sql));
        EXPECT_TRUE(c.proximo());
        return std::get<qint64>(c.valor(0));
    };
    // The CAST makes the stored automaker id compare as a number. An automaker counts only if it
    // is both released and in the list of company 0.
    EXPECT_GE(contar("SELECT COUNT(*) FROM MONTADORAS m JOIN assoc_empresa_montadora a ON a.id_empresa = 0 "
                     "AND CAST(a.id_montadora AS INTEGER) = m.CODIGO_MONTADORA WHERE m.LIBERADO = 'S'"),
              50);
    EXPECT_GE(contar("SELECT COUNT(*) FROM MODELOS"), 2000);
    EXPECT_GE(contar("SELECT COUNT(*) FROM ASSOCIACAO_MODELO_GRUPOS"), 20000);
    // The inner query counts the rows of each group and the outer one takes the largest, so this
    // is the size of the biggest fault group, not of the table.
    EXPECT_EQ(contar("SELECT MAX(n) FROM (SELECT COUNT(*) AS n FROM falhas GROUP BY codigo_grupo_falhas)"),
              10000);
    EXPECT_EQ(
        contar("SELECT MAX(n) FROM (SELECT COUNT(*) AS n FROM VERIFICACOES GROUP BY ID_GRUPO_VERIFICACOES)"),
        1000);
    // The big system can be chosen: automaker 10, model 105.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM ASSOCIACAO_MODELO_GRUPOS a JOIN falhas f ON f.codigo_grupo_falhas = "
               "a.CODIGO_GRUPO_FALHAS WHERE a.CODIGO_MODELO = 105"),
        10000);
}

TEST_F(Demo, SelectionCases)
{
    struct Caso {
        const char *oQue;
        const char *sql; // counts rows; each case must find at least one
    };
    // Some cases need two conditions to mean what they say. A released model whose only systems
    // are unreleased must have no released system and also at least one system; without the second
    // EXISTS, a model with no systems would satisfy it. In the same way, a generic group counts as
    // naming no group only when it is above 0, because 0 is a stored value of its own in these
    // rows.
    const Caso casos[] = {
        {"released automaker outside company 0's list",
         "SELECT COUNT(*) FROM MONTADORAS WHERE LIBERADO = 'S' AND CODIGO_MONTADORA NOT IN "
         "(SELECT CAST(id_montadora AS INTEGER) FROM assoc_empresa_montadora WHERE id_empresa = 0)"},
        {"unreleased automaker in company 0's list",
         "SELECT COUNT(*) FROM MONTADORAS WHERE LIBERADO <> 'S' AND CODIGO_MONTADORA IN "
         "(SELECT CAST(id_montadora AS INTEGER) FROM assoc_empresa_montadora WHERE id_empresa = 0)"},
        {"unreleased model of a listed automaker", "SELECT COUNT(*) FROM MODELOS WHERE LIBERADO <> 'S' AND "
                                                   "CODIGO_MONTADORA = 10"},
        {"unreleased system on a released model",
         "SELECT COUNT(*) FROM SISTEMAS s JOIN ASSOCIACAO_MODELO_GRUPOS a ON a.CODIGO_SISTEMA = "
         "s.CODIGO_SISTEMA "
         "WHERE s.LIBERADO <> 'S' AND a.CODIGO_MODELO = 101"},
        {"released model whose only system is unreleased",
         "SELECT COUNT(*) FROM MODELOS m WHERE LIBERADO = 'S' AND CODIGO_MONTADORA = 10 AND NOT EXISTS "
         "(SELECT 1 "
         "FROM ASSOCIACAO_MODELO_GRUPOS a JOIN SISTEMAS s ON s.CODIGO_SISTEMA = a.CODIGO_SISTEMA WHERE "
         "a.CODIGO_MODELO = m.CODIGO_MODELO AND s.LIBERADO = 'S') AND EXISTS (SELECT 1 FROM "
         "ASSOCIACAO_MODELO_GRUPOS a WHERE a.CODIGO_MODELO = m.CODIGO_MODELO)"},
        {"INJEÇÃO{A} from 1997 to --", "SELECT COUNT(*) FROM SISTEMAS s JOIN ASSOCIACAO_MODELO_GRUPOS a ON "
                                       "a.CODIGO_SISTEMA = s.CODIGO_SISTEMA "
                                       "WHERE s.nome_sistema = 'INJEÇÃO{A}' AND a.ano_de = '1997' AND "
                                       "a.ano_ate = '--' AND s.LIBERADO = 'S'"},
        {"years -- and --",
         "SELECT COUNT(*) FROM ASSOCIACAO_MODELO_GRUPOS WHERE ano_de = '--' AND ano_ate = '--'"},
        {"years -- to a year",
         "SELECT COUNT(*) FROM ASSOCIACAO_MODELO_GRUPOS WHERE ano_de = '--' AND ano_ate <> '--'"},
        {"name beginning with {", "SELECT COUNT(*) FROM SISTEMAS s JOIN ASSOCIACAO_MODELO_GRUPOS a ON "
                                  "a.CODIGO_SISTEMA = s.CODIGO_SISTEMA "
                                  "WHERE s.nome_sistema LIKE '{%' AND s.LIBERADO = 'S'"},
        {"diesel written D", "SELECT COUNT(*) FROM SISTEMAS WHERE OTTO_OU_DIESEL = 'D'"},
        {"diesel written d", "SELECT COUNT(*) FROM SISTEMAS WHERE OTTO_OU_DIESEL = 'd'"},
        {"accented automaker name", "SELECT COUNT(*) FROM MONTADORAS WHERE NOME_MONTADORA = 'Élan'"},
        {"system 700 on a released pair",
         "SELECT COUNT(*) FROM ASSOCIACAO_MODELO_GRUPOS WHERE CODIGO_SISTEMA = 700"},
        {"adapter 76", "SELECT COUNT(*) FROM adaptadores WHERE codigo_adaptador = 76"},
        {"no fault group but fault explanations",
         "SELECT COUNT(*) FROM ASSOCIACAO_MODELO_GRUPOS a WHERE a.CODIGO_GRUPO_FALHAS = 0 AND "
         "a.id_grupo_info_falhas > 0 AND EXISTS (SELECT 1 FROM INFO_FALHAS i WHERE i.ID_GRUPO_INFO = "
         "a.id_grupo_info_falhas)"},
        {"every other group 0",
         "SELECT COUNT(*) FROM ASSOCIACAO_MODELO_GRUPOS a JOIN SISTEMAS s ON s.CODIGO_SISTEMA = "
         "a.CODIGO_SISTEMA "
         "WHERE s.LIBERADO = 'S' AND ID_CARACTERISTICA = 0 AND ID_GRUPO_COMPONENTES = 0 AND id_grupo_ee = 0 "
         "AND "
         "id_grupo_info_falhas = 0 AND CODIGO_GRUPO_FALHAS = 0 AND USA_FALHAS_GENERICAS = 0 AND "
         "ID_GRUPO_SINTOMAS = 0 AND id_grupo_terminais_sinais = 0 AND ID_GRUPO_VERIFICACOES = 0 AND "
         "CODIGO_GRUPO_PARAMETROS = 0 AND CODIGO_GRUPO_VISUALGRAPH = 0 AND CODIGO_GRUPO_ATUADORES = 0 AND "
         "CODIGO_GRUPO_AJUSTES = 0"},
        {"generic faults from another group",
         "SELECT COUNT(*) FROM ASSOCIACAO_MODELO_GRUPOS a WHERE USA_FALHAS_GENERICAS > 0 AND "
         "USA_FALHAS_GENERICAS <> CODIGO_GRUPO_FALHAS AND EXISTS (SELECT 1 FROM falhas f WHERE "
         "f.codigo_grupo_falhas = a.USA_FALHAS_GENERICAS)"},
        {"generic group equal to the own group",
         "SELECT COUNT(*) FROM ASSOCIACAO_MODELO_GRUPOS WHERE USA_FALHAS_GENERICAS = CODIGO_GRUPO_FALHAS AND "
         "CODIGO_GRUPO_FALHAS > 0"},
        {"generic group that names no group",
         "SELECT COUNT(*) FROM ASSOCIACAO_MODELO_GRUPOS a WHERE USA_FALHAS_GENERICAS > 0 AND NOT EXISTS "
         "(SELECT 1 "
         "FROM falhas f WHERE f.codigo_grupo_falhas = a.USA_FALHAS_GENERICAS)"},
        {"hidden automakers still have systems",
         "SELECT COUNT(*) FROM ASSOCIACAO_MODELO_GRUPOS WHERE CODIGO_MODELO IN (301, 401)"},
    };
    // EXPECT lets the loop go on, so one run reports every absent case by its description. The SQL
    // is read as UTF-8 because some of it holds accented names, such as 'Élan'.
    for (const Caso &caso : casos)
        EXPECT_GT(numero(QString::fromUtf8(caso.sql)), 0) << caso.oQue;
}

// These queries use group 21 for the flagship's faults and group 24 for their explanations. Giving
// 21 twice in the IN list does not double the rows, since IN tests each row once.
TEST_F(Demo, FaultCases)
{
    // The fault statement of the program for the flagship (model 101, system 1), in Portuguese.
    const auto titulos = linhas("select falhas.codigo_falha_scanner, traducao_falhas.titulo_falha from "
                                "traducao_falhas inner join falhas "
                                "on (traducao_falhas.codigo_falha_scanner = falhas.codigo_falha_scanner) and "
                                "(traducao_falhas.codigo_grupo_falhas = falhas.codigo_grupo_falhas) where "
                                "falhas.codigo_grupo_falhas in "
                                "(21, 21) and traducao_falhas.codigo_idioma = 1 order by "
                                "falhas.codigo_grupo_falhas, falhas.codigo_falha_pc");
    // Each comparison adds 0 or 1. Titles are upper-cased first, so "Sensor" and "SENSOR" both
    // count.
    int comSensor = 0;
    for (const auto &l : titulos)
        comSensor += texto(l[1]).toUpper().contains("SENSOR");
    EXPECT_GT(comSensor, 21);
    // The three languages must have as many titles as the joined list. For language 1 this also
    // compares the join with the bare table: a title without its fault row would be missing from
    // the join alone.
    for (int idioma : {1, 2, 3})
        EXPECT_EQ(
            numero(QStringLiteral("SELECT COUNT(*) FROM traducao_falhas WHERE codigo_grupo_falhas = 21 AND "
                                  "codigo_idioma = %1")
                       .arg(idioma)),
            titulos.size());
    // At least one fault of the group has no explanation row at all, which differs from a row
    // whose text is empty.
    EXPECT_GT(
        numero(
            "SELECT COUNT(*) FROM falhas f WHERE f.codigo_grupo_falhas = 21 AND NOT EXISTS (SELECT 1 FROM "
            "INFO_FALHAS i WHERE i.ID_GRUPO_INFO = 24 AND i.CODIGO_FALHA_SCANNER = f.codigo_falha_scanner)"),
        0);
    // Exactly one explanation has a film but no text. Comparing with '' does not match NULL, so
    // the text must be stored as an empty string.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM INFO_FALHAS WHERE ID_GRUPO_INFO = 24 AND TEXTO_FALHA = '' AND "
                     "ARQUIVO_FALHA <> ''"),
              1);
    // The mirror case: text without a film, again in exactly one row.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM INFO_FALHAS WHERE ID_GRUPO_INFO = 24 AND TEXTO_FALHA <> '' AND "
                     "ARQUIVO_FALHA = ''"),
              1);
    // ABS has no English titles, so an English fault list is empty.
    EXPECT_EQ(
        numero("SELECT COUNT(*) FROM traducao_falhas WHERE codigo_grupo_falhas = 41 AND codigo_idioma = 3"),
        0);
    // Language 2 does have titles for this group, so the empty English list comes from missing
    // translations and not from a missing group.
    EXPECT_GT(
        numero("SELECT COUNT(*) FROM traducao_falhas WHERE codigo_grupo_falhas = 41 AND codigo_idioma = 2"),
        0);
}

TEST_F(Demo, InformationCases)
{
    // Symptoms with and without text.
    EXPECT_GT(numero("SELECT COUNT(*) FROM SINTOMAS WHERE ID_GRUPO_SINTOMAS = 25 AND TEXTO_SINTOMA <> ''"),
              0);
    // COALESCE counts NULL and the empty string together. More than 1 means at least two symptoms
    // without text.
    EXPECT_GT(numero("SELECT COUNT(*) FROM SINTOMAS WHERE ID_GRUPO_SINTOMAS = 25 AND COALESCE(TEXTO_SINTOMA, "
                     "'') = ''"),
              1);
    // Checks with 0, 1 and 3 signals; with and without video and text.
    const auto sinais =
        linhas("SELECT v.CODIGO_VERIFICACAO, (SELECT COUNT(*) FROM VERIFICACOES_SINAIS s WHERE "
               "s.ID_GRUPO_VERIFICACOES = 27 AND s.CODIGO_VERIFICACAO = v.CODIGO_VERIFICACAO) FROM "
               "VERIFICACOES v WHERE v.ID_GRUPO_VERIFICACOES = 27");
    // Holds the distinct numbers of signals per check. The subquery gives 0 for a check without
    // signals, where an inner join would have dropped it.
    QSet<qint64> contagens;
    for (const auto &l : sinais)
        contagens.insert(std::get<qint64>(l[1]));
    EXPECT_TRUE(contagens.contains(0) && contagens.contains(1) && contagens.contains(3));
    // Each condition is added to the same WHERE clause and must match at least one check. Only the
    // video test uses COALESCE, so a NULL video counts as none, while the other columns must hold
    // an actual empty string.
    for (const char *sql : {"ARQUIVO_VIDEO_VERIFICACAO <> ''", "COALESCE(ARQUIVO_VIDEO_VERIFICACAO, '') = ''",
                            "TEXTO_VERIFICACAO <> ''", "TEXTO_VERIFICACAO = ''", "ARQUIVO_VERIFICACAO = ''"})
        EXPECT_GT(
            numero(QStringLiteral("SELECT COUNT(*) FROM VERIFICACOES WHERE ID_GRUPO_VERIFICACOES = 27 AND ") +
                   sql),
            0)
            << sql;

    // Components of every kind, trimmed or not, with and without their files.
    QSet<QString> tipos;
    // The types are kept as stored, so "1" and " 1 " are two entries in the set and both must be
    // present.
    for (const auto &l : linhas("SELECT TIPO_COMPONENTE FROM COMPONENTES WHERE ID_GRUPO_COMPONENTES = 22"))
        tipos.insert(texto(l[0]));
    for (const char *tipo : {"1", " 1 ", "2", "3", ""})
        EXPECT_TRUE(tipos.contains(tipo)) << '"' << tipo << '"';
    // The column name is put into the text because SQL cannot bind a name as a parameter. Each
    // column needs a component with the file and one without.
    for (const char *coluna :
         {"ARQUIVO_VIDEO_COMPONENTE", "ARQUIVO_VERIF_COMPONENTE", "ARQUIVO_SINAL_COMPONENTE"}) {
        EXPECT_GT(numero(QStringLiteral(
                             "SELECT COUNT(*) FROM COMPONENTES WHERE ID_GRUPO_COMPONENTES = 22 AND %1 <> ''")
                             .arg(coluna)),
                  0);
        EXPECT_GT(numero(QStringLiteral(
                             "SELECT COUNT(*) FROM COMPONENTES WHERE ID_GRUPO_COMPONENTES = 22 AND %1 = ''")
                             .arg(coluna)),
                  0);
    }
    // Each picture that existe cannot find adds 1. The total must be exactly one, so a second lost
    // picture fails just as a restored one does.
    int fotosAusentes = 0;
    for (const auto &l :
         linhas("SELECT ARQUIVO_IMAGEM_COMPONENTE FROM COMPONENTES WHERE ID_GRUPO_COMPONENTES = 22"))
        fotosAusentes += !existe(grupo(2, 22) + texto(l[0]));
    EXPECT_EQ(fotosAusentes, 1);

    // Wiring diagrams: three rows, the second by name is missing.
    const auto esquemas =
        linhas("SELECT ARQUIVO_ESQ_ELETRICO FROM ESQUEMA_ELETRICO WHERE CODIGO_GRUPO = 23 ORDER BY "
               "ARQUIVO_ESQ_ELETRICO");
    // ASSERT guards the three indexed reads below. ORDER BY fixes the positions, so the missing
    // diagram lies between two that exist.
    ASSERT_EQ(esquemas.size(), 3);
    EXPECT_TRUE(existe(grupo(3, 23) + texto(esquemas[0][0])));
    EXPECT_FALSE(existe(grupo(3, 23) + texto(esquemas[1][0])));
    EXPECT_TRUE(existe(grupo(3, 23) + texto(esquemas[2][0])));
}

TEST_F(Demo, TestModeCases)
{
    // The flagship has all four test-mode groups.
    const auto par =
        linhas("SELECT CODIGO_GRUPO_AJUSTES, CODIGO_GRUPO_ATUADORES, CODIGO_GRUPO_VISUALGRAPH, "
               "CODIGO_GRUPO_PARAMETROS FROM ASSOCIACAO_MODELO_GRUPOS WHERE CODIGO_MODELO = 101 AND "
               "CODIGO_SISTEMA = 1");
    // The next line indexes the first row, so the test must stop here if the pair is absent.
    // Exactly one row also means the pair is not stored twice.
    ASSERT_EQ(par.size(), 1);
    for (const Valor &v : par[0])
        EXPECT_GT(std::get<qint64>(v), 0);
    // The program's own statements.
    const auto ajustes =
        linhas("SELECT ASS.*, AJ.* FROM ASSOCIACAO_GRUPO_AJUSTES ASS LEFT OUTER JOIN TRADUCAO_AJUSTES "
               "AJ ON AJ.CODIGO_AJUSTES = ASS.CODIGO_AJUSTES WHERE AJ.CODIGO_IDIOMA = 1 AND "
               "ASS.CODIGO_GRUPO_AJUSTES = 31 ORDER BY TITULO_AJUSTE");
    // The WHERE clause tests the language of the joined title, so a row without a title is dropped
    // in spite of the LEFT OUTER JOIN. The list being shorter than the group shows that at least
    // one adjustment has no title in language 1.
    EXPECT_LT(ajustes.size(),
              numero("SELECT COUNT(*) FROM ASSOCIACAO_GRUPO_AJUSTES WHERE CODIGO_GRUPO_AJUSTES = 31"));
    // Here the language is tested inside the ON clauses, so a parameter without a title or unit
    // stays in the result with NULL. This is the opposite of the adjustments above.
    const auto parametros = linhas(
        "SELECT PAR.TITULO_PARAMETRO, UND.TITULO_UNIDADE FROM PARAMETROS_POR_GRUPO PG LEFT OUTER JOIN "
        "TRADUCAO_PARAMETRO PAR ON PAR.CODIGO_PARAMETRO = PG.CODIGO_PARAMETRO AND PAR.CODIGO_IDIOMA = 1 LEFT "
        "OUTER "
        "JOIN UNIDADE_DOS_PARAMETROS UP ON PG.CODIGO_PARAMETRO = UP.CODIGO_PARAMETRO LEFT OUTER JOIN "
        "TRADUCAO_UNIDADES UND ON UND.CODIGO_UNIDADE = UP.CODIGO_UNIDADE AND UND.CODIGO_IDIOMA = 1 WHERE "
        "PG.CODIGO_GRUPO_PARAMETROS = 28 ORDER BY TITULO_PARAMETRO");
    // Two different cases: no unit found, which reads as NULL, and a unit whose title is only
    // white space.
    bool semUnidade = false, unidadeEmBranco = false;
    for (const auto &l : parametros) {
        semUnidade |= valorNulo(l[1]);
        // The isEmpty test keeps a zero-length title from counting as blank; at least one space
        // must really be stored.
        unidadeEmBranco |= !valorNulo(l[1]) && !texto(l[1]).isEmpty() && texto(l[1]).trimmed().isEmpty();
    }
    EXPECT_TRUE(semUnidade);
    EXPECT_TRUE(unidadeEmBranco);
    // At least one parameter of this group has no title in language 1, so a plain join with the
    // titles would lose its row.
    EXPECT_GT(
        numero(
            "SELECT COUNT(*) FROM VISUALGRAPH v WHERE CODIGO_GRUPO_VISUALGRAPH = 29 AND NOT EXISTS (SELECT 1 "
            "FROM TRADUCAO_PARAMETRO t WHERE t.CODIGO_PARAMETRO = v.CODIGO_PARAMETRO AND t.CODIGO_IDIOMA = "
            "1)"),
        0);
    // typeof gives the storage class of each value, not the declared column type. A limit stored
    // as integer, text or NULL would be counted here.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM VISUALGRAPH WHERE typeof(LIMITE_SUPERIOR) <> 'real'"), 0);
}

TEST_F(Demo, ConnectorCases)
{
    // The codes are kept untrimmed, and a NULL location joins the empty one because texto reads
    // both as "".
    QSet<QString> codigos;
    for (const auto &l : linhas("SELECT local_conect FROM ASSOCIACAO_MODELO_GRUPOS"))
        codigos.insert(texto(l[0]));
    for (const char *codigo : {"1-3", " 12-3 ", "+", "", "--", "A", "E-B", "1-B", "ACK-1", "KOMBI", "VOL-1"})
        EXPECT_TRUE(codigos.contains(QString::fromUtf8(codigo))) << '"' << codigo << '"';
    // Every code but "+" names a picture compiled into the program.
    for (const QString &codigo : codigos) {
        if (codigo == "+")
            continue;
        // Builds the resource name in the form the pictures are stored under: " 12-3 " becomes
        // ":/LOC_GEN_12_3", "--" becomes ":/LOC_GEN___" and an empty code leaves ":/LOC_GEN_".
        // replace works in place, so it is given a copy of the constant code.
        const QString recurso = ":/LOC_GEN_" + QString(codigo).replace('-', '_').trimmed();
        EXPECT_FALSE(QImage(recurso).isNull()) << recurso.toStdString();
    }

    // The flagship's programming rows as the connectors window walks them.
    const auto programacoes =
        linhas("SELECT p.programacao, a.codigo_adaptador, a.arquivo_adaptador_v3, "
               "a.programacao_v3 FROM programacao_modelo_sistema p LEFT JOIN adaptadores a ON "
               "a.codigo_adaptador = p.programacao WHERE p.codigo_modelo = 101 AND "
               "p.codigo_sistema = 1 ORDER BY p.rowid");
    // The LEFT JOIN keeps a programming that has no adapter, and ordering by rowid fixes the
    // sequence that the first four codes are checked against.
    QStringList codigosProgramacao;
    bool semLinha = false, semFigura = false;
    for (const auto &l : programacoes) {
        codigosProgramacao.append(texto(l[3]));
        // A NULL adapter code means that no adapter row matched. The next line tests for the other
        // case, an adapter that exists but whose picture name is empty or blank.
        semLinha |= valorNulo(l[1]);
        semFigura |= !valorNulo(l[1]) && texto(l[2]).trimmed().isEmpty();
    }
    ASSERT_GE(codigosProgramacao.size(), 4);
    // The first code is empty, as a missing adapter row also reads, and P01 appears twice in a
    // row, so neither empty nor repeated codes may be dropped from the walk.
    EXPECT_EQ(codigosProgramacao.mid(0, 4), (QStringList{"", "P01", "P01", "P02"}));
    EXPECT_TRUE(semLinha);
    EXPECT_TRUE(semFigura);
    EXPECT_TRUE(existe("adaptadores/obd.png"));
}

TEST_F(Demo, EveryNamedFileExistsUnlessMissingOnPurpose)
{
    // tipo becomes the first number of the folder and the second selected column the second one,
    // as grupo builds them.
    struct Coluna {
        const char *sql; // file name, then the group folder
        int tipo;
    };
    // Signal pictures of the checks lie under the signal group of the model and system pair, not
    // under the check group, so that query joins the association table. DISTINCT keeps a file from
    // being checked again for each pair that shares both groups.
    const Coluna colunas[] = {
        {"SELECT ARQUIVO_FALHA, ID_GRUPO_INFO FROM INFO_FALHAS", 4},
        {"SELECT ARQUIVO_VERIFICACAO, ID_GRUPO_VERIFICACOES FROM VERIFICACOES", 6},
        {"SELECT ARQUIVO_VIDEO_VERIFICACAO, ID_GRUPO_VERIFICACOES FROM VERIFICACOES", 6},
        {"SELECT DISTINCT s.ARQUIVO_SINAL_VERIFICACAO, a.id_grupo_terminais_sinais FROM VERIFICACOES_SINAIS "
         "s JOIN "
         "ASSOCIACAO_MODELO_GRUPOS a ON a.ID_GRUPO_VERIFICACOES = s.ID_GRUPO_VERIFICACOES",
         5},
        {"SELECT ARQUIVO_SINAL_TERMINAL, ID_GRUPO_TERMINAIS FROM TERMINAIS_SINAIS", 7},
        {"SELECT ARQUIVO_IMAGEM_COMPONENTE, ID_GRUPO_COMPONENTES FROM COMPONENTES", 2},
        {"SELECT ARQUIVO_VIDEO_COMPONENTE, ID_GRUPO_COMPONENTES FROM COMPONENTES", 2},
        {"SELECT ARQUIVO_SINAL_COMPONENTE, ID_GRUPO_COMPONENTES FROM COMPONENTES", 2},
        {"SELECT ARQUIVO_VERIF_COMPONENTE, ID_GRUPO_COMPONENTES FROM COMPONENTES", 2},
        {"SELECT ARQUIVO_ESQ_ELETRICO, CODIGO_GRUPO FROM ESQUEMA_ELETRICO", 3},
    };
    // These paths have the same form as grupo plus the name, for example beginning
    // "swf/00002/00022/", so they can be compared as plain text.
    const QStringList ausentes = dados_demo::arquivosAusentes();
    int vistos = 0, foraDaPasta = 0;
    for (const Coluna &coluna : colunas) {
        for (const auto &l : linhas(QString::fromLatin1(coluna.sql))) {
            const QString nome = texto(l[0]);
            // An empty name would leave just the folder path, and existe would report the folder
            // itself as found.
            if (nome.isEmpty())
                continue;
            // A name with a slash would lead out of its group folder, so it is counted but not
            // looked up.
            if (nome.contains('/')) {
                ++foraDaPasta;
                continue;
            }
            const QString caminho = grupo(coluna.tipo, std::get<qint64>(l[1])) + nome;
            // Works in both directions: an unlisted file that is missing fails, and so does a
            // listed one that is there.
            EXPECT_EQ(existe(caminho), !ausentes.contains(caminho)) << caminho.toStdString();
            ++vistos;
        }
    }
    // Shows that the loop really looked at files; with empty tables the comparisons above would
    // pass without checking anything.
    EXPECT_GT(vistos, 80);
    EXPECT_GE(foraDaPasta, 1); // a name that must never be opened
    // Starts from the list rather than the database, so an entry that no row names is checked too.
    for (const QString &ausente : ausentes)
        EXPECT_FALSE(QFile::exists(pasta() + ausente));
    // Adapter pictures share one folder without group numbers. Their names are trimmed before the
    // lookup, matching the TRIM in the query.
    for (const auto &l :
         linhas("SELECT arquivo_adaptador_v3 FROM adaptadores WHERE TRIM(arquivo_adaptador_v3) <> ''"))
        EXPECT_TRUE(existe("adaptadores/" + texto(l[0]).trimmed())) << texto(l[0]).toStdString();
    // A file name that differs from the one on disk only in letter case.
    EXPECT_GT(numero("SELECT COUNT(*) FROM INFO_FALHAS WHERE ARQUIVO_FALHA <> LOWER(ARQUIVO_FALHA)"), 0);
}

TEST_F(Demo, PicturesHaveTheirSizes)
{
    struct Figura {
        const char *caminho;
        int largura, altura;
    };
    const Figura figuras[] = {
        {"glyph/confirma_48.bmp", 48, 48},
        {"glyph/informa_48.bmp", 48, 48},
        {"png/logo_tarnwick_200x64.png", 200, 64},
    };
    // A file that is missing or cannot be decoded gives a null image of size 0 x 0, so it fails
    // here as well.
    for (const Figura &f : figuras) {
        const QImage imagem(pasta() + f.caminho);
        EXPECT_EQ(imagem.size(), QSize(f.largura, f.altura)) << f.caminho;
    }
    // One adapter picture is larger than the adapter panel (444 x 415).
    bool maior = false;
    for (const QString &nome : QDir(pasta() + "adaptadores").entryList({"*.png"})) {
        const QImage imagem(pasta() + "adaptadores/" + nome);
        EXPECT_FALSE(imagem.isNull()) << nome.toStdString();
        // Exceeding one of the two sides is enough: 445 x 100 counts as larger. A null image has
        // no size and cannot set the flag.
        maior |= imagem.width() > 444 || imagem.height() > 415;
    }
    EXPECT_TRUE(maior);
}

TEST_F(Demo, MoviesAreSwfFilesExceptTheDamagedOne)
{
    int filmes = 0;
    QStringList danificados;
    QDirIterator it(pasta() + "swf", {"*.swf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray bytes = lerBytes(it.next());
        // lerSwf reports a file it cannot read by throwing ErroKiro, and the loop goes on to the
        // next one. An exception of another type is not caught and fails the test.
        try {
            const swf::SwfLido lido = swf::lerSwf(bytes);
            EXPECT_FALSE(lido.tags.empty()) << it.filePath().toStdString();
            // Reached only after the file was read, so a damaged film is not counted.
            ++filmes;
        } catch (const ErroKiro &) {
            danificados.append(QDir(pasta()).relativeFilePath(it.filePath()));
        }
    }
    EXPECT_GT(filmes, 80);
    // The whole list is compared, so a second unreadable film fails, and so does this one if it
    // becomes readable.
    EXPECT_EQ(danificados, QStringList{"swf/00002/00022/danificado_map.swf"});
}

TEST(LocalizacaoConector, AllFortyThreePicturesAreCompiledIn)
{
    // These are the endings of the resource names, with underscores where the stored codes have
    // dashes. The first entry is the empty code and the last one is "--".
    const QStringList codigos = {"",      "1",    "2",   "3",     "4",     "5",     "6",    "7",   "8",
                                 "9",     "10",   "12",  "13",    "1_3",   "1_6",   "1_11", "3_6", "4_6",
                                 "9_11",  "12_3", "1_B", "1_C",   "1_H",   "9_B",   "9_F",  "A",   "A_1",
                                 "ACK_1", "B",    "C",   "C_6",   "D",     "E",     "E_B",  "F",   "G",
                                 "H",     "K",    "L",   "KOMBI", "VOL_1", "VOL_2", "__"};
    // Guards the table itself: an entry lost in an edit would otherwise just go unchecked.
    ASSERT_EQ(codigos.size(), 43);
    int com250 = 0;
    for (const QString &codigo : codigos) {
        const QImage imagem(":/LOC_GEN_" + codigo);
        ASSERT_FALSE(imagem.isNull()) << codigo.toStdString();
        com250 += imagem.width() == 250;
        EXPECT_LE(imagem.width(), 334) << codigo.toStdString(); // fits the location panel
        EXPECT_LE(imagem.height(), 416) << codigo.toStdString();
    }
    // Integer division gives 21, so at least 22 of the 43 pictures must be 250 wide.
    EXPECT_GT(com250, 43 / 2);
    // Images are compared by content, so the code "--" must show the same picture as code 1, while
    // the empty code must have a different one.
    EXPECT_EQ(QImage(":/LOC_GEN___"), QImage(":/LOC_GEN_1"));
    EXPECT_NE(QImage(":/LOC_GEN_"), QImage(":/LOC_GEN_1"));
    // A code of both kinds shows both views: taller than either alone.
    EXPECT_GT(QImage(":/LOC_GEN_1_B").height(), QImage(":/LOC_GEN_1").height());
    // The pictures exist only under the underscore form, so a caller must replace the dashes
    // before asking for one.
    EXPECT_TRUE(QImage(":/LOC_GEN_12-3").isNull());
}

// The icons sit in the program's static core library; whoever shows them initialises them.
static void iniciarIcones()
{
    // The linker can leave out the resource data of a static library when nothing refers to it,
    // and this macro makes that reference. It cannot be used inside a namespace, so the function
    // stays outside the unnamed one above.
    Q_INIT_RESOURCE(icones);
}

TEST(IconesJanelas, EveryIconHasItsSize)
{
    // Must come before the first image is loaded, or the icon paths may not be found.
    iniciarIcones();
    struct Icone {
        const char *nome;
        int largura, altura;
    };
    const Icone icones[] = {
        {"montadora", 48, 48},     {"modelo", 48, 48},
        {"sistema", 48, 48},       {"esquema", 48, 48},
        {"falhas", 48, 48},        {"conectores", 48, 48},
        {"componentes", 48, 48},   {"caracteristicas", 48, 48},
        {"verificacoes", 48, 48},  {"sintomas", 48, 48},
        {"sinais", 48, 48},        {"fechar", 48, 48},
        {"zoom_mais", 40, 40},     {"zoom_menos", 40, 40},
        {"centraliza", 40, 40},    {"zoom100", 40, 40},
        {"anterior", 40, 40},      {"proximo", 40, 40},
        {"imprime", 40, 40},       {"video", 40, 40},
        {"detalhar", 40, 40},      {"voltar", 40, 40},
        {"sair", 40, 40},          {"pesquisar", 40, 40},
        {"ler_veiculo", 48, 48},   {"apagar", 40, 40},
        {"registro", 40, 40},      {"salvar_pdf", 40, 40},
        {"tela", 40, 40},          {"barra", 1024, 40},
        {"fundo_menu", 1024, 100}, {"logo_fabricante", 270, 90},
    };
    // An icon that is not compiled in loads as a null image of size 0 x 0, so the size check also
    // catches a missing one and prints its name.
    for (const Icone &i : icones)
        EXPECT_EQ(QImage(QStringLiteral(":/icones/%1.png").arg(i.nome)).size(), QSize(i.largura, i.altura))
            << i.nome;
}
