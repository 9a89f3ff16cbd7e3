#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// Plain value records a loader copies out of the database and hands to a viewer. A record that names
// media files carries the content folder they lie in (relative to the installation folder), so a
// viewer shows it from the record alone.

enum class TTipoInfo { Falhas, Sintomas, Verificacoes, Sinais };
enum class TTipoComp { Sensor, Atuador, Outros };

struct TFalha {
    int32_t Cod = 0;
    QString CodPC;
    QString Titulo;
    QString Texto;
    QString Imagem;
    int32_t GrupoInfo = 0; // the group of information its explanation and picture come from
    QString Pasta;         // of Imagem
};

struct TSintoma {
    QString Titulo;
    QString Texto;
};

struct TSinal {
    QString Texto;
    QString Imagem;
    QString Pasta; // of Imagem
};

struct TTerminalUCE {
    QString Pino;
    QString Descricao;
    TSinal Sinal;
};

using TListaSinais = std::vector<TSinal>;

struct TVerificacao {
    QString Titulo;
    QString Texto;
    QString Imagem;
    QString Video;
    QString Texto_Video;
    TListaSinais Sinais;
    QString Pasta; // of Imagem and Video
};

struct TComponente {
    QString Titulo;
    QString Texto;
    QString Imagem;
    QString Video;
    QString Texto_Video;
    QString Sinal; // a file name, unlike the nested record of a terminal
    QString Imagem_Verif;
    QString Texto_Verif;
    TTipoComp Tipo = TTipoComp::Outros;
    QString Pasta; // of every file it names
};

using TListaFalhas = std::vector<TFalha>;
using TListaSintomas = std::vector<TSintoma>;
using TListaVerificacoes = std::vector<TVerificacao>;
using TListaTerminais = std::vector<TTerminalUCE>;
using TListaComponentes = std::vector<TComponente>;
using TArrayStr = QStringList;

// The kind of a component from its stored code, compared after trimming.
inline TTipoComp TipoComponenteDeCodigo(const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c == "1")
        return TTipoComp::Atuador;
    if (c == "2")
        return TTipoComp::Sensor;
    return TTipoComp::Outros;
}
