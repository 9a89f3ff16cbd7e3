#pragma once

// SWF movies that behave like KIRO's reference content, for the demo installation and tests.
// Different titles or seeds give different files; the same arguments always give the same bytes.
//
// Every movie writes trace() lines, one message each, so tests can follow it:
//
//   fault/check diagram (swfDiagrama), at start:
//     "diagram <title>"
//     "var <name>=<value>"  once per variable, in the order of variaveisDiagrama(); the value as
//                           the movie reads it, "undefined" when it was not passed
//   wiring diagram (swfEsquemaEletrico), at start:  "wiring <title>"
//   signal trace (swfSinal), at start:              "signal <title>"
//   component picture (swfComponente), at start:    "component <title>"
//   video (swfVideo), at start:                     "video <title>"
//                     on its last frame, each loop: "video end <title>"
//
//   every movie, on each key it receives:           "key <code>"  (Key.getCode(), e.g. "key 107")
//   both diagram kinds, after that line, when the key did something:
//     107 (keypad +)        "zoom <percent>"   the drawing grows by 25 points (100 -> 125)
//     109 (keypad -)        "zoom <percent>"   shrinks by 25 points, never below 25
//     98 then 97 (2, 1)     "centre"           back to 100 percent at its first place
//   Any other key between 98 and 97 cancels the centring. The drawing is the sprite "desenho";
//   it can also be dragged with the pointer.
//
// "At start" means once per load, before the first frame is shown; the movies that loop do not
// repeat their start lines.

#include "tools/swf/SwfWriter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace conteudo
{

// vMontadora, vModelo, vSistema, vlbl_Esquema, vlbl_Montadora, vlbl_Modelo, vlbl_Sistema.
const QStringList &variaveisDiagrama();

constexpr int TeclaMais = 107, TeclaMenos = 109, Tecla1 = 97, Tecla2 = 98;
constexpr int PassoZoom = 25, ZoomMinimo = 25;

// Fault and check diagrams: a header drawn from the seven variables above a drawing.
QByteArray swfDiagrama(const QString &titulo, quint32 semente = 0,
                       swf::Compression compressao = swf::Compression::Zlib);
// A large wiring diagram: many components, wires and labels.
QByteArray swfEsquemaEletrico(const QString &titulo, quint32 semente = 0,
                              swf::Compression compressao = swf::Compression::Zlib);
// An animated waveform on a scope grid (24 frames at 12 fps, looping).
QByteArray swfSinal(const QString &titulo, quint32 semente = 0,
                    swf::Compression compressao = swf::Compression::Zlib);
// A drawing of a component.
QByteArray swfComponente(const QString &titulo, quint32 semente = 0,
                         swf::Compression compressao = swf::Compression::Zlib);
// A 320 x 240 Screen Video stream of segundos seconds at 12 fps (1 to 10 s).
QByteArray swfVideo(const QString &titulo, quint32 semente = 0, int segundos = 3,
                    swf::Compression compressao = swf::Compression::None);
// A diagram cut off in the middle: the header still gives the whole length. Uncompressed, the
// cut falls inside the tags, before the script, so nothing is traced; compressed, the zlib
// stream ends early.
QByteArray swfDanificado(const QString &titulo, quint32 semente = 0,
                         swf::Compression compressao = swf::Compression::None);

// By kind name: "diagrama", "esquema", "sinal", "componente", "video", "danificado".
// Empty for an unknown kind.
QByteArray gerarConteudo(const QString &tipo, const QString &titulo, quint32 semente = 0);
QStringList tiposConteudo();

} // namespace conteudo
