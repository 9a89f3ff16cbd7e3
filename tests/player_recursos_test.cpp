// What the player's scheme may serve and how its page talks back, without a web engine.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

#include "player/MensagemPagina.h"
#include "player/PlayerRecursos.h"
#include "player/TSwfPlayer.h"
#include "support/ConteudoMidia.h"
#include "tests/TestSupport.h"

namespace
{
// Puts paths, addresses, movie bytes, page messages and key codes through the player's functions
// and compares the answers with tables of cases. The path tests work on a real folder tree,
// written with gravar, whose default bytes are a bare signature because those tests look at places
// and not at contents. The movie tests build their files in memory from cabecalho and deflate. A
// refusal shows as an empty path, a type of its own or false, and a failing case does not stop the
// ones after it.
void gravar(const QString &caminho, const QByteArray &dados = "FWS")
{
    gravarArquivo(caminho, dados);
}

// A content tree with a movie, a folder whose letters differ in case, files outside and links.
class ArvoreConteudo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The temporary folder may itself be reached through a link. The answers are resolved
        // paths, so the expected ones have to start from the resolved folder too.
        base = QFileInfo(FDir.path()).canonicalFilePath();
        raiz = base + "/inst/swf";
        gravar(raiz + "/00004/00012/falha.swf");
        gravar(raiz + "/00004/00012/Outro.SWF");
        // These two exist on disk, so a refusal comes from where they are and not from a missing
        // file.
        gravar(base + "/fora/segredo.swf");
        gravar(base + "/inst/db/kiro.db");
        // link takes the target first and the new link's name second. The first two lead out of
        // the root, one as a file and one as a folder; the third points to a file inside it.
        QFile::link(base + "/fora/segredo.swf", raiz + "/00004/00012/atalho.swf");
        QFile::link(base + "/fora", raiz + "/00004/pastafora");
        QFile::link(raiz + "/00004/00012/falha.swf", raiz + "/00004/00012/interno.swf");
    }
    QString permitido(const QString &caminho) const { return resolverArquivoPermitido(caminho, {raiz}); }

    QTemporaryDir FDir;
    QString base, raiz;
};
} // namespace

