/*
 * Maps the player's URLs to what they ask for, finds movie files inside the permitted folders and
 * checks that a SWF is whole. A movie's path goes into a URL through urlArquivoPlayer and comes
 * back from interpretarUrlPlayer, which only sorts the request; resolverArquivoPermitido is what
 * ties a path to a permitted root. The SWF checks work on bytes already in memory and open no
 * file.
 */
#include "player/PlayerRecursos.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <zlib.h>

Q_LOGGING_CATEGORY(lcPlayer, "kiro.player", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlayerTrace, "kiro.player.trace", QtWarningMsg)

namespace
{
constexpr char PrefixoMotor[] = "/ruffle/";
constexpr char PrefixoArquivo[] = "/arquivo";
constexpr char CaminhoPagina[] = "/player.html";
// The page's own files beside it, by name.
constexpr const char *ArquivosPagina[] = {"player.html", "player.js"};

// Refuses names that could climb out of a folder or be read differently further on: the dot
// entries, backslashes and embedded nulls.
bool parteValida(const QString &parte)
{
    return parte != QLatin1String(".") && parte != QLatin1String("..") && !parte.contains('\\') &&
           !parte.contains(QChar(0));
}

// The entry of the folder whose name matches, exactly if it exists, else ignoring case.
QString entradaNaPasta(const QString &pasta, const QString &nome)
{
    const QString exato = pasta + '/' + nome;
    if (QFileInfo::exists(exato))
        return exato;
    // Sorted by name, so that when several entries differ only in case the same one is picked each
    // time.
    const QStringList entradas = QDir(pasta).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &e : entradas)
        if (e.compare(nome, Qt::CaseInsensitive) == 0)
            return pasta + '/' + e;
    return {};
}

bool dentroDe(const QString &caminho, const QString &raiz)
{
    // The added slash keeps /a/swf2 from passing as inside /a/swf; the size test leaves out the
    // root itself.
    return caminho.startsWith(raiz + '/') && caminho.size() > raiz.size() + 1;
}
} // namespace

// Walks down one part at a time, matching each against the folder found so far, so folders as well
// as the file may differ in case. Returns an empty string when a part is refused or missing, or
// when relativo names nothing. Symbolic links are not resolved here.
QString resolverSemCaixa(const QString &pasta, const QString &relativo)
{
    QString atual = QDir::cleanPath(pasta);
    const QStringList partes = relativo.split('/', Qt::SkipEmptyParts);
    if (partes.isEmpty())
        return {};
    for (const QString &parte : partes) {
        if (!parteValida(parte))
            return {};
        atual = entradaNaPasta(atual, parte);
        if (atual.isEmpty())
            return {};
    }
    return atual;
}

QString resolverArquivoPermitido(const QString &caminhoAbsoluto, const QStringList &raizes)
{
    if (!QDir::isAbsolutePath(caminhoAbsoluto) || caminhoAbsoluto.contains(QChar(0)))
        return {};
    const QStringList partes = caminhoAbsoluto.split('/', Qt::SkipEmptyParts);
    for (const QString &parte : partes)
        if (!parteValida(parte))
            return {};
    // Rebuilt from its parts, the path has no doubled or trailing slashes, so the prefix tests
    // below compare like with like.
    const QString limpo = '/' + partes.join('/');

    for (const QString &raiz : raizes) {
        // Empty when the root does not exist; such a root is skipped and the next one tried.
        const QString raizCanonica = QFileInfo(raiz).canonicalFilePath();
        if (raizCanonica.isEmpty())
            continue;
        // The caller may name the root as given or by its real path.
        for (const QString &forma : {QDir::cleanPath(raiz), raizCanonica}) {
            if (!dentroDe(limpo, forma))
                continue;
            // With forma /opt/app/swf (12 characters), /opt/app/swf/A.SWF leaves A.SWF from
            // position 13, which is then looked up under the real root.
            const QString achado = resolverSemCaixa(raizCanonica, limpo.mid(forma.size() + 1));
            if (achado.isEmpty())
                continue;
            const QFileInfo info(achado);
            const QString real = info.canonicalFilePath();
            // The test is repeated on the real path because a symbolic link inside the root may
            // lead out of it.
            if (dentroDe(real, raizCanonica) && QFileInfo(real).isFile() && QFileInfo(real).isReadable())
                return real;
        }
    }
    return {};
}

QUrl urlPaginaPlayer()
{
    QUrl url;
    url.setScheme(EsquemaPlayer);
    url.setHost(HostPlayer);
    url.setPath(CaminhoPagina);
    return url;
}

QUrl urlMotorPlayer(const QString &arquivo)
{
    QUrl url = urlPaginaPlayer();
    url.setPath(PrefixoMotor + arquivo);
    return url;
}

