/*
 * Compares an installation folder with its own database and gathers what does not match into one
 * sorted report. A Verificador first makes sure the folder and its db folder can be entered and
 * opens the database; executar then runs the checks one after another. Database rows lead either
 * to files, which are looked up and opened, or to groups, which must list something. Findings go
 * through achar, which counts them, turns those on the installation's own list into notes and
 * limits how many are kept. The list is therefore read first, and the search for unused files
 * comes last, because it relies on the paths the media and adapter checks recorded in FUsados.
 */
#include "tools/check/VerificacaoInstalacao.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "data/Consulta.h"
#include "data/DadosConectores.h"
#include "data/ListasSelecao.h"
#include "data/PastasConteudo.h"
#include "data/TabelaVin.h"
#include "data/TextoParam.h"
#include "data/TvBdDiag.h"
#include "player/PlayerRecursos.h"
#include "support/ConteudoMidia.h"
#include "support/Erros.h"
#include "support/MotivoFalha.h"
#include "tools/demo/Localizacoes.h"
#include "tools/import/Csv.h"

namespace
{
struct InfoTipo {
    Gravidade gravidade;
    // Goes into the CSV report and is compared with the installation's list of known faults, so
    // changing a code makes the entries already written with it stop matching.
    const char *codigo;
    const char *titulo;
};

// Looks a kind up by its numeric value, so the rows must stand in the order in which TipoAchado
// declares its values. A row too few still compiles and leaves a zeroed entry with null texts at
// the end.
const InfoTipo &info(TipoAchado tipo)
{
    static const InfoTipo tipos[QuantidadeTiposAchado] = {
        {Gravidade::Falha, "tabela", "Tabela ausente ou ilegível"},
        {Gravidade::Falha, "pasta", "Pasta que não pode ser lida"},
        {Gravidade::Falha, "ausente", "Arquivo ausente"},
        {Gravidade::Aviso, "caixa", "Arquivo só em outra caixa de letras"},
        {Gravidade::Falha, "nome", "Nome que não é de um arquivo"},
        {Gravidade::Falha, "filme", "Filme SWF que não abre"},
        {Gravidade::Falha, "imagem", "Imagem que não abre"},
        {Gravidade::Falha, "adaptador", "Adaptador sem imagem"},
        {Gravidade::Falha, "localizacao", "Localização sem desenho"},
        {Gravidade::Falha, "grupo", "Grupo de informação inexistente"},
        {Gravidade::Falha, "titulo", "Falha sem título em português"},
        {Gravidade::Falha, "modo-teste", "Grupo de modo de teste vazio"},
        {Gravidade::Falha, "vin", "Tabela de VIN com erro (db/montadoras_vin.csv)"},
        {Gravidade::Nota, "sem-referencia", "Arquivo que nada usa"},
        {Gravidade::Nota, "conhecido", "Falha conhecida (kiro-check-conhecidos.csv)"},
    };
    return tipos[int(tipo)];
}

QString mib(quint64 bytes)
{
    // The shift divides by 1,048,576 and drops the remainder: 5,767,168 bytes, five and a half
    // MiB, are shown as "5 MiB".
    return QStringLiteral("%1 MiB").arg(bytes >> 20);
}

// Why the player would not play a movie, or empty when it would: the same tests it makes.
QString problemaFilme(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("não foi possível ler: %1")
            .arg(f.error() == QFileDevice::PermissionsError ? MotivoErroSistema(EACCES) : f.errorString());
    // Tested on the size on disk, before readAll, so that an oversized file is not loaded into
    // memory. The exact limit applies to the declared length further down.
    if (f.size() > qint64(TamanhoMaximoSwf) + 1024)
        return QStringLiteral("tem %1 bytes, além do limite de %2 do player")
            .arg(f.size())
            .arg(mib(TamanhoMaximoSwf));
    const QByteArray bytes = f.readAll();
    if (!pareceSwf(bytes))
        return QStringLiteral("não é um filme SWF");
    // Bytes 4 to 7 of an SWF header hold the movie's uncompressed length, low byte first: 00 10 00
    // 00 reads as 4096. A small compressed file can declare a huge length, hence a test apart from
    // the one on the file's size.
    const quint32 declarado = qFromLittleEndian<quint32>(bytes.constData() + 4);
    if (declarado > TamanhoMaximoSwf)
        return QStringLiteral("declara %1 bytes, além do limite de %2 do player")
            .arg(declarado)
            .arg(mib(TamanhoMaximoSwf));
    if (!swfCompleto(bytes))
        return QStringLiteral("filme danificado: cortado ou com dados comprimidos corrompidos");
    return {};
}

// Why a picture would not be shown, or empty when it would. The size is read from the header
// first, so a picture too big for any screen is never decoded.
QString problemaImagem(const QString &caminho)
{
    // The decoder's own warnings would only repeat, in English, what the finding says.
    struct Silencio {
        // The message handler belongs to the whole process, so messages from elsewhere are dropped
        // too while this object lives. Its destructor puts the previous handler back on each way
        // out, early returns included; it is declared before the reader so that it outlives it.
        QtMessageHandler anterior =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        ~Silencio() { qInstallMessageHandler(anterior); }
    } silencio;
    QImageReader leitor(caminho);
    if (!leitor.canRead())
        return QStringLiteral("não é uma imagem que o programa abra");
    // A format that cannot tell its size without decoding gives an invalid size of -1 by -1, which
    // passes the limit test and leaves the verdict to the full read.
    const QSize tamanho = leitor.size();
    if (tamanho.width() > LadoMaximoImagem || tamanho.height() > LadoMaximoImagem)
        return QStringLiteral("tem %1x%2 pixels, mais de %3 de lado")
            .arg(tamanho.width())
            .arg(tamanho.height())
            .arg(LadoMaximoImagem);
    // canRead judges by the start of the data; decoding the whole picture is what shows damage
    // further in.
    if (leitor.read().isNull())
        return QStringLiteral("imagem danificada: %1").arg(leitor.errorString());
    return {};
}

// A row's key: each column with its value.
QString chaveDe(const TConsulta &q, const QStringList &colunas)
{
    // The resulting text is also part of what achar compares with the list of known faults, so its
    // wording, column order and separator must stay as they are for existing lists to match.
    QStringList partes;
    for (const QString &c : colunas)
        partes << c + ' ' + q.Campo(c).AsString();
    return partes.join(QStringLiteral(", "));
}

// The query must select both columns. Model 12 with system 3 gives "CODIGO_MODELO 12,
// CODIGO_SISTEMA 3".
QString chavePar(const TConsulta &q)
{
    return chaveDe(q, {"CODIGO_MODELO", "CODIGO_SISTEMA"});
}

// Media of a table, read with the group of each row's folder (both as data/PastasConteudo says).
struct FonteMidia {
    // Held by reference: the rule must live as long as the static list in fontesMidia.
    const TRegraMidia &regra;
    QStringList chave; // key columns
};

// Built on the first call and kept for the whole run of the program. The key columns named here
// must be among those the rule's sqlGrupos selects, since midiasDe reads them from the same row.
// The order of the tables is the order of their findings within one kind.
const std::vector<FonteMidia> &fontesMidia()
{
    static const std::vector<FonteMidia> fontes = [] {
        const std::pair<const char *, QStringList> chaves[] = {
            {"COMPONENTES", {"ID_GRUPO_COMPONENTES", "TITULO_COMPONENTE"}},
            {"ESQUEMA_ELETRICO", {"CODIGO_GRUPO"}},
            {"INFO_FALHAS", {"ID_GRUPO_INFO", "CODIGO_FALHA_SCANNER"}},
            {"VERIFICACOES_SINAIS",
             {"ID_GRUPO_VERIFICACOES", "CODIGO_VERIFICACAO", "id_grupo_terminais_sinais"}},
            {"VERIFICACOES", {"ID_GRUPO_VERIFICACOES", "CODIGO_VERIFICACAO"}},
            {"TERMINAIS_SINAIS", {"ID_GRUPO_TERMINAIS", "CODIGO_TERMINAL"}},
        };
        std::vector<FonteMidia> f;
        for (const auto &[tabela, chave] : chaves)
            f.push_back({RegraMidia(tabela), chave});
        return f;
    }();
    return fontes;
}

// A group column of the system's row and the table whose rows it selects.
struct GrupoInformacao {
    const char *coluna;
    const char *tabela;
    const char *colunaTabela;
};

// The names are pasted into the SQL as they stand, so they must remain fixed text. By the first
// entry, a system with CODIGO_GRUPO_FALHAS 7 needs at least one row in falhas whose
// codigo_grupo_falhas is 7.
constexpr GrupoInformacao GruposInformacao[] = {
    {"CODIGO_GRUPO_FALHAS", "falhas", "codigo_grupo_falhas"},
    {"id_grupo_info_falhas", "INFO_FALHAS", "ID_GRUPO_INFO"},
    {"ID_GRUPO_SINTOMAS", "SINTOMAS", "ID_GRUPO_SINTOMAS"},
    {"ID_GRUPO_VERIFICACOES", "VERIFICACOES", "ID_GRUPO_VERIFICACOES"},
    {"id_grupo_terminais_sinais", "TERMINAIS_SINAIS", "ID_GRUPO_TERMINAIS"},
    {"ID_GRUPO_COMPONENTES", "COMPONENTES", "ID_GRUPO_COMPONENTES"},
    {"id_grupo_ee", "ESQUEMA_ELETRICO", "CODIGO_GRUPO"},
};

struct GrupoModoTeste {
    const char *coluna;
    // Gives TextoParam's own statement for a group number; a group counts as empty exactly when
    // that statement returns no row.
    SqlLigado (*sql)(int);
};

// The tables these statements read are listed by hand in executar's etapa call, so an entry added
// here may need its tables added there.
const GrupoModoTeste GruposModoTeste[] = {
    {"CODIGO_GRUPO_AJUSTES", TextoParam::SqlAjustes},
    {"CODIGO_GRUPO_ATUADORES", TextoParam::SqlAtuadores},
    {"CODIGO_GRUPO_VISUALGRAPH", TextoParam::SqlVisualGraph},
    {"CODIGO_GRUPO_PARAMETROS", TextoParam::SqlParametros},
};

// The first folder on the way from the installation to caminho that is there but may not be
// read with modo (access's R_OK, X_OK); empty when there is none.
QString pastaInacessivel(const QString &instalacao, const QString &caminho, int modo)
{
    // Walks down one folder at a time, testing neither the installation folder itself nor the last
    // part of caminho. For installation /k and file /k/swf/g1/a.swf it tests /k/swf and then
    // /k/swf/g1.
    QString pasta = instalacao;
    const QString resto = QDir(instalacao).relativeFilePath(QFileInfo(caminho).absolutePath());
    for (const QString &parte : resto.split('/', Qt::SkipEmptyParts)) {
        // A file lying directly in the installation folder has "." as its relative folder, which
        // leaves nothing to test.
        if (parte == QLatin1String("."))
            continue;
        pasta += '/' + parte;
        const QByteArray nome = QFile::encodeName(pasta);
        struct stat st {
        };
        // Both callers ask for X_OK, so a folder that bars the way has already been returned one
        // level up, and a failure here is taken as absence.
        if (::stat(nome.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return {}; // not there: what lies below is simply missing
        if (::access(nome.constData(), modo) != 0)
            return pasta;
    }
    return {};
}

// Made for a single run: executar moves the findings out, while the counts, the used paths and the
// cached results stay filled.
class Verificador
{
public:
    // Throws ErroArquivo when the folder does not exist, is not a folder or may not be entered, so
    // the checks start only on one that can be examined. The path is made absolute and cleaned
    // because later paths are built from it and compared as text.
    Verificador(const QString &pasta, size_t guardadosPorTipo)
        : FPasta(QDir::cleanPath(QFileInfo(pasta).absoluteFilePath())), FGuardados(guardadosPorTipo)
    {
        // Only builds the error; the places that call it do the throwing.
        const auto ilegivel = [](const QString &p, int erro) {
            return ErroArquivo(
                QStringLiteral("a pasta %1 não pode ser lida: %2").arg(p, MotivoErroSistema(erro)));
        };
        const QByteArray nome = QFile::encodeName(FPasta);
        struct stat st {
        };
        if (::stat(nome.constData(), &st) != 0) {
            // Absence gets a message of its own; other causes, such as a parent folder that may
            // not be entered, are told in the system's words.
            if (errno == ENOENT)
                throw ErroArquivo(QStringLiteral("a pasta %1 não existe").arg(pasta));
            throw ilegivel(pasta, errno);
        }
        if (!S_ISDIR(st.st_mode))
            throw ErroArquivo(QStringLiteral("%1 não é uma pasta").arg(pasta));
        // A folder that may not be entered would read as one without a database.
        if (::access(nome.constData(), X_OK) != 0)
            throw ilegivel(pasta, errno);
        const QString db = FPasta + QStringLiteral("/db");
        // The last part of the path is not tested, so naming kiro.db makes db itself the folder
        // examined. X_OK is enough to open a file by its known name. A db folder that does not
        // exist gives an empty result and passes this test.
        if (const QString fechada = pastaInacessivel(FPasta, db + QStringLiteral("/kiro.db"), X_OK);
            !fechada.isEmpty())
            throw ilegivel(fechada, EACCES);
        FBanco.setAliasPath(db);
        FBanco.Conectar();
        for (const QString &t : FBanco.TabelasAusentes())
            FAusentes << t;
    }

    // The list of known faults must come before anything calls achar, and an unreadable list ends
    // the run with ErroArquivo. Missing tables are reported here once, which lets etapa skip their
    // checks without a word.
    RelatorioInstalacao executar()
    {
        lerConhecidos();
        for (const QString &t : FAusentes)
            achar(TipoAchado::TabelaAusente, t, {}, QStringLiteral("db/kiro.db"),
                  QStringLiteral("a tabela não existe no banco"));
        // The media table is named first because etapa blames the first table of the list when a
        // statement fails.
        for (const FonteMidia &f : fontesMidia())
            etapa({f.regra.tabela, "ASSOCIACAO_MODELO_GRUPOS"}, [&] { midiasDe(f); });
        etapa({"adaptadores", "programacao_modelo_sistema", "ASSOCIACAO_MODELO_GRUPOS"},
              [&] { adaptadores(); });
        etapa({"ASSOCIACAO_MODELO_GRUPOS"}, [&] { localizacoes(); });
        for (const GrupoInformacao &g : GruposInformacao)
            etapa({"ASSOCIACAO_MODELO_GRUPOS", g.tabela}, [&] { grupoInexistente(g); });
        etapa({"falhas", "traducao_falhas"}, [&] { falhasSemTitulo(); });
        etapa({"ASSOCIACAO_MODELO_GRUPOS", "ASSOCIACAO_GRUPO_AJUSTES", "TRADUCAO_AJUSTES",
               "ASSOCIACAO_GRUPO_ATUADORES", "TRADUCAO_ATUADORES", "VISUALGRAPH", "PARAMETROS_POR_GRUPO",
               "TRADUCAO_PARAMETRO", "UNIDADE_DOS_PARAMETROS", "TRADUCAO_UNIDADES"},
              [&] { modosTesteVazios(); });
        tabelaVin();
        arquivosSemReferencia();

        RelatorioInstalacao r;
        r.pasta = FPasta;
        // Holds the full totals, while achados may hold fewer entries; textoRelatorio prints the
        // difference as "e mais".
        r.contagens = FContagens;
        r.achados = std::move(FAchados);
        // textoRelatorio goes through the findings once, kind by kind, so they must be in the
        // order of the enum. The stable sort keeps the order of discovery within a kind.
        std::stable_sort(r.achados.begin(), r.achados.end(),
                         [](const Achado &a, const Achado &b) { return a.tipo < b.tipo; });
        return r;
    }

private:
    // Counted always, kept while its kind has room. A fault or a warning that the installation's
    // list names becomes a note.
    void achar(TipoAchado tipo, const QString &tabela, const QString &chave, const QString &arquivo,
               const QString &detalhe = {})
    {
        Achado a{tipo, tabela, chave, arquivo, detalhe};
        // Notes are not looked up. The key is code, table, key and file, without the detail,
        // joined with NUL characters so that "a", "bc" and "ab", "c" remain different.
        if (gravidadeDe(tipo) != Gravidade::Nota && !FConhecidos.isEmpty() &&
            FConhecidos.contains(QStringList{codigoDoTipo(tipo), tabela, chave, arquivo}.join(QChar(0)))) {
            // The kind is about to be replaced, so its title moves into the detail: a missing file
            // without a detail becomes a known fault that says "Arquivo ausente".
            a.detalhe = tituloDoTipo(tipo) + (detalhe.isEmpty() ? QString() : QStringLiteral(": ") + detalhe);
            a.tipo = TipoAchado::Conhecido;
        }
        // The count is tested before it grows: with FGuardados at 2, the first two findings of a
        // kind are kept and the third is only counted. At 0 nothing is kept and the totals are
        // still right.
        if (size_t(FContagens[size_t(a.tipo)]++) < FGuardados)
            FAchados.push_back(std::move(a));
    }

    // A folder that may not be read, once however many of its files are named.
    void acharPastaIlegivel(const QString &pasta)
    {
        // An empty path means there is nothing to report. Callers build their paths from FPasta in
        // the same form, which is what lets the set recognise a folder already reported.
        if (!pasta.isEmpty() && !FIlegiveis.contains(pasta)) {
            FIlegiveis.insert(pasta);
            achar(TipoAchado::PastaIlegivel, {}, {}, relativo(pasta),
                  QStringLiteral("sem permissão para ler a pasta: nada nela foi verificado"));
        }
    }

    // A check whose tables are all there; a statement that fails (a column missing) is a fault
    // of that table, and the other checks go on.
    void etapa(const QStringList &tabelas, const std::function<void()> &verificar)
    {
        // A missing table was already reported by executar, so the check is skipped silently.
        // Letter case is ignored because the lists here mix upper and lower case, as SQL allows.
        for (const QString &t : tabelas)
            if (FAusentes.contains(t, Qt::CaseInsensitive))
                return;
        try {
            verificar();
        } catch (const ErroBanco &e) {
            // Findings made before the statement failed remain in the report. Errors other than
            // ErroBanco are not caught and end the run.
            achar(TipoAchado::TabelaAusente, tabelas.front(), {}, QStringLiteral("db/kiro.db"), e.mensagem());
        }
    }

    // The checks read large tables row by row.
    TConsulta abrir(const SqlLigado &sql) { return TConsulta(FBanco, sql); }
    TConsulta abrir(const QString &sql) { return abrir(SqlLigado{sql, {}}); }

    // Findings carry paths relative to the installation, so a list of known faults still matches
    // after the folder is moved.
    QString relativo(const QString &caminho) const { return QDir(FPasta).relativeFilePath(caminho); }

    // A file not found: missing, or in a folder that may not be read (reported once instead).
    void naoEncontrado(const QString &caminho, const std::function<void()> &ausente)
    {
        // X_OK is needed to reach a file by name and R_OK to list the folder; without either,
        // absence cannot be told from a lack of permission.
        const QString ilegivel = pastaInacessivel(FPasta, caminho, R_OK | X_OK);
        if (ilegivel.isEmpty())
            ausente();
        else
            acharPastaIlegivel(ilegivel);
    }

    // Checks one named file once it was found: letter case, then whether it opens.
    void conferirEncontrado(const QString &tabela, const QString &chave, const QString &esperado,
                            const QString &achado, bool imagem)
    {
        // Recorded before the tests below, so a file that is damaged or named in another letter
        // case is not reported as unused as well.
        FUsados.insert(QFileInfo(achado).absoluteFilePath());
        // A file was found, yet not under the exact name: the row says "A1.swf" and the disk holds
        // "a1.swf".
        if (!QFileInfo(esperado).isFile())
            achar(TipoAchado::OutraCaixa, tabela, chave, relativo(esperado),
                  QStringLiteral("existe como %1").arg(relativo(achado)));
        // A file shared by many rows is opened once and its result reused, an empty text meaning
        // that it opens. A bad file is still reported for each row that names it.
        auto it = FProblemas.constFind(achado);
        if (it == FProblemas.constEnd())
            it = FProblemas.insert(achado, imagem ? problemaImagem(achado) : problemaFilme(achado));
        if (!it->isEmpty())
            achar(imagem ? TipoAchado::ImagemInvalida : TipoAchado::FilmeInvalido, tabela, chave,
                  relativo(achado), *it);
    }

    void midiasDe(const FonteMidia &f)
    {
        const QString &tabela = f.regra.tabela;
        TConsulta q = abrir(f.regra.sqlGrupos);
        while (q.Proxima()) {
            // The folder depends on the row's group. The name is appended to it directly below, so
            // it must bring its own closing slash.
            const QString pasta = PastaDoGrupo(f.regra.pastaTipo, q.Inteiro("GRUPO"));
            for (const QString &coluna : f.regra.colunas) {
                const QString nome = q.Campo(coluna).AsString();
                if (nome.isEmpty()) // the row names no file there
                    continue;
                // The column is part of the key because one row can name several files, and each
                // needs a finding of its own.
                const QString chave = chaveDe(q, f.chave) + ", " + coluna;
                // Tested before any path is built, since a slash or ".." in the name could lead
                // out of the group's folder.
                if (!NomeSimples(nome)) {
                    achar(TipoAchado::NomeNaoSimples, tabela, chave, nome,
                          QStringLiteral("o nome tem uma barra, \"..\" ou um caractere nulo"));
                    continue;
                }
                const QString relativoEsperado = pasta + nome;
                const QString achado = ResolverConteudo(FPasta, pasta, nome);
                if (achado.isEmpty())
                    naoEncontrado(FPasta + '/' + relativoEsperado, [&] {
                        achar(TipoAchado::ArquivoAusente, tabela, chave, relativoEsperado);
                    });
                else
                    conferirEncontrado(tabela, chave, FPasta + '/' + relativoEsperado, achado, false);
            }
        }
    }

    // One adapter's picture, by the name its row gives (empty: the generic picture).
    void adaptador(const QString &chave, const QString &nomeGravado)
    {
        const QString pasta = FPasta + QStringLiteral("/adaptadores");
        // A name made of spaces alone counts as empty and leads to the generic picture. If that
        // picture is missing, each adapter that falls back on it gets a finding.
        const QString aparado = nomeGravado.trimmed();
        const QString nome = aparado.isEmpty() ? QString(ImagemAdaptadorGenerica) : aparado;
        if (!NomeSimples(nome)) {
            achar(TipoAchado::NomeNaoSimples, "adaptadores", chave, nome,
                  QStringLiteral("o nome tem uma barra, \"..\" ou um caractere nulo"));
            return;
        }
        const QString esperado = pasta + '/' + nome;
        const QString achado = resolverArquivoPermitido(esperado, {pasta});
        if (achado.isEmpty())
            naoEncontrado(esperado, [&] {
                achar(TipoAchado::AdaptadorSemImagem, "adaptadores", chave, relativo(esperado),
                      aparado.isEmpty() ? QStringLiteral("a imagem genérica") : QString());
            });
        else
            conferirEncontrado("adaptadores", chave, esperado, achado, true);
    }

    void adaptadores()
    {
        // Every adapter row, and the codes a system needs that have no row: those read as an
        // adapter with an empty picture name.
        TConsulta q = abrir("SELECT codigo_adaptador, arquivo_adaptador_v3 FROM adaptadores");
        while (q.Proxima())
            adaptador(chaveDe(q, {"codigo_adaptador"}), q.Campo("arquivo_adaptador_v3").AsString());
        // The subqueries leave NULL codes out because NOT IN over a list that holds a NULL is not
        // true for any value, and no missing adapter would be found. UNION drops repeats, so
        // AdaptadorPainel is listed once even when both halves yield it.
        TConsulta semLinha = abrir(
            QStringLiteral("SELECT DISTINCT programacao AS codigo_adaptador FROM programacao_modelo_sistema "
                           "WHERE programacao NOT IN (SELECT codigo_adaptador FROM adaptadores "
                           "WHERE codigo_adaptador IS NOT NULL) "
                           "UNION SELECT %1 FROM ASSOCIACAO_MODELO_GRUPOS WHERE CODIGO_SISTEMA = %2 "
                           "AND %1 NOT IN (SELECT codigo_adaptador FROM adaptadores "
                           "WHERE codigo_adaptador IS NOT NULL)")
                .arg(AdaptadorPainel)
                .arg(SistemaPainel));
        while (semLinha.Proxima())
            adaptador(chaveDe(semLinha, {"codigo_adaptador"}) + QStringLiteral(" (sem linha)"), QString());
    }

    void localizacoes()
    {
        // Upper-cased here and at the lookup, so a code matches its drawing whatever its letter
        // case.
        QSet<QString> desenhos;
        for (const QString &c : localizacoes::codigos())
            desenhos.insert(c.toUpper());
        TConsulta q =
            abrir("SELECT CODIGO_MODELO, CODIGO_SISTEMA, local_conect FROM ASSOCIACAO_MODELO_GRUPOS");
        while (q.Proxima()) {
            const QString codigo = CodigoLocalizacao(q.Campo("local_conect").AsString());
            // LocalizacaoDependeCarroceria is accepted without a drawing under that code.
            if (codigo == LocalizacaoDependeCarroceria || desenhos.contains(codigo.toUpper()))
                continue;
            // The file given is the drawing's resource name, not a path in the installation; the
            // detail quotes the column as stored, before CodigoLocalizacao converted it.
            achar(TipoAchado::LocalizacaoSemDesenho, "ASSOCIACAO_MODELO_GRUPOS", chavePar(q),
                  localizacoes::nomeRecurso(codigo),
                  QStringLiteral("local_conect \"%1\"").arg(q.Campo("local_conect").AsString()));
        }
    }

    void grupoInexistente(const GrupoInformacao &g)
    {
        // A group that is NULL, zero or negative fails "> 0" and is skipped. The aliases are
        // needed because some columns, such as ID_GRUPO_SINTOMAS, have the same name in both
        // tables: unqualified, the inner one would be compared with itself.
        TConsulta q = abrir(QStringLiteral("SELECT CODIGO_MODELO, CODIGO_SISTEMA, %1 AS GRUPO FROM "
                                           "ASSOCIACAO_MODELO_GRUPOS a WHERE %1 > 0 AND NOT EXISTS "
                                           "(SELECT 1 FROM %2 t WHERE t.%3 = a.%1)")
                                .arg(g.coluna, g.tabela, g.colunaTabela));
        while (q.Proxima())
            achar(TipoAchado::GrupoInexistente, "ASSOCIACAO_MODELO_GRUPOS", chavePar(q) + ", " + g.coluna, {},
                  QStringLiteral("%1 %2: nenhuma linha em %3")
                      .arg(g.coluna, q.Campo("GRUPO").AsString(), g.tabela));
    }

    // A title counts when both its group and its scanner code match the fault's; only its presence
    // is tested, not its text. The key uses the scanner code, while the detail shows
    // codigo_falha_pc.
    void falhasSemTitulo()
    {
        // The fault list asks for the titles in the interface's language, Portuguese.
        TConsulta q = abrir("SELECT codigo_grupo_falhas, codigo_falha_scanner, codigo_falha_pc FROM falhas f "
                            "WHERE NOT EXISTS (SELECT 1 FROM traducao_falhas t WHERE "
                            "t.codigo_grupo_falhas = f.codigo_grupo_falhas AND "
                            "t.codigo_falha_scanner = f.codigo_falha_scanner AND t.codigo_idioma = 1)");
        while (q.Proxima())
            achar(TipoAchado::FalhaSemTitulo, "falhas",
                  chaveDe(q, {"codigo_grupo_falhas", "codigo_falha_scanner"}), {},
                  QStringLiteral("a falha %1 nunca aparece na lista")
                      .arg(q.Campo("codigo_falha_pc").AsString()));
    }

    void modosTesteVazios()
    {
        for (const GrupoModoTeste &g : GruposModoTeste) {
            // Whether each group number is empty, for this column alone: the same number under
            // another column is a different group.
            QHash<int, bool> vazio;
            TConsulta pares = abrir(QStringLiteral("SELECT CODIGO_MODELO, CODIGO_SISTEMA, %1 AS GRUPO FROM "
                                                   "ASSOCIACAO_MODELO_GRUPOS WHERE %1 > 0")
                                        .arg(g.coluna));
            while (pares.Proxima()) {
                const int grupo = pares.Campo("GRUPO").AsInteger();
                auto it = vazio.find(grupo);
                // One query per distinct group, reading at most its first row. If 300 systems
                // share an empty group 4, it is queried once and reported 300 times.
                if (it == vazio.end())
                    it = vazio.insert(grupo, !abrir(g.sql(grupo)).Proxima());
                if (*it)
                    achar(TipoAchado::ModoTesteVazio, "ASSOCIACAO_MODELO_GRUPOS",
                          chavePar(pares) + ", " + g.coluna, {},
                          QStringLiteral("%1 %2: o grupo não lista nada").arg(g.coluna).arg(grupo));
            }
        }
    }

    // Lines the program leaves out, and automakers a VIN would name that the automaker list never
    // offers.
    void tabelaVin()
    {
        const QString arquivo = QStringLiteral("db/") + QLatin1String(TabelaVin::Arquivo);
        const TabelaVin::TTabela tabela = TabelaVin::LerDaPasta(FPasta + QStringLiteral("/db/"));
        // A problem with no positive line number concerns no single line, so its key stays empty.
        for (const TabelaVin::TProblema &p : tabela.problemas)
            achar(TipoAchado::TabelaVin, {},
                  p.linha > 0 ? QStringLiteral("linha %1").arg(p.linha) : QString(), arquivo, p.motivo);
        if (tabela.montadoras.isEmpty())
            return;
        etapa({"MONTADORAS", "assoc_empresa_montadora"}, [&] {
            const ListasSelecao::Lista oferecidas = ListasSelecao::LerMontadoras(FBanco, {});
            // Sorted so that the findings come out in the same order on each run.
            QStringList wmis = tabela.montadoras.keys();
            wmis.sort();
            for (const QString &wmi : wmis) {
                const int codigo = tabela.montadoras.value(wmi);
                // The search starts at index 2, so a match in the first two entries does not count
                // as an automaker on offer. A code found only at index 1 gives -1 and is reported.
                if (oferecidas.codigos.indexOf(codigo, 2) >= 2)
                    continue;
                // Asked only about codes not on offer, to tell an automaker that exists but is
                // left out of the list from one with no row at all.
                TConsulta q = abrir(SqlLigado{
                    QStringLiteral("SELECT 1 FROM MONTADORAS WHERE CODIGO_MONTADORA = ?"), {codigo}});
                achar(TipoAchado::TabelaVin, "MONTADORAS", QStringLiteral("WMI %1").arg(wmi), arquivo,
                      q.Proxima()
                          ? QStringLiteral("a montadora %1 não é oferecida na lista de montadoras (não "
                                           "liberada ou fora da lista da empresa)")
                                .arg(codigo)
                          : QStringLiteral("a montadora %1 não existe").arg(codigo));
            }
        });
    }

    void arquivosSemReferencia()
    {
        // The generic adapter picture is the program's own, used whenever a name is empty.
        const QString generica = resolverArquivoPermitido(FPasta + "/adaptadores/" + ImagemAdaptadorGenerica,
                                                          {FPasta + "/adaptadores"});
        if (!generica.isEmpty())
            FUsados.insert(QFileInfo(generica).absoluteFilePath());
        // The folder walk promises no order. Sorting before achar also settles which names are
        // kept when there are more than FGuardados.
        QStringList sobras;
        for (const char *pasta : {"swf", "adaptadores"}) {
            const QString raiz = FPasta + '/' + pasta;
            const auto legivel = [](const QString &p) {
                return ::access(QFile::encodeName(p).constData(), R_OK | X_OK) == 0;
            };
            // The iterator passes over a folder it cannot list without an error, so such folders
            // are looked for and reported here. A root that does not exist simply yields no files.
            if (QFileInfo(raiz).isDir() && !legivel(raiz))
                acharPastaIlegivel(raiz);
            // Hidden and System bring in dot files, pipes and sockets too. Links to folders are
            // not followed, so the walk cannot go round in a circle.
            QDirIterator it(raiz, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString caminho = it.next();
                const QFileInfo info = it.fileInfo();
                if (info.isDir()) {
                    if (!legivel(caminho))
                        acharPastaIlegivel(caminho);
                    continue;
                }
                // The second test resolves links: a link to a file that some row reaches counts as
                // used, even if no row names the link itself.
                if (!FUsados.contains(info.absoluteFilePath()) && !FUsados.contains(info.canonicalFilePath()))
                    sobras << relativo(caminho);
            }
        }
        sobras.sort();
        for (const QString &s : sobras)
            achar(TipoAchado::ArquivoSemReferencia, {}, {}, s,
                  QStringLiteral("nenhuma linha do banco o nomeia"));
    }

    // Faults the installation holds on purpose, read before the checks so that each is marked as
    // it is found.
    void lerConhecidos()
    {
        const QString caminho = FPasta + '/' + ArquivoFalhasConhecidas;
        const QFileInfo info(caminho);
        // The list is optional: without it FConhecidos stays empty and achar changes nothing.
        if (!info.exists())
            return;
        const auto ilegivel = [&](const QString &motivo) {
            return ErroArquivo(QStringLiteral("a lista %1 não pode ser lida: %2").arg(caminho, motivo));
        };
        if (info.isDir())
            throw ilegivel(QStringLiteral("é uma pasta"));
        if (!info.isFile())
            throw ilegivel(QStringLiteral("não é um arquivo comum"));
        if (info.size() > (qint64(1) << 20))
            throw ilegivel(QStringLiteral("passa de 1 MiB"));
        // Should the path become a pipe after the isFile test, O_NONBLOCK keeps the open from
        // waiting for a writer.
        const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QFile f;
        if (fd < 0)
            throw ilegivel(MotivoErroSistema(errno));
        // Once opened, the QFile closes the descriptor itself; if opening fails, the descriptor
        // still belongs to this method and is closed by hand.
        if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            throw ilegivel(f.errorString());
        }
        // Empty until the header has been read, which is how the callback tells the first record
        // from the others.
        QList<int> colunas; // of tipo, tabela, chave, arquivo
        try {
            // The read has the same 1 MiB limit as the size test, so a file that grows in between
            // is not loaded beyond it.
            lerCsv(f.read(qint64(1) << 20), CodificacaoCsv::Utf8, [&](const RegistroCsv &reg) {
                QStringList campos;
                // Takes off the apostrophe that csvAchados puts before texts a spreadsheet would
                // run, so rows copied from a report match again.
                for (const CampoCsv &c : reg.campos)
                    campos << campoDeCsvRelatorio(c.texto);
                // Columns are found by name, in any order, and others are ignored: the report's
                // own header gives positions 0, 2, 3 and 4, passing over gravidade and detalhe.
                if (colunas.isEmpty()) {
                    for (const char *nome : {"tipo", "tabela", "chave", "arquivo"})
                        colunas << int(campos.indexOf(QLatin1String(nome)));
                    if (colunas.contains(-1))
                        throw ErroCsv(reg.linha, 0,
                                      QStringLiteral("faltam as colunas tipo, tabela, chave e arquivo"));
                    return;
                }
                QStringList chave;
                // A record too short to have the column gives an empty text, which matches
                // findings that leave that field empty.
                for (const int c : colunas)
                    chave << campos.value(c);
                // Must use the same four fields, order and separator as the lookup in achar.
                FConhecidos.insert(chave.join(QChar(0)));
            });
        } catch (const ErroCsv &e) {
            throw ErroArquivo(
                QStringLiteral("a lista %1, linha %2: %3").arg(caminho).arg(e.linha()).arg(e.motivo()));
        }
    }

    QString FPasta;
    size_t FGuardados;
    TvBdDiag FBanco;
    QStringList FAusentes;
    QSet<QString> FConhecidos;
    // In order of discovery, with at most FGuardados entries of each kind.
    std::vector<Achado> FAchados;
    // Indexed by TipoAchado, after known faults have been moved to their own kind.
    std::array<qint64, QuantidadeTiposAchado> FContagens{};
    QSet<QString> FUsados;              // absolute paths of the files some row reaches
    QSet<QString> FIlegiveis;           // folders reported as unreadable
    QHash<QString, QString> FProblemas; // why each file found does not open, once per file
};
} // namespace

Gravidade gravidadeDe(TipoAchado tipo)
{
    return info(tipo).gravidade;
}

QString codigoDoTipo(TipoAchado tipo)
{
    return QString::fromLatin1(info(tipo).codigo);
}

QString tituloDoTipo(TipoAchado tipo)
{
    // Titles hold accented letters and are read as UTF-8; the codes are plain ASCII, for which
    // Latin-1 is enough.
    return QString::fromUtf8(info(tipo).titulo);
}

QString nomeDaGravidade(Gravidade g)
{
    switch (g) {
    case Gravidade::Falha:
        return QStringLiteral("falha");
    case Gravidade::Aviso:
        return QStringLiteral("aviso");
    case Gravidade::Nota:
        // Leaves the switch for the return below, which also gives "nota" for a value outside the
        // enum.
        break;
    }
    return QStringLiteral("nota");
}

bool RelatorioInstalacao::temProblemas() const
{
    // Goes by the totals rather than the kept findings, so the answer does not depend on
    // guardadosPorTipo. Warnings count as problems; unused files and known faults are notes and do
    // not.
    for (int t = 0; t < QuantidadeTiposAchado; ++t)
        if (contagens[size_t(t)] > 0 && gravidadeDe(TipoAchado(t)) != Gravidade::Nota)
            return true;
    return false;
}

// Each call works on a fresh Verificador with its own database object. An unusable folder or list
// of known faults comes out as ErroArquivo instead of a report.
RelatorioInstalacao verificarInstalacao(const QString &pastaInstalacao, size_t guardadosPorTipo)
{
    return Verificador(pastaInstalacao, guardadosPorTipo).executar();
}
