#pragma once

#include <QString>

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

// The full path a player is given for a media file: PathAplicacao + the content path of the
// file. An empty name gives the group folder itself. A name holding a separator or ".." names
// no file of that folder and gives an empty path, which a player shows as nothing.
QString CaminhoMidia(const char *pastaTipo, int grupo, const QString &arquivo);
