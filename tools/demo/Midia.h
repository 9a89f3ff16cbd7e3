#pragma once

#include <QByteArray>
#include <QString>

// The SWF media of the demo installation, made by the content movies of the SWF writer. Every
// file comes from conteudo(), so what the movies show can change in one place.
namespace midia
{

enum class Tipo {
    DiagramaFalha,       // swf/00004: fault diagram, takes the header variables and zoom keys
    DiagramaVerificacao, // swf/00006: check diagram, same behaviour
    Video,               // swf/00006 and swf/00002: a short animation
    Sinal,               // swf/00005, swf/00007, swf/00002: a signal trace
    FotoComponente,      // swf/00002: component picture
    VerifComponente,     // swf/00002: picture of the component check
    EsquemaEletrico,     // swf/00003: wiring diagram, zoom keys
    Danificado,          // a file that is not a valid movie
};

struct Pedido {
    QString caminho; // relative to the installation folder
    Tipo tipo;
    QString titulo;   // what the movie is about (Portuguese)
    int variante = 0; // picks a waveform, a layout or a colour
};

QByteArray conteudo(const Pedido &pedido);

} // namespace midia
