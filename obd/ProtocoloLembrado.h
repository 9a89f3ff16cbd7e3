#pragma once

#include <QString>

// The protocol that worked last with each adapter, kept by kiro-obd and the screens in the user's
// state folder ($XDG_STATE_HOME/kiro/obd.ini, by default ~/.local/state/kiro/obd.ini) and tried
// first next time. Empty when the user has no home: then nothing is kept.
QString arquivoProtocolos();
// Empty when none was kept, or the file cannot be read.
QString protocoloLembrado(const QString &arquivo, const QString &endereco);
// A file that cannot be written is left as it is: the next reading searches again.
void lembrarProtocolo(const QString &arquivo, const QString &endereco, const QString &numero);
