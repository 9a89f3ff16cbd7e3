#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct TSistemaRec;

// Which file of the reference content lies in which folder: swf/<kind folder>/<five-digit
// group>/<file name>, the group being one of the system's. The loaders give each record its
// folder from here, and the installation checker looks for the same files in the same places.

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

// The group folder relative to the installation folder, with '/' as separator and at its end.
QString PastaDoGrupo(const QString &pastaTipo, int grupo);

// The media of one table: its file columns, the kind folder they lie in, and which of the system's
// groups names the group folder, as a system's record holds it and as the database links it.
struct TRegraMidia {
    QString tabela;
    QStringList colunas;
    const char *pastaTipo;
    int TSistemaRec::*grupoSistema; // the system's group that selects the folder
    const char *sqlGrupos;          // every row of the table, with the group of its folder as GRUPO
};
// In the order the checker reports them.
const std::vector<TRegraMidia> &RegrasMidia();
// The rule of a table (by its name, any case); throws for a table without media.
const TRegraMidia &RegraMidia(const QString &tabela);
// The folder a system's files of that table lie in.
QString PastaDoSistema(const TSistemaRec &sistema, const QString &tabela);
