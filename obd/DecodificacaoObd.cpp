/*
 * Turns the bytes and short texts of OBD-II answers into values and into wording for the user. The
 * functions keep no state between calls and read only their arguments and constant tables, so
 * their order does not matter. Input that fits no table or format comes back as an empty value, a
 * default text or, for the VIN, a message. Only the VIN reading leans on another function here,
 * for the model years.
 */
#include "obd/DecodificacaoObd.h"

#include "obd/FalhasObd.h"

#include <QRegularExpression>
#include <array>

// The top two bits of a pick the letter, the next two the first digit, which is therefore 0 to 3,
// and the other three nibbles give one hexadecimal digit each. D1 23 splits into 11, 01, 1, 2 and
// 3 and gives U1123.
QString codigoFalha(uchar a, uchar b)
{
    if (a == 0 && b == 0)
        return {};
    static const char sistemas[] = {'P', 'C', 'B', 'U'};
    static const char digitos[] = "0123456789ABCDEF";
    QString c(5, QLatin1Char(' '));
    c[0] = QLatin1Char(sistemas[a >> 6]);
    c[1] = QLatin1Char(digitos[(a >> 4) & 0x3]);
    c[2] = QLatin1Char(digitos[a & 0xF]);
    c[3] = QLatin1Char(digitos[b >> 4]);
    c[4] = QLatin1Char(digitos[b & 0xF]);
    return c;
}

TStatusObd statusDeBytes(uchar a, uchar b, uchar c, uchar d)
{
    TStatusObd s;
    s.luzAcesa = a & 0x80;
    s.quantidadeCodigos = a & 0x7F;
    s.ignicaoCompressao = b & 0x08;
    // Byte B: bits 0-2 say which of the continuous monitors exist, bits 4-6 which are not done.
    static const std::array<const char *, 3> continuos = {"Falha de combustão", "Sistema de combustível",
                                                          "Componentes"};
    // Bit k says that the monitor exists and bit k + 4 that it is not done, hence the negation.
    // With b = 0x27 all three are listed and only the second, whose bit 5 is set, as not done.
    for (int k = 0; k < 3; ++k)
        if (b & (1 << k))
            s.monitores.append({QString::fromUtf8(continuos[k]), !(b & (0x10 << k))});
    // Bytes C and D: the same for the others, whose meaning depends on the ignition.
    static const std::array<const char *, 8> centelha = {"Catalisador",
                                                         "Catalisador aquecido",
                                                         "Sistema evaporativo",
                                                         "Ar secundário",
                                                         "Gás do ar-condicionado",
                                                         "Sensor de oxigênio",
                                                         "Aquecedor do sensor de oxigênio",
                                                         "EGR/VVT"};
    static const std::array<const char *, 8> compressao = {
        "Catalisador NMHC",     "NOx/SCR", "", "Pressão do turbo", "", "Sensor de gases de escape",
        "Filtro de partículas", "EGR/VVT"};
    const auto &nomes = s.ignicaoCompressao ? compressao : centelha;
    // The compression table has empty names at bits 2 and 4, and a set bit there adds no monitor.
    // With c = 0x05 and compression ignition only the first name is listed.
    for (int k = 0; k < 8; ++k)
        if ((c & (1 << k)) && *nomes[k])
            s.monitores.append({QString::fromUtf8(nomes[k]), !(d & (1 << k))});
    return s;
}

bool pidSuportado(const QByteArray &mapa, int pid)
{
    if (pid < 1 || pid > 32 || mapa.size() < 4)
        return false;
    // PID 1 is the highest bit of the first byte. PID 13 gives byte 12 / 8 = 1 and mask 0x80 >> 4
    // = 0x08.
    return uchar(mapa[(pid - 1) / 8]) & (0x80 >> ((pid - 1) % 8));
}

QString textoCombustivel(uchar a)
{
    switch (a) {
    case 1:
        return QStringLiteral("malha aberta (motor frio)");
    case 2:
        return QStringLiteral("malha fechada");
    case 4:
        return QStringLiteral("malha aberta (carga ou desaceleração)");
    case 8:
        return QStringLiteral("malha aberta (falha no sistema)");
    case 16:
        return QStringLiteral("malha fechada com falha de sensor");
    default:
        return QStringLiteral("desconhecido (%1)").arg(a);
    }
}

