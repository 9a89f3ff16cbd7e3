#pragma once

#include <QString>

// Media files of the reference content, each a bare name inside a content folder given relative to
// the installation folder (which kind and group folder holds which file is data/PastasConteudo).

// A file name from the database must be a bare name: an empty one, one with a separator or a
// NUL, "." or ".." names no file of its folder.
bool NomeSimples(const QString &arquivo);

// The full path a player is given for a media file: the installation folder + the content folder
// + the name. An empty name gives the folder itself; a name that is not bare, or no folder, gives
// an empty path, which a player shows as nothing.
QString CaminhoMidia(const QString &pastaAplicacao, const QString &pasta, const QString &arquivo);
// What a player is given for a record's picture: its full path, or, where the stored name cannot
// lie in the record's folder (a path, a record without a folder), the name itself, which the
// player then marks as not found; nothing for no name.
QString MidiaNoPlayer(const QString &pastaAplicacao, const QString &pasta, const QString &arquivo);

// The file found for a media file below pastaAplicacao, in the exact letter case or else ignoring
// case; empty when there is none or the name is not bare.
QString ResolverConteudo(const QString &pastaAplicacao, const QString &pasta, const QString &arquivo);
