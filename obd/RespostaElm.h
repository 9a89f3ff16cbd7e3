#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The adapter's answers as text: gathered to the prompt, cleaned of what is not the answer, and
// sorted by what the adapter says. Plain functions, tested without any transport.

// Bytes from the adapter gathered up to its prompt '>'. NUL bytes are dropped as they come.
class TAcumuladorResposta
{
public:
    // An answer to any request the link makes fits well within this; more without a prompt is a flood.
    static constexpr qsizetype LimitePadrao = 256 * 1024;
    // More than this without a prompt when the time-out comes is a flood, not a slow answer: the
    // longest answer (a message of 4095 bytes, in frames) is about 13 KiB as text.
    static constexpr qsizetype LimiteSemPrompt = 16 * 1024;

    explicit TAcumuladorResposta(qsizetype limite = LimitePadrao) : FLimite(limite) {}
    void acrescentar(QByteArrayView dados);
    // Takes the text before the first prompt, leaving what came after it; false with no prompt yet.
    bool tomar(QByteArray &resposta);
    // More than the limit came since the last limpar(): what was past it is lost.
    bool excedido() const { return FExcedido; }
    void limpar()
    {
        FBuffer.clear();
        FExcedido = false;
    }
    qsizetype tamanho() const { return FBuffer.size(); }

private:
    QByteArray FBuffer;
    qsizetype FLimite;
    bool FExcedido = false;
};

// The lines of an answer: CR or LF ends a line; blank lines, the echo of the command sent,
// "SEARCHING..." and "BUS INIT: ...OK" are dropped; each line trimmed.
QStringList linhasResposta(const QByteArray &bruto, const QByteArray &comandoEnviado);

// What the adapter's own lines say about a request.
enum class TTipoAviso {
    Nenhum,       // data, "OK" or text
    NaoEntendido, // "?"
    SemDados,     // "NO DATA"
    SemConexao,   // "UNABLE TO CONNECT", "BUS INIT: ...ERROR"
    ErroCan,      // "CAN ERROR": passing, unless on the first request
    Transitorio,  // "BUFFER FULL", "BUS BUSY", "DATA ERROR", "<RX ERROR", "STOPPED": retried once
    Reiniciou,    // "LV RESET": the adapter lost its settings
    ErroInterno,  // "ERRnn"
};

struct TAvisoAdaptador {
    TTipoAviso tipo = TTipoAviso::Nenhum;
    QString mensagem;
};

// The adapter's message in one line, or Nenhum for a line of data or text.
TAvisoAdaptador avisoDaLinha(const QString &linha);
// The gravest message among the lines (a refusal of the bus before a passing fault).
TAvisoAdaptador avisoDaResposta(const QStringList &linhas);
// The lines that are not the adapter's messages.
QStringList linhasDeDados(const QStringList &linhas);
