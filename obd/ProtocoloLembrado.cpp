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
}

QString arquivoProtocolos()
{
    const QString pasta = PastaEstadoUsuario();
    return pasta.isEmpty() ? QString() : pasta + QStringLiteral("obd.ini");
}

QString protocoloLembrado(const QString &arquivo, const QString &endereco)
{
    if (!QFileInfo::exists(arquivo))
        return {};
    const QString numero = TNewIniFile(arquivo).ReadString(Secao, endereco).trimmed().toUpper();
    return nomeProtocolo(numero).isEmpty() ? QString() : numero;
}

void lembrarProtocolo(const QString &arquivo, const QString &endereco, const QString &numero)
{
    if (arquivo.isEmpty() || nomeProtocolo(numero).isEmpty() ||
        protocoloLembrado(arquivo, endereco) == numero)
        return;
    try {
        QDir().mkpath(QFileInfo(arquivo).path());
        TNewIniFile(arquivo).WriteString(Secao, endereco, numero);
    } catch (const ErroKiro &) {
    }
}
