#pragma once

#include <QList>
#include <QString>

#include "obd/RegistrosObd.h"
#include "obd/TransporteObd.h"

// What kiro-obd prints: a reading as text for a person, CSV rows for a spreadsheet, or one JSON
// object on one line.
QString textoLeitura(const TLeituraObd &leitura);
// The header line first when comCabecalho.
QString csvLeitura(const TLeituraObd &leitura, bool comCabecalho);
QString jsonLeitura(const TLeituraObd &leitura);
QString textoDispositivos(const QList<TDispositivoSerial> &dispositivos);