QUrl urlArquivoPlayer(const QString &caminhoAbsoluto)
{
    QUrl url = urlPaginaPlayer();
    // DecodedMode takes the path literally, so a % in a file name stays a % and is not read as an
    // escape.
    url.setPath(PrefixoArquivo + QDir::cleanPath(caminhoAbsoluto), QUrl::DecodedMode);
    return url;
}

PedidoPlayer interpretarUrlPlayer(const QUrl &url)
{
    if (url.scheme() != QLatin1String(EsquemaPlayer) || url.host() != QLatin1String(HostPlayer) ||
        !url.userInfo().isEmpty() || url.port() != -1)
        return {};
    // Decoded before any test, so an escaped slash or dot is judged as the character it stands
    // for.
    const QString caminho = url.path(QUrl::FullyDecoded);
    for (const char *arquivo : ArquivosPagina)
        if (caminho == QLatin1Char('/') + QLatin1String(arquivo))
            return {PedidoPlayer::Tipo::Pagina, QString::fromLatin1(arquivo)};
    if (caminho.startsWith(PrefixoMotor)) {
        const QString nome = caminho.mid(int(strlen(PrefixoMotor)));
        // Engine files are a single name directly under the prefix, with no subfolders.
        if (nome.isEmpty() || nome.contains('/') || !parteValida(nome))
            return {};
        return {PedidoPlayer::Tipo::Motor, nome};
    }
    // The prefix is cut but its slash kept: /arquivo/opt/a.swf gives the absolute path /opt/a.swf.
    // It is not yet checked against the permitted folders.
    if (caminho.startsWith(QLatin1String(PrefixoArquivo) + '/'))
        return {PedidoPlayer::Tipo::Arquivo, caminho.mid(int(strlen(PrefixoArquivo)))};
    return {};
}

QByteArray tipoConteudoPlayer(const QString &arquivo)
{
    const QString ext = QFileInfo(arquivo).suffix().toLower();
    if (ext == "swf")
        return "application/x-shockwave-flash";
    if (ext == "wasm")
        return "application/wasm";
    if (ext == "js")
        return "text/javascript";
    if (ext == "html")
        return "text/html";
    if (ext == "xml")
        return "text/xml";
    if (ext == "txt")
        return "text/plain";
    if (ext == "png")
        return "image/png";
    if (ext == "jpg" || ext == "jpeg")
        return "image/jpeg";
    if (ext == "gif")
        return "image/gif";
    if (ext == "mp3")
        return "audio/mpeg";
    return "application/octet-stream";
}

bool pareceSwf(const QByteArray &inicio)
{
    if (inicio.size() < 8)
        return false;
    const char c = inicio[0];
    return (c == 'F' || c == 'C' || c == 'Z') && inicio[1] == 'W' && inicio[2] == 'S';
}

namespace
{
// Inflates the zlib body without keeping it, counting the bytes; false when it is corrupt or ends
// early.
bool inflaCompleto(const QByteArray &corpo, quint64 esperado)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(corpo.constData()));
    z.avail_in = uInt(corpo.size());
    char bloco[65536];
    quint64 total = 0;
    int rc = Z_OK;
    // Each round overwrites the same 64 KiB block, so memory stays constant. Input that runs out
    // early makes inflate return an error code, which ends the loop.
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(bloco);
        z.avail_out = sizeof bloco;
        rc = inflate(&z, Z_NO_FLUSH);
        total += sizeof bloco - z.avail_out;
        // Stops as soon as the output passes the stated size, so a small body cannot keep
        // inflating far beyond it.
        if (total > esperado)
            break;
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END && total == esperado;
}
} // namespace

bool swfCompleto(const QByteArray &arquivo)
{
    if (!pareceSwf(arquivo))
        return false;
    // Bytes 4 to 7 hold the length of the uncompressed file, its 8-byte header included. A value
    // under 8 would make the subtraction below wrap around.
    const quint32 tamanho = qFromLittleEndian<quint32>(arquivo.constData() + 4);
    if (tamanho < 8 || tamanho > TamanhoMaximoSwf)
        return false;
    switch (arquivo[0]) {
    case 'F':
        // Extra bytes after the stated end are accepted.
        return quint64(arquivo.size()) >= tamanho;
    case 'C':
        // Only the body is compressed: a stated length of 1008 must inflate to exactly 1000 bytes.
        return inflaCompleto(arquivo.mid(8), tamanho - 8);
    default: {
        // LZMA: the header states the compressed length.
        if (arquivo.size() < 17)
            return false;
        // The 17 bytes are the 8-byte header, this 4-byte length and 5 bytes of LZMA properties.
        // The sum is made in 64 bits so that a huge length cannot wrap.
        const quint32 comprimido = qFromLittleEndian<quint32>(arquivo.constData() + 8);
        return quint64(arquivo.size()) >= 17ull + comprimido;
    }
    }
}
