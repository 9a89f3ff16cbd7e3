/*
 * Turns the adapter's byte stream into lines sorted as data or as messages of the adapter.
 * TAcumuladorResposta holds bytes until a prompt arrives and tomar hands over the text before it;
 * linhasResposta then splits that text and drops the noise. avisoDaLinha classifies one line, and
 * both avisoDaResposta and linhasDeDados rest on it, so they agree on what counts as data. Apart
 * from the accumulator, the functions keep no state between calls.
 */
#include "obd/RespostaElm.h"

#include <QRegularExpression>
#include <array>

void TAcumuladorResposta::acrescentar(QByteArrayView dados)
{
    for (const char c : dados) {
        if (c == '\0')
            continue;
        // Past the limit nothing is kept: the answer is cut off, and memory stays bounded.
        if (FBuffer.size() >= FLimite) {
            // The flag outlives tomar(), which makes room again but does not clear it; limpar()
            // does.
            FExcedido = true;
            continue;
        }
        FBuffer.append(c);
    }
}

bool TAcumuladorResposta::tomar(QByteArray &resposta)
{
    // With "41 00\r>OK" buffered, resposta gets "41 00\r" and "OK" stays for the next call.
    const qsizetype prompt = FBuffer.indexOf('>');
    if (prompt < 0)
        return false;
    resposta = FBuffer.left(prompt);
    FBuffer.remove(0, prompt + 1);
    return true;
}

namespace
{
QString semEspacos(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (!c.isSpace())
            r.append(c.toUpper());
    return r;
}
} // namespace

QStringList linhasResposta(const QByteArray &bruto, const QByteArray &comandoEnviado)
{
    const QString eco = semEspacos(QString::fromLatin1(comandoEnviado));
    QStringList linhas;
    qsizetype inicio = 0;
    // Runs one step past the last byte, so that a last line without CR or LF is taken too. The
    // empty line between CR and LF is dropped below.
    for (qsizetype i = 0; i <= bruto.size(); ++i) {
        if (i < bruto.size() && bruto[i] != '\r' && bruto[i] != '\n')
            continue;
        const QString linha = QString::fromLatin1(bruto.mid(inicio, i - inicio)).trimmed();
        inicio = i + 1;
        if (linha.isEmpty())
            continue;
        const QString compacta = semEspacos(linha);
        // Compared without spaces and in upper case, so an echo "01 00" matches the command
        // "0100".
        if (!eco.isEmpty() && compacta == eco)
            continue;
        if (compacta == QLatin1String("SEARCHING..."))
            continue;
        // The same line ending in ERROR is kept, because avisoDaLinha reports it as a failed
        // connection.
        if (compacta.startsWith(QLatin1String("BUSINIT:")) && compacta.endsWith(QLatin1String("OK")))
            continue;
        linhas.append(linha);
    }
    return linhas;
}

TAvisoAdaptador avisoDaLinha(const QString &linha)
{
    const QString t = semEspacos(linha);
    if (t == QLatin1String("?"))
        return {TTipoAviso::NaoEntendido, QStringLiteral("O adaptador não entendeu o pedido")};
    if (t == QLatin1String("NODATA"))
        return {TTipoAviso::SemDados, QStringLiteral("O veículo não respondeu a este pedido")};
    if (t == QLatin1String("UNABLETOCONNECT") ||
        (t.startsWith(QLatin1String("BUSINIT:")) && t.contains("ERROR")))
        return {TTipoAviso::SemConexao,
                QStringLiteral("O veículo não respondeu: ligue a ignição e confira o conector")};
    if (t == QLatin1String("CANERROR"))
        return {TTipoAviso::ErroCan, QStringLiteral("Erro no barramento CAN do veículo (CAN ERROR)")};
    struct Passageiro {
        const char *texto;
        const char *mensagem;
    };
    static const std::array<Passageiro, 7> passageiros = {{
        {"BUFFERFULL", "O adaptador não deu conta dos dados do veículo (BUFFER FULL)"},
        {"BUSBUSY", "Barramento do veículo ocupado (BUS BUSY)"},
        {"BUSERROR", "Erro no barramento do veículo (BUS ERROR)"},
        {"DATAERROR", "Dados do veículo com erro de verificação (DATA ERROR)"},
        {"<RXERROR", "Erro de recepção no adaptador (RX ERROR)"},
        {"FBERROR", "Erro de retorno no barramento do veículo (FB ERROR)"},
        {"STOPPED", "O adaptador interrompeu o pedido (STOPPED)"},
    }};
    // The message may follow data on the same line: "41 00 <DATA ERROR" becomes "4100<DATAERROR",
    // which ends with the text and holds a '<'. The whole line then counts as a message, so
    // linhasDeDados leaves out its data as well.
    for (const Passageiro &p : passageiros)
        if (t == QLatin1String(p.texto) || (t.endsWith(QLatin1String(p.texto)) && t.contains('<')))
            return {TTipoAviso::Transitorio, QString::fromUtf8(p.mensagem)};
    if (t == QLatin1String("LVRESET"))
        return {TTipoAviso::Reiniciou,
                QStringLiteral(
                    "O adaptador reiniciou por tensão baixa (LV RESET): confira a bateria e o conector")};
    // Anchored at both ends: "ERR94" matches, a longer line that merely contains it does not.
    static const QRegularExpression erroInterno(QStringLiteral("^ERR([0-9]{2})$"));
    const QRegularExpressionMatch m = erroInterno.match(t);
    if (m.hasMatch())
        return {TTipoAviso::ErroInterno,
                QStringLiteral("Erro interno do adaptador (ERR%1)").arg(m.captured(1))};
    return {};
}

TAvisoAdaptador avisoDaResposta(const QStringList &linhas)
{
    // From the gravest: a lost adapter state, a refusing bus, an internal fault, a passing one.
    static const std::array<TTipoAviso, 7> ordem = {
        TTipoAviso::Reiniciou,   TTipoAviso::SemConexao,   TTipoAviso::ErroInterno, TTipoAviso::ErroCan,
        TTipoAviso::Transitorio, TTipoAviso::NaoEntendido, TTipoAviso::SemDados};
    TAvisoAdaptador melhor;
    int posicao = int(ordem.size());
    for (const QString &linha : linhas) {
        const TAvisoAdaptador a = avisoDaLinha(linha);
        // Searches only the ranks above the best so far, so the first of two equal messages stays.
        // "NO DATA" (rank 6) followed by "CAN ERROR" (rank 3) gives CAN ERROR. Nenhum is not in
        // the table, so data lines change nothing.
        for (int k = 0; k < posicao; ++k)
            if (ordem[k] == a.tipo) {
                melhor = a;
                posicao = k;
                break;
            }
    }
    return melhor;
}

QStringList linhasDeDados(const QStringList &linhas)
{
    QStringList dados;
    for (const QString &linha : linhas)
        if (avisoDaLinha(linha).tipo == TTipoAviso::Nenhum)
            dados.append(linha);
    return dados;
}
