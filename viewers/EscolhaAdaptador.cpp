/*
 * Builds the rows of the adapter choice, each pairing the text shown with the address to use, and
 * judges by its form whether a text can serve as an address.
 */
#include "viewers/EscolhaAdaptador.h"

#include "support/Traducao.h"

namespace EscolhaAdaptador
{

QList<TEntrada> Entradas(const QList<TDispositivoSerial> &dispositivos, const QString &atual,
                         const TsiLang &t)
{
    QList<TEntrada> entradas;
    for (const TDispositivoSerial &d : dispositivos)
        entradas.append(
            {d.descricao.isEmpty() ? d.caminho : QStringLiteral("%1 (%2)").arg(d.descricao, d.caminho),
             d.caminho});
    entradas.append({TraduzTexto(t, "strWifi").arg(WifiComum), WifiComum});
    const QString a = atual.trimmed();
    // An empty current address counts as listed, so no extra row is added for it.
    bool listado = a.isEmpty();
    for (const TEntrada &e : entradas)
        listado = listado || e.endereco == a;
    if (!listado)
        entradas.append({TraduzTexto(t, "strEmUso").arg(a), a});
    return entradas;
}

bool EnderecoValido(const QString &endereco)
{
    const QString e = endereco.trimmed();
    if (e.isEmpty())
        return false;
    QString host;
    quint16 porta = 0;
    if (enderecoTcp(e, host, porta))
        return true;
    // A path may hold colons itself, so it passes. Without this test "COM3:x", refused as host and
    // port, would pass on its prefix.
    if (e.contains(':') && !e.startsWith('/'))
        return false; // meant as an address, but not one
    return e.startsWith('/') || e.startsWith(QLatin1String("COM"), Qt::CaseInsensitive);
}

} // namespace EscolhaAdaptador
