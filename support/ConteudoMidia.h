#pragma once

#include <QString>

// Media files of the reference content: swf/<kind folder>/<five-digit group>/<file name>.

// Kind folders of the content tree under swf/.
namespace PastaConteudo
{
inline constexpr char Componentes[] = "00002";
inline constexpr char EsquemasEletricos[] = "00003";
inline constexpr char DiagramasFalhas[] = "00004";
inline constexpr char SinaisVerificacoes[] = "00005";
inline constexpr char Verificacoes[] = "00006";
inline constexpr char SinaisTerminais[] = "00007";
} // namespace PastaConteudo

// A file name from the database must be a bare name: an empty one, one with a separator or a
// NUL, "." or ".." names no file of its folder.
bool NomeSimples(const QString &arquivo);

// The path relative to the installation folder, with '/' as separator.
QString CaminhoConteudo(const QString &pastaTipo, int grupo, const QString &arquivo);

// The full path a player is given for a media file: the installation folder + its content path.
// An empty name gives the group folder itself; a name that is not bare gives an empty path, which
// a player shows as nothing.
QString CaminhoMidia(const QString &pastaAplicacao, const QString &pastaTipo, int grupo,
                     const QString &arquivo);

// The file found for a content path below pastaAplicacao, in the exact letter case or else
// ignoring case; empty when there is none or the name is not bare.
QString ResolverConteudo(const QString &pastaAplicacao, const QString &pastaTipo, int grupo,
                         const QString &arquivo);
