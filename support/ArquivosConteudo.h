#pragma once

#include <QString>

// Media files of the reference content: swf/<kind folder>/<five-digit group>/<file name>.

// The path relative to the installation folder, with '/' as separator.
QString CaminhoConteudo(const QString &pastaTipo, int grupo, const QString &arquivo);

// The file found for a content path below pastaAplicacao, in the exact letter case or else
// ignoring case; empty when there is none. A file name from the database must be a bare name:
// one with a separator, "." or ".." names no file.
QString ResolverConteudo(const QString &pastaAplicacao, const QString &pastaTipo, int grupo,
                         const QString &arquivo);
