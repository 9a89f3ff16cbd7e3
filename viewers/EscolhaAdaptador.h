#pragma once

#include <QList>
#include <QString>

#include "obd/TransporteObd.h"

class TsiLang;

// What the adapter choice offers, computed without a screen.
namespace EscolhaAdaptador
{

// The address a Wi-Fi adapter has unless its maker says otherwise.
inline const QString WifiComum = QStringLiteral("192.168.0.10:35000");

struct TEntrada {
    QString texto;    // as listed
    QString endereco; // what the link opens
};

// The serial devices by their description, then the common Wi-Fi address, then the adapter in
// use when it is neither (an address typed before, one the start named).
QList<TEntrada> Entradas(const QList<TDispositivoSerial> &dispositivos, const QString &atual,
                         const TsiLang &tradutor);

// A serial device's path, or "host:port".
bool EnderecoValido(const QString &endereco);

} // namespace EscolhaAdaptador
