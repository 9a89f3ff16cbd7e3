#pragma once

// Reads back the outline of an SWF file: its header and its tags. Enough to check what the writer
// made and to tell a damaged file from a whole one.

#include "tools/swf/SwfWriter.h"

#include <QByteArray>

#include <vector>

namespace swf
{

struct TagLido {
    int codigo = 0;
    bool cabecalhoLongo = false;
    QByteArray corpo;
};

struct SwfLido {
    QByteArray assinatura; // "FWS" or "CWS"
    int versao = 0;
    quint32 tamanhoDeclarado = 0; // the header's file length (uncompressed)
    Rect palco;
    double quadrosPorSegundo = 0;
    int quadros = 0;
    std::vector<TagLido> tags; // up to and without End
};

// Throws ErroArquivo when the file is not an SWF, is truncated, or its tags overrun it.
SwfLido lerSwf(const QByteArray &arquivo);
// Tags of a stream (the main one, or a sprite's after its id and frame count), up to End.
std::vector<TagLido> lerTags(const QByteArray &fluxo, qsizetype inicio = 0);

} // namespace swf
