#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QUrl>

// What the player's URL scheme may hand out, decided without a web engine. Both the player and
// its engine plugin use these.

Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
Q_DECLARE_LOGGING_CATEGORY(lcPlayerTrace)

// The URL scheme through which the player's pages get the engine and the movies.
inline constexpr char EsquemaPlayer[] = "kiro";
inline constexpr char HostPlayer[] = "app";

// Path of the file to serve for an absolute path, or empty when it is refused: it must name a
// regular, readable file inside one of the roots, with no "." or ".." part and no link leading
// out of its root. A part missing in the exact case is looked up case-insensitively in its folder.
QString resolverArquivoPermitido(const QString &caminhoAbsoluto, const QStringList &raizes);

// The same lookup below one folder for a path relative to it, without the root check.
QString resolverSemCaixa(const QString &pasta, const QString &relativo);

// Addresses on the player's scheme: the page, the engine's files and movie files by their path.
QUrl urlPaginaPlayer();
QUrl urlMotorPlayer(const QString &arquivo = {});
QUrl urlArquivoPlayer(const QString &caminhoAbsoluto);

// What a request on the scheme asks for.
struct PedidoPlayer {
    enum class Tipo { Recusado, Pagina, Motor, Arquivo };
    Tipo tipo = Tipo::Recusado;
    QString caminho; // the page's or the engine's file name, or the movie file's absolute path
};
PedidoPlayer interpretarUrlPlayer(const QUrl &url);

QByteArray tipoConteudoPlayer(const QString &arquivo);

// True when the bytes begin like an SWF file (plain, zlib or LZMA compressed).
bool pareceSwf(const QByteArray &inicio);
// The longest movie played, as its header states it once inflated. The content's movies are far
// smaller; a small file that claims more is a bomb, not a movie.
inline constexpr quint32 TamanhoMaximoSwf = 64u << 20;

// True when a whole file holds all the bytes its header promises: a plain file as long as its
// stated length, a zlib one that inflates completely to it. A movie cut short is damaged, and so
// is one that states more than TamanhoMaximoSwf.
bool swfCompleto(const QByteArray &arquivo);
