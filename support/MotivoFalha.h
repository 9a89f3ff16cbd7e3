#pragma once

#include <QString>

// Why a call on a file or a folder failed, in Portuguese, for a message that names the file
// itself: the system's error number in words ("sem permissão", "não há espaço livre no disco");
// the system's own text for the rare ones.
QString MotivoErroSistema(int erro);

// Why nothing could be written into pasta, naming it ("não há espaço livre no disco da pasta
// …"): from the system's error number when the caller has it, otherwise from what the folder
// shows (its disk full or read-only, no permission to write there). Empty when neither tells.
QString MotivoSemGravar(const QString &pasta, int erro = 0);

// Why the folder pasta could not be made, as its nearest existing folder tells (a file in the
// way, the disk full, no permission to write); empty when it does not tell.
QString MotivoSemCriarPasta(const QString &pasta);

// ": " and the reason, or nothing when there is none: for the end of a message.
QString ComMotivo(const QString &motivo);
