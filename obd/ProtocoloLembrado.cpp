#include "obd/ProtocoloLembrado.h"

#include <QDir>
#include <QFileInfo>

#include "obd/QuadrosObd.h"
#include "support/Erros.h"
#include "support/Globais.h"
#include "support/IniArquivo.h"

namespace
{
const QString Secao = QStringLiteral("protocolos");

// The address as a key of the file: what the file's form cannot hold in a key ("[" opening a
// section, "=" ending the key, line ends, spaces at the ends) percent-encoded, "%" too. The usual
// addresses hold none of it and are written as they are.
QString chave(const QString &endereco)
{
    QString r;
    for (qsizetype i = 0; i < endereco.size(); ++i) {
        const QChar c = endereco[i];
        const bool ponta = (i == 0 || i == endereco.size() - 1) && c.isSpace();
        if (ponta || c == '%' || c == '[' || c == ']' || c == '=' || c.unicode() < 0x20) {
            for (const char b : QString(c).toUtf8())
                r += QStringLiteral("%%1").arg(uchar(b), 2, 16, QLatin1Char('0')).toUpper();
        } else {
            r += c;
        }
    }
    return r;
}
} // namespace

QString arquivoProtocolos()
{
    const QString pasta = PastaEstadoUsuario();
    return pasta.isEmpty() ? QString() : pasta + QStringLiteral("obd.ini");
}

QString protocoloLembrado(const QString &arquivo, const QString &endereco)
{
    if (!QFileInfo::exists(arquivo))
        return {};
    const TNewIniFile ini(arquivo);
    QString numero = ini.ReadString(Secao, chave(endereco));
    // Written before the keys were encoded.
    if (numero.isEmpty() && chave(endereco) != endereco)
        numero = ini.ReadString(Secao, endereco);
    numero = numero.trimmed().toUpper();
    return nomeProtocolo(numero).isEmpty() ? QString() : numero;
}

void lembrarProtocolo(const QString &arquivo, const QString &endereco, const QString &numero)
{
    if (arquivo.isEmpty() || nomeProtocolo(numero).isEmpty() ||
        protocoloLembrado(arquivo, endereco) == numero)
        return;
    try {
        QDir().mkpath(QFileInfo(arquivo).path());
        TNewIniFile(arquivo).WriteString(Secao, chave(endereco), numero);
    } catch (const ErroKiro &) {
    }
}
