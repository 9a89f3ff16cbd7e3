#include "support/Utilitarios.h"

#include <QByteArray>
#include <QByteArrayMatcher>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <functional>
#include <optional>

#include "support/Erros.h"

namespace
{
void avisoNoTerminal(const QString &mensagem)
{
    qCritical().noquote() << mensagem;
}

// Constant-initialised, so the widgets part may set the default while statics are made.
constinit AvisoErro gAvisoPadrao = avisoNoTerminal;
// Null means that gAvisoPadrao is used.
constinit AvisoErro gAvisoZerosEsq = nullptr;

// Also demands the range of a 32-bit int: "3000000000" is refused although it is all digits.
bool ehInteiro(const QString &texto)
{
    bool ok = false;
    texto.toInt(&ok, 10);
    if (!ok)
        return false;
    // toInt tolerates blanks and a plus sign; a whole number here is digits with an optional minus.
    const int inicio = texto.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (texto.size() == inicio)
        return false;
    for (int i = inicio; i < texto.size(); ++i)
        if (texto.at(i) < QLatin1Char('0') || texto.at(i) > QLatin1Char('9'))
            return false;
    return true;
}

// Looks for `prefixo` followed by a value that `valor` accepts (it gets at most `maxValor`
// bytes, fewer only at the end of the file). The file is read in chunks so that large
// executables cost little memory; a candidate cut by a chunk edge is carried over.
using LeitorValor = std::function<std::optional<QString>(QByteArrayView)>;

// Returns the first value that the parser accepts; a file that cannot be opened gives the same
// empty result as one without a stamp.
std::optional<QString> procurarMarca(const QString &caminho, const QByteArray &prefixo, qsizetype maxValor,
                                     const LeitorValor &valor)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Mapped, the search touches only the pages up to the stamp, near the start of an executable.
    if (const qint64 tamanho = arquivo.size(); tamanho > 0) {
        // If mapping fails, or the size is reported as 0, the chunked reading below does the same
        // search.
        if (const uchar *mapa = arquivo.map(0, tamanho)) {
            const QByteArrayView tudo(reinterpret_cast<const char *>(mapa), tamanho);
            const QByteArrayMatcher procura(prefixo);
            for (qsizetype pos = 0;;) {
                const qsizetype achado = procura.indexIn(tudo, pos);
                if (achado < 0)
                    return std::nullopt;
                const qsizetype inicioValor = achado + prefixo.size();
                if (auto resultado = valor(tudo.sliced(inicioValor, qMin(tamanho - inicioValor, maxValor))))
                    return resultado;
                // A marker followed by a malformed value is not the end: the search goes on one
                // byte further.
                pos = achado + 1;
            }
        }
    }
    constexpr qint64 kBloco = 4 * 1024 * 1024;
    const QByteArrayMatcher procura(prefixo);
    QByteArray buffer;
    bool fim = false;
    while (!fim) {
        const QByteArray bloco = arquivo.read(kBloco);
        // A short read also ends the loop, so a read error cannot repeat it forever.
        fim = bloco.size() < kBloco || arquivo.atEnd();
        buffer += bloco;
        qsizetype pos = 0;
        // A marker may begin in the last bytes and finish in the next chunk. With a 17-byte marker
        // the last 16 bytes are kept, too few to hold a whole one that was already examined.
        qsizetype guardarDesde = qMax<qsizetype>(0, buffer.size() - (prefixo.size() - 1));
        while (true) {
            const qsizetype achado = procura.indexIn(buffer, pos);
            if (achado < 0)
                break;
            const qsizetype inicioValor = achado + prefixo.size();
            const qsizetype disponivel = buffer.size() - inicioValor;
            // The value may be cut off by the chunk edge, so it is retried from its marker once
            // more data is there. At the end of the file the parser gets what remains.
            if (!fim && disponivel < maxValor) {
                guardarDesde = achado;
                break;
            }
            const QByteArrayView trecho(buffer.constData() + inicioValor, qMin(disponivel, maxValor));
            if (auto resultado = valor(trecho))
                return resultado;
            pos = achado + 1;
        }
        buffer.remove(0, guardarDesde);
    }
    return std::nullopt;
}

// Built at run time so this program's own code never holds the whole marker.
QByteArray marcador(const char *nome)
{
    return QByteArray("KIRO-") + nome + ':';
}

