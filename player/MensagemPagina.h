#pragma once

#include <QString>

// The player page's own messages, sent as tagged console lines (the engine's log lines arrive
// there too and are not read).
struct MensagemPagina {
    enum class Tipo { Nenhuma, Pronta, Carregado, Quadro, Trace, Falha };
    Tipo tipo = Tipo::Nenhuma;
    int token = 0;
    QString dado;
};
MensagemPagina interpretarMensagemPagina(const QString &linha);
