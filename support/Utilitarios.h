#pragma once

#include <QString>

// Left zero padding of a whole number given as text; the sign is kept in front and not
// counted in the width. A text that is no whole number is reported and taken as "0".
QString ZerosEsq(const QString &numero, int largura);

// Replaces the error box of ZerosEsq (tests); nullptr restores the default. Returns the previous one.
using AvisoErro = void (*)(const QString &);
AvisoErro definirAvisoZerosEsq(AvisoErro aviso);
// The default: the error box when support's widgets part is linked (support/CaixasErro.cpp),
// else the standard error stream.
void definirAvisoPadraoZerosEsq(AvisoErro aviso);

// "a.b.c.d" from the version stamp our build embeds in an executable; empty without one.
QString VersaoArquivo(const QString &caminho);

// " - SP " followed by the service-pack text stamped in the executable (" - SP " alone without).
QString SPInfo(const QString &executavel);

// "Não foi possível gravar o arquivo …." for a file that was not written.
QString MensagemNaoGravou(const QString &arquivo);
// Writes the whole file through a temporary one in the same folder renamed into place, checking
// every write and the close; raises ErroArquivo with MensagemNaoGravou otherwise, leaving any
// earlier file as it was.
class QByteArray;
void GravarArquivoInteiro(const QString &arquivo, const QByteArray &dados);

// Everything before the first "{", untrimmed; the text unchanged without one.
QString CortaEmChave(const QString &texto);

// A stored text as shown: its "¤" marks become line breaks.
QString TextoComQuebras(const QString &texto);