TEST_F(ArvoreConteudo, ServesOnlyRegularFilesInsideTheRoots)
{
    const QString movie = raiz + "/00004/00012/falha.swf";
    // An accepted path comes back as the disk has it: real letter case, single slashes and links
    // replaced by their target. An empty esperado means refused.
    struct Caso {
        QString caminho;
        QString esperado;
    } casos[] = {
        {movie, movie},
        {raiz + "//00004/00012/falha.swf", movie},
        {raiz + "/00004/00012/FALHA.swf", movie}, // case differs from the disk
        {raiz + "/00004/00012/outro.swf", raiz + "/00004/00012/Outro.SWF"},
        {raiz + "/00004/00012/interno.swf", movie},     // a link that stays inside
        {raiz + "/00004/00012/../00012/falha.swf", {}}, // no ".." even when it stays inside
        {raiz + "/00004/00012/./falha.swf", {}},
        {raiz + "/../db/kiro.db", {}},
        {base + "/inst/db/kiro.db", {}}, // beside the root, not in it
        {base + "/fora/segredo.swf", {}},
        {raiz + "/00004/00012/atalho.swf", {}},      // a link leading out
        {raiz + "/00004/pastafora/segredo.swf", {}}, // through a linked folder
        {raiz + "/00004/00012", {}},                 // a folder
        {raiz + "/00004/00012/nenhum.swf", {}},
        {raiz, {}},
        {"00004/00012/falha.swf", {}}, // relative
        {raiz + "/00004/00012/falha.swf\\..", {}},
        {raiz + QStringLiteral("/00004/00012/falha.swf") + QChar(0), {}},
        {QString(), {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(permitido(c.caminho), c.esperado) << c.caminho.toStdString();
}

TEST_F(ArvoreConteudo, RootNamedThroughALinkStillMatches)
{
    // Root and file are both named through the link, yet the answer is the resolved path, so the
    // two must be compared after resolving. A root that does not exist admits nothing, even for a
    // file that does.
    ASSERT_TRUE(QFile::link(raiz, base + "/ligacao"));
    EXPECT_EQ(resolverArquivoPermitido(base + "/ligacao/00004/00012/falha.swf", {base + "/ligacao"}),
              raiz + "/00004/00012/falha.swf");
    EXPECT_TRUE(resolverArquivoPermitido(raiz + "/00004/00012/falha.swf", {base + "/nao-existe"}).isEmpty());
}

TEST(UrlPlayer, MovieAddressesComeBackAsTheirPaths)
{
    // Characters with a meaning in an address: unescaped, # would start the fragment, ? the query
    // and % an escape.
    for (const QString &caminho : {QStringLiteral("/tmp/a b/Ação #1?.swf"), QStringLiteral("/x/100%.swf")}) {
        const QUrl url = urlArquivoPlayer(caminho);
        EXPECT_EQ(url.scheme(), "kiro");
        // Goes through the encoded text and is parsed again, so the escaping itself is tested
        // rather than a copy of the same QUrl.
        const PedidoPlayer p = interpretarUrlPlayer(QUrl(url.toString(QUrl::FullyEncoded)));
        EXPECT_EQ(p.tipo, PedidoPlayer::Tipo::Arquivo);
        EXPECT_EQ(p.caminho, caminho);
    }
}

TEST(UrlPlayer, RequestsAreSortedOrRefused)
{
    using T = PedidoPlayer::Tipo;
    // Scheme, host, user and port must all fit before the path counts. player.js is a page file at
    // the top and an engine file under ruffle/, and "arquivox" shows that the folder name must
    // match whole. For arquivo the path keeps its leading slash.
    struct Caso {
        const char *url;
        T tipo;
        const char *caminho;
    } casos[] = {
        {"kiro://app/player.html", T::Pagina, "player.html"},
        {"kiro://app/player.js", T::Pagina, "player.js"},
        {"kiro://app/outro.js", T::Recusado, ""},
        {"kiro://app/ruffle/player.js", T::Motor, "player.js"},
        {"kiro://app/ruffle/ruffle.js", T::Motor, "ruffle.js"},
        {"kiro://app/ruffle/sub/x.js", T::Recusado, ""},
        {"kiro://app/ruffle/..", T::Recusado, ""},
        {"kiro://app/ruffle/", T::Recusado, ""},
        {"kiro://app/arquivo/tmp/f.swf", T::Arquivo, "/tmp/f.swf"},
        {"kiro://app/arquivox/tmp/f.swf", T::Recusado, ""},
        {"kiro://outro/player.html", T::Recusado, ""},
        {"kiro://user@app/player.html", T::Recusado, ""},
        {"kiro://app:81/player.html", T::Recusado, ""},
        {"http://app/player.html", T::Recusado, ""},
        {"kiro://app/", T::Recusado, ""},
    };
    for (const Caso &c : casos) {
        const PedidoPlayer p = interpretarUrlPlayer(QUrl(c.url));
        EXPECT_EQ(p.tipo, c.tipo) << c.url;
        // The path of a refused request has no meaning, so it is not compared.
        if (p.tipo != T::Recusado) {
            EXPECT_EQ(p.caminho, c.caminho) << c.url;
        }
    }
}

TEST(UrlPlayer, EngineFilesGetTheirContentTypes)
{
    // The last extension decides, in either letter case, and an unknown one falls back to plain
    // bytes. Browsers compile WebAssembly while it streams in only if it is served as
    // application/wasm.
    EXPECT_EQ(tipoConteudoPlayer("826bb.wasm"), "application/wasm");
    EXPECT_EQ(tipoConteudoPlayer("core.ruffle.js"), "text/javascript");
    EXPECT_EQ(tipoConteudoPlayer("A.SWF"), "application/x-shockwave-flash");
    EXPECT_EQ(tipoConteudoPlayer("sem-extensao"), "application/octet-stream");
}

namespace
{
// The eight bytes that open a SWF: F for plain, C for zlib or Z for LZMA, then "WS", the version
// and a little-endian length. That length is of the whole movie uncompressed, these eight bytes
// included, so a body of 300 is stated as 308.
QByteArray cabecalho(char tipo, quint32 tamanho)
{
    QByteArray h(8, 0);
    h[0] = tipo;
    h[1] = 'W';
    h[2] = 'S';
    h[3] = 8;
    qToLittleEndian<quint32>(tamanho, h.data() + 4);
    return h;
}

// compressBound gives the room needed in the worst case; compress then writes the real length back
// into tamanho, and the buffer is cut to it.
QByteArray deflate(const QByteArray &dados)
{
    uLongf tamanho = compressBound(uLong(dados.size()));
    QByteArray saida(int(tamanho), 0);
    compress(reinterpret_cast<Bytef *>(saida.data()), &tamanho,
             reinterpret_cast<const Bytef *>(dados.constData()), uLong(dados.size()));
    saida.resize(int(tamanho));
    return saida;
}
} // namespace

TEST(SwfCompleto, AMovieCutShortOrCorruptIsDamaged)
{
    const QByteArray corpo(300, 'x');
    const QByteArray zlib = deflate(corpo);
    QByteArray zlibCorrompido = zlib;
    // XOR with a mask other than zero is sure to change the byte, and the length stays the same,
    // so nothing but the content can give the damage away.
    zlibCorrompido[zlibCorrompido.size() / 2] = char(zlibCorrompido[zlibCorrompido.size() / 2] ^ 0x5A);
    // The body of 300 and the header make 308. Stating 100 for the same stream leaves more data
    // than announced, and a stated 4 is less than the header alone.
    struct Caso {
        const char *nome;
        QByteArray dados;
        bool completo;
    } casos[] = {
        {"plain, whole", cabecalho('F', 308) + corpo, true},
        {"plain, cut", cabecalho('F', 308) + corpo.left(200), false},
        {"zlib, whole", cabecalho('C', 308) + zlib, true},
        {"zlib, cut", cabecalho('C', 308) + zlib.left(zlib.size() / 2), false},
        {"zlib, corrupt", cabecalho('C', 308) + zlibCorrompido, false},
        {"zlib, longer than stated", cabecalho('C', 100) + zlib, false},
        {"not a movie", QByteArray("<html>not a movie</html>"), false},
        {"empty", QByteArray(), false},
        {"header only", cabecalho('F', 4), false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(swfCompleto(c.dados), c.completo) << c.nome;
}

// A small file that inflates to more than any movie of the content is refused as damaged.
TEST(SwfCompleto, AMovieStatedBeyondTheLimitIsDamaged)
{
    // The stated length includes the header, so a body of the limit less 8 makes a movie exactly
    // at the limit, and one byte more goes beyond it. Zeros shrink to a small file, as the case
    // needs.
    const QByteArray limite(int(TamanhoMaximoSwf) - 8, '\0');
    const QByteArray alem(int(TamanhoMaximoSwf) - 7, '\0');
    struct Caso {
        const char *nome;
        QByteArray dados;
        bool completo;
    } casos[] = {
        {"zlib, at the limit", cabecalho('C', TamanhoMaximoSwf) + deflate(limite), true},
        {"zlib, one byte beyond", cabecalho('C', TamanhoMaximoSwf + 1) + deflate(alem), false},
        {"zlib, stated as 4 GiB", cabecalho('C', 0xFFFFFFFFu) + deflate(alem), false},
        {"lzma, beyond", cabecalho('Z', TamanhoMaximoSwf + 1) + QByteArray(64, '\0'), false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(swfCompleto(c.dados), c.completo) << c.nome;
}

TEST(MensagemPagina, TaggedLinesAreTheOnlyOnesRead)
{
    // A line is the tag, the kind, a token number and the data, parted by the character U+0001.
    // Everything after the third separator is data, so a separator or a carriage return within it
    // is kept.
    const QString m = QStringLiteral("\u0001kiro\u0001");
    const QString s(QChar(1));
    auto r = interpretarMensagemPagina(m + "trace" + s + "12" + s + "linha com " + s + " e \r fim");
    EXPECT_EQ(r.tipo, MensagemPagina::Tipo::Trace);
    EXPECT_EQ(r.token, 12);
    EXPECT_EQ(r.dado, "linha com " + s + " e \r fim");
    EXPECT_EQ(interpretarMensagemPagina(m + "quadro" + s + "3" + s).tipo, MensagemPagina::Tipo::Quadro);
    EXPECT_EQ(interpretarMensagemPagina(m + "falha" + s + "3" + s + "panic").dado, "panic");
    // In turn: no tag, a token that is not a number, an unknown kind, a kind with no fields after
    // it, and a bare word.
    for (const QString &outra : {QStringLiteral("%cINFO%c trace 1 x"), m + "trace" + s + "x" + s + "y",
                                 m + "outro" + s + "1" + s, m + "trace", QStringLiteral("trace")})
        EXPECT_EQ(interpretarMensagemPagina(outra).tipo, MensagemPagina::Tipo::Nenhuma)
            << outra.toStdString();
}

TEST(TeclaPlayer, TheFourContentKeysComeFromTheKeypad)
{
    // Windows virtual key codes of the numeric keypad. The keypad modifier is part of the answer,
    // since it tells these keys from the same signs on the main keys.
    struct Caso {
        int vk;
        int tecla;
    } casos[] = {{0x6B, Qt::Key_Plus}, {0x6D, Qt::Key_Minus}, {0x61, Qt::Key_1}, {0x62, Qt::Key_2}};
    for (const Caso &c : casos) {
        TeclaPlayer t;
        ASSERT_TRUE(teclaDoCodigoVirtual(c.vk, t));
        EXPECT_EQ(t.tecla, c.tecla);
        EXPECT_EQ(t.modificadores, Qt::KeypadModifier);
    }
    TeclaPlayer t;
    EXPECT_FALSE(teclaDoCodigoVirtual(0x07, t));
}

// A media name from the database is a bare file name: anything that could reach another folder
// names no file, so the player never gets a path for it.
TEST_F(ArvoreConteudo, MediaNamesWithSeparatorsOrDotsAreMissing)
{
    const QString inst = base + "/inst/";
    // The neighbouring folder really has a file of that name, so "../00013/falha.swf" is refused
    // for its form and not because nothing is there.
    gravar(raiz + "/00004/00013/falha.swf");
    // Letter case may differ from the disk. A backslash is refused as well, though on Linux it is
    // an ordinary character in a name, and so is a NUL, at which a C string would end and leave
    // "falha.swf".
    struct Caso {
        QString nome;
        QString esperado;
    } casos[] = {
        {"falha.swf", raiz + "/00004/00012/falha.swf"},
        {"FALHA.SWF", raiz + "/00004/00012/falha.swf"},
        {"../00013/falha.swf", {}},
        {"..", {}},
        {".", {}},
        {"sub/falha.swf", {}},
        {"sub\\falha.swf", {}},
        {"..\\00013\\falha.swf", {}},
        {"/etc/passwd", {}},
        {QStringLiteral("falha.swf") + QChar(0) + ".txt", {}},
        {"", {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ResolverConteudo(inst, "swf/00004/00012/", c.nome), c.esperado) << c.nome.toStdString();
}
