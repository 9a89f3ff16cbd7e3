#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "obd/RegistrosObd.h"

// The meaning of the bytes of the OBD-II services. Plain functions, tested without any transport.

// Two bytes to a trouble code: "03 42" is P0342, "C1 00" U0100; "00 00" is no code (empty).
QString codigoFalha(uchar a, uchar b);

// Service 01 PID 01 (A B C D): the lamp, the count and the monitors the module supports.
TStatusObd statusDeBytes(uchar a, uchar b, uchar c, uchar d);

// Whether a bit map of supported PIDs (service 01 or 02 PID 00: four bytes) holds the PID 1..32.
bool pidSuportado(const QByteArray &mapa, int pid);

// The fuel system status (service 01 or 02 PID 03, its first byte) as text.
QString textoCombustivel(uchar a);

// The model years a VIN's tenth character gives, 30 years apart; none for a character it cannot be.
QList<int> anosModelo(QChar decimo);

// The VIN in the bytes given, checked: 17 characters, none of I, O, Q, only letters and digits.
TVinObd vinDeBytes(const QByteArray &bytes);

// The adapter's battery voltage ("12.6V", "12,6 V"); none when it is no number.
std::optional<double> tensaoDeTexto(const QString &texto);

// How a module is named from the address the adapter shows.
QString nomeModulo(const QString &endereco);

// A refusal's code (7F ss cc) in words.
QString textoRecusa(uchar codigo);
// Whether the code says the module has no such service or PID (the part is hidden, not an error).
bool recusaNaoSuportado(uchar codigo);
