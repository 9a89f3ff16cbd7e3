#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The vehicle's frames as the adapter shows them (headers on, or off), put back together into one
// message per module and answer. Plain functions, tested without any transport.

enum class TFamiliaQuadro {
    Can11,        // "7E8 06 41 00 ...": 11-bit identifier, then the ISO 15765-4 frame
    Can29,        // "18 DA F1 10 06 41 00 ...": 29-bit identifier
    Antigo,       // J1850, ISO 9141-2, KWP2000: three header bytes, data, check byte
    SemCabecalho, // data alone; a long answer as "014", "0: ...", "1: ..."
};

// One message of one module: its data start with the service's answer byte (service + 0x40,
// or 7F for a refusal). An incomplete one holds what came before the gap.
struct TMensagemModulo {
    QString endereco; // "7E8", "18DAF110", "10"; empty without headers
    TFamiliaQuadro familia = TFamiliaQuadro::SemCabecalho;
    QByteArray dados;
    bool completa = true;
};

struct TQuadrosLidos {
    QList<TMensagemModulo> mensagens;
    QStringList ilegiveis; // lines that are no frame
};

// One line of hexadecimal as the adapter writes it, with or without spaces, in either case.
struct TLinhaHex {
    enum class Tipo { Bytes, Comprimento, Indice, Ilegivel };
    Tipo tipo = Tipo::Ilegivel;
    QString cabecalho; // a three-digit 11-bit identifier in front, when there is one
    QByteArray bytes;
    int valor = 0; // the length of a "014" line, the number of a "1:" line
};
TLinhaHex lerLinhaHex(const QString &linha);

// The messages of every module in the data lines of one answer.
TQuadrosLidos lerQuadros(const QStringList &linhasDados);

// The ELM327 protocol numbers, "1" to "C".
QString nomeProtocolo(const QString &numero);
bool protocoloCan(const QString &numero);
