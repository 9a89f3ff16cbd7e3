#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "obd/QuadrosObd.h"
#include "obd/RegistrosObd.h"

// The answers of the modules to one OBD-II request, read into the records. Plain functions,
// tested without any transport.

// What one module answered to one request, its messages gathered.
struct TRespostaModulo {
    QString endereco;
    TFamiliaQuadro familia = TFamiliaQuadro::SemCabecalho;
    QList<QByteArray> partes;    // each answer message without its service byte
    bool completa = true;        // every message of the module came whole
    std::optional<uchar> recusa; // the code of a refusal "7F ss cc"
};

// The answers of each module to the service, ordered by address. Messages of other services are
// left out, and so is "7F ss 78" (the answer is on its way).
QList<TRespostaModulo> respostasPorModulo(const TQuadrosLidos &quadros, uchar servico);
// Whether some message of the answer came incomplete.
bool algumaIncompleta(const TQuadrosLidos &quadros);

// Services 03, 07, 0A. On CAN a count comes first; the older protocols give three slots a line,
// "00 00" filling. incompleta is set when fewer bytes came than announced; the codes are those
// that were whole. semCabecalhoCan says how to read a module shown without headers.
QStringList codigosDaResposta(const TRespostaModulo &r, bool semCabecalhoCan, bool &incompleta);

// Service 01 PID 01.
std::optional<TStatusObd> statusDaResposta(const TRespostaModulo &r);

// The bit map of service 01 PID 00 (quadro false) or service 02 PID 00 frame 0 (quadro true).
QByteArray mapaDaResposta(const TRespostaModulo &r, bool quadro);

// Service 02 frame 0: the value bytes of the PID; empty when the module did not give it.
QByteArray valorDoQuadro(const TRespostaModulo &r, uchar pid);
// Writes the PID's value into the frame (02 the code, 03 fuel system, 04 load, 05 coolant,
// 0C engine speed, 0D vehicle speed); a value too short is left out.
void aplicarAoQuadro(TQuadroCongelado &quadro, uchar pid, const QByteArray &valor);

// Service 09 PID 02. CAN: one message "02 01" and the 17 characters; the older protocols: five
// numbered messages of four bytes. incompleta is set when a piece is missing or repeated.
TVinObd vinDaResposta(const TRespostaModulo &r, bool &incompleta);