std::optional<QString> lerVersao(QByteArrayView trecho)
{
    int numeros[4];
    qsizetype i = 0;
    for (int parte = 0; parte < 4; ++parte) {
        const qsizetype inicio = i;
        qint64 valor = 0;
        while (i < trecho.size() && i - inicio < 5 && trecho[i] >= '0' && trecho[i] <= '9')
            valor = valor * 10 + (trecho[i++] - '0');
        // Each number must fit 16 bits: 65535 passes, 65536 fails. A sixth digit fails below,
        // where a separator is expected.
        if (i == inicio || valor > 0xFFFF || i >= trecho.size())
            return std::nullopt;
        const char separador = parte < 3 ? '.' : ';';
        if (trecho[i++] != separador)
            return std::nullopt;
        numeros[parte] = int(valor);
    }
    return QString::asprintf("%d.%d.%d.%d", numeros[0], numeros[1], numeros[2], numeros[3]);
}

// In bytes, without the closing ';', which is why SPInfo asks for one more.
constexpr qsizetype kMaxServicePack = 255;

std::optional<QString> lerServicePack(QByteArrayView trecho)
{
    for (qsizetype i = 0; i < trecho.size() && i <= kMaxServicePack; ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters below.
        const unsigned char c = static_cast<unsigned char>(trecho[i]);
        if (c == ';')
            return QString::fromUtf8(trecho.first(i));
        if (c < 0x20)
            return std::nullopt;
    }
    return std::nullopt;
}
} // namespace

AvisoErro definirAvisoZerosEsq(AvisoErro aviso)
{
    // The function in effect so far, never null, so a caller can put it back.
    const AvisoErro anterior = gAvisoZerosEsq ? gAvisoZerosEsq : gAvisoPadrao;
    gAvisoZerosEsq = aviso;
    return anterior;
}

void definirAvisoPadraoZerosEsq(AvisoErro aviso)
{
    gAvisoPadrao = aviso ? aviso : avisoNoTerminal;
}

// The width counts digits only, not the sign: "-7" with width 3 gives "-007". Text that is not an
// integer gives a warning and then zeros, "000" for width 3; a number already wide enough is not
// cut.
QString ZerosEsq(const QString &numero, int largura)
{
    QString texto = numero;
    bool negativo = false;
    if (!ehInteiro(texto)) {
        (gAvisoZerosEsq ? gAvisoZerosEsq : gAvisoPadrao)(
            QStringLiteral("O número enviado para a função ZerosEsq não é inteiro"));
        texto = QStringLiteral("0");
    } else if (texto.startsWith(QLatin1Char('-'))) {
        negativo = true;
        texto.remove(0, 1);
    }
    if (texto.size() < largura)
        texto.prepend(QString(largura - texto.size(), QLatin1Char('0')));
    return negativo ? QLatin1Char('-') + texto : texto;
}

QString VersaoArquivo(const QString &caminho)
{
    // Four numbers of at most five digits, three dots and the closing ';'.
    return procurarMarca(caminho, marcador("FILEVERSION"), 4 * 5 + 4, lerVersao).value_or(QString());
}

// The prefix is returned even when no stamp is found; a stamp holding "2" gives " - SP 2".
QString SPInfo(const QString &executavel)
{
    return QStringLiteral(" - SP ") +
           procurarMarca(executavel, marcador("SERVICEPACK"), kMaxServicePack + 1, lerServicePack)
               .value_or(QString());
}

QString CortaEmChave(const QString &texto)
{
    const qsizetype chave = texto.indexOf(QLatin1Char('{'));
    return chave < 0 ? texto : texto.left(chave);
}

QString TextoComQuebras(const QString &texto)
{
    QString t = texto;
    // A line feed here, whereas TraduzTexto puts a carriage return for the same sign.
    t.replace(QChar(0x00A4), QChar('\n'));
    return t;
}

QString MensagemNaoGravou(const QString &arquivo)
{
    return QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(arquivo));
}

void GravarArquivoInteiro(const QString &arquivo, const QByteArray &dados)
{
    // A device or a pipe in the file's place is no file to replace.
    const QFileInfo info(arquivo);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure
    // leaves the old contents in place.
    QSaveFile saida(arquivo);
    // The order matters: the file type is checked before anything is opened, and commit runs only
    // after every byte was accepted.
    const bool gravou = (!info.exists() || info.isFile()) && saida.open(QIODevice::WriteOnly) &&
                        saida.write(dados) == dados.size() && saida.commit();
    if (!gravou)
        throw ErroArquivo(MensagemNaoGravou(arquivo));
}
