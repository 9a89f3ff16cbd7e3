/*
 * Keeps a time-stamped, size-limited transcript of one connection in memory and renders it as
 * text. Entries enter through acrescentar, which counts bytes against LimiteBytes and joins
 * received pieces. comecar empties the list and restarts the clock and the start date together, so
 * the times in the text count from the date in its heading. gravar saves what texto builds.
 */
#include "obd/RegistroTroca.h"

#include <QSaveFile>

TRegistroTroca::TRegistroTroca()
{
    FRelogio.start();
    FInicio = QDateTime::currentDateTime();
}

void TRegistroTroca::comecar(const QString &dispositivo)
{
    // Each connection has its own record.
    FEntradas.clear();
    FBytes = 0;
    FCortado = false;
    FRelogio.restart();
    FInicio = QDateTime::currentDateTime();
    FDispositivo = dispositivo;
    nota(QStringLiteral("conectando a %1").arg(dispositivo));
}

void TRegistroTroca::acrescentar(Direcao direcao, const QByteArray &dados)
{
    // Once cut, the record stays cut until comecar, even for pieces that would still fit, so no
    // gap opens in its middle.
    if (FCortado)
        return;
    if (FBytes + dados.size() > LimiteBytes) {
        FCortado = true;
        // Appended directly: nota() would come back here and be dropped, as FCortado is already
        // set.
        FEntradas.append(
            {FRelogio.elapsed(), Direcao::Nota, QByteArrayLiteral("registro cortado: limite atingido")});
        return;
    }
    FBytes += dados.size();
    // Pieces of one answer that follow each other are one entry, so that the record reads as the
    // adapter wrote; the time is that of the first piece.
    if (direcao == Direcao::Recebido && !FEntradas.isEmpty() &&
        FEntradas.last().direcao == Direcao::Recebido && !FEntradas.last().dados.endsWith('>')) {
        // A piece that ended in the prompt '>' closes its entry, so the next answer gets its own
        // time.
        FEntradas.last().dados += dados;
        return;
    }
    FEntradas.append({FRelogio.elapsed(), direcao, dados});
}

QString TRegistroTroca::texto() const
{
    QString t = QStringLiteral("# KIRO: troca com o adaptador %1, iniciada em %2\n")
                    .arg(FDispositivo, FInicio.toString(Qt::ISODateWithMs));
    for (const Entrada &e : FEntradas) {
        const char sinal = e.direcao == Direcao::Enviado ? '>' : e.direcao == Direcao::Recebido ? '<' : '#';
        QString dados;
        if (e.direcao == Direcao::Nota) {
            dados = QString::fromUtf8(e.dados);
        } else {
            // The backslash is doubled so that one in the data cannot be taken for an escape; byte
            // 0x1B becomes \x1b.
            for (const char c : e.dados) {
                const auto u = uchar(c);
                if (c == '\r')
                    dados += QLatin1String("\\r");
                else if (c == '\n')
                    dados += QLatin1String("\\n");
                else if (c == '\\')
                    dados += QLatin1String("\\\\");
                else if (u < 0x20 || u >= 0x7F)
                    dados += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
                else
                    dados += QLatin1Char(c);
            }
        }
        t += QStringLiteral("%1 %2 %3\n").arg(e.ms / 1000.0, 10, 'f', 3).arg(QLatin1Char(sinal)).arg(dados);
    }
    return t;
}

bool TRegistroTroca::gravar(const QString &caminho, QString *erro) const
{
    // QSaveFile replaces the target on commit, so a failed write leaves an earlier file as it was.
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto().toUtf8()) < 0 || !f.commit()) {
        if (erro)
            *erro = f.errorString();
        return false;
    }
    return true;
}