QList<int> anosModelo(QChar decimo)
{
    // A to Y without I, O, Q, U and Z are 1980 to 2000; 1 to 9 are 2001 to 2009; the cycle repeats
    // every 30 years.
    static const QString ciclo = QStringLiteral("ABCDEFGHJKLMNPRSTVWXY123456789");
    const qsizetype k = ciclo.indexOf(decimo.toUpper());
    if (k < 0)
        return {};
    // The index is the distance from the first year of the cycle: M is at 11 and gives 1991 and
    // 2021.
    return {1980 + int(k), 2010 + int(k)};
}

TVinObd vinDeBytes(const QByteArray &bytes)
{
    TVinObd v;
    QByteArray texto;
    for (const char c : bytes)
        if (c != '\0') // filler
            texto.append(c);
    if (texto.isEmpty()) {
        v.mensagem = MensagemObd::VinIndisponivel;
        return v;
    }
    bool legivel = true;
    for (const char c : texto)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            legivel = false;
    // Set before the checks, so that a rejected VIN still shows what came; unreadable bytes appear
    // as spaced hexadecimal, such as 41 2D.
    v.texto = legivel ? QString::fromLatin1(texto) : QString::fromLatin1(texto.toHex(' ').toUpper());
    if (texto.size() != 17) {
        v.mensagem = QStringLiteral("VIN recebido com %1 caracteres em vez de 17").arg(texto.size());
        return v;
    }
    if (!legivel) {
        v.mensagem = QStringLiteral("VIN recebido com caracteres que não são letras nem algarismos");
        return v;
    }
    for (const char proibida : {'I', 'O', 'Q'})
        if (texto.contains(proibida)) {
            v.mensagem = QStringLiteral("VIN recebido com a letra %1, que um VIN nunca tem")
                             .arg(QLatin1Char(proibida));
            return v;
        }
    v.valido = true;
    v.fabricante = v.texto.left(3);
    // The length check above guarantees index 9. A tenth character outside the cycle, such as 0,
    // leaves the years empty and the VIN still valid.
    v.anosModelo = anosModelo(v.texto[9]);
    return v;
}

std::optional<double> tensaoDeTexto(const QString &texto)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*([0-9]{1,2}(?:[.,][0-9]{1,2})?)\\s*V?\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = numero.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    QString n = m.captured(1);
    n.replace(',', '.');
    return n.toDouble();
}

QString nomeModulo(const QString &endereco)
{
    const QString e = endereco.toUpper();
    // The three forms are an 11-bit identifier, a 29-bit one and the single sender byte of the
    // older protocols, as lerQuadros writes them.
    if (e == QLatin1String("7E8") || e == QLatin1String("18DAF110") || e == QLatin1String("10"))
        return QStringLiteral("Motor");
    if (e == QLatin1String("7E9") || e == QLatin1String("18DAF118") || e == QLatin1String("18"))
        return QStringLiteral("Transmissão");
    if (e.isEmpty())
        return QStringLiteral("Módulo");
    return QStringLiteral("Módulo %1").arg(e);
}

QString textoRecusa(uchar codigo)
{
    switch (codigo) {
    case 0x10:
        return QStringLiteral("o módulo recusou o pedido");
    case 0x11:
        return QStringLiteral("serviço não suportado");
    case 0x12:
        return QStringLiteral("função não suportada");
    case 0x21:
        return QStringLiteral("o módulo está ocupado; tente de novo");
    case 0x22:
        return QStringLiteral("condições não permitem o pedido");
    case 0x31:
        return QStringLiteral("pedido fora da faixa");
    default:
        return QStringLiteral("recusa %1").arg(codigo, 2, 16, QLatin1Char('0')).toUpper();
    }
}

// Busy (0x21) and wrong conditions (0x22) stay out, because the same request may succeed later.
bool recusaNaoSuportado(uchar codigo)
{
    return codigo == 0x11 || codigo == 0x12 || codigo == 0x31;
}

QString nomeTipoCodigo(TTipoCodigo tipo)
{
    switch (tipo) {
    case TTipoCodigo::Armazenado:
        return QStringLiteral("armazenados");
    case TTipoCodigo::Pendente:
        return QStringLiteral("pendentes");
    case TTipoCodigo::Permanente:
        return QStringLiteral("permanentes");
    }
    return {};
}
