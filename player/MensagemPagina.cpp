/*
 * Splits a tagged console line into kind, token and data; whatever does not fit comes back as
 * Nenhuma with token 0.
 */
#include "player/MensagemPagina.h"

#include <QList>
#include <QPair>

namespace
{
const QString MarcaPagina = QStringLiteral("\u0001kiro\u0001");
constexpr QChar Separador = QChar(1);
} // namespace

MensagemPagina interpretarMensagemPagina(const QString &linha)
{
    if (!linha.startsWith(MarcaPagina))
        return {};
    // Writing | for the separator, |kiro|quadro|7| gives inicio 6, sep1 12 and sep2 14, hence
    // Quadro with token 7 and empty data.
    const int inicio = int(MarcaPagina.size());
    const int sep1 = int(linha.indexOf(Separador, inicio));
    if (sep1 < 0)
        return {};
    // Only the first two separators after the tag count, so the data may hold more of them.
    const int sep2 = int(linha.indexOf(Separador, sep1 + 1));
    if (sep2 < 0)
        return {};
    bool ok = false;
    const int token = linha.mid(sep1 + 1, sep2 - sep1 - 1).toInt(&ok);
    if (!ok)
        return {};
    static const QList<QPair<QString, MensagemPagina::Tipo>> tipos = {
        {"pronta", MensagemPagina::Tipo::Pronta},
        {"carregado", MensagemPagina::Tipo::Carregado},
        {"quadro", MensagemPagina::Tipo::Quadro},
        {"trace", MensagemPagina::Tipo::Trace},
        {"falha", MensagemPagina::Tipo::Falha}};
    const QString nome = linha.mid(inicio, sep1 - inicio);
    for (const auto &[texto, tipo] : tipos)
        if (nome == texto)
            return {tipo, token, linha.mid(sep2 + 1)};
    return {};
}
