/*
 * Turns CSV bytes into records, and records back into CSV lines. Reading is pulled from the end:
 * lerCsv asks LeitorCsv for a record, the reader asks for more text when it reaches the end of
 * what it holds, and that request fetches blocks, cuts them after a line feed and decodes them.
 * Decoder and reader each keep their own line count across pieces, so pieces must arrive in file
 * order. Faults travel as ErroCsv and end the reading; records already handed over stay handed
 * over.
 */
#include "tools/import/Csv.h"

#include <QStringDecoder>
#include <array>
#include <utility>

namespace
{
// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes keep
// their Latin-1 (control) meaning.
constexpr std::array<char16_t, 32> kCp1252Alto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Counts the UTF-8 bytes without encoding. Each half of a surrogate pair counts 2, so a pair gives
// the 4 bytes its code point takes.
qsizetype tamanhoUtf8(QStringView texto)
{
    qsizetype n = 0;
    for (const QChar c : texto)
        n += c.unicode() < 0x80 ? 1 : (c.unicode() < 0x800 || c.isSurrogate()) ? 2 : 3;
    return n;
}
} // namespace

ErroCsv::ErroCsv(int linha, int coluna, const QString &motivo)
    : std::runtime_error(motivo.toStdString()), FLinha(linha), FColuna(coluna), FMotivo(motivo)
{
}

// Case, outer blanks, hyphens and underscores are ignored, so " UTF_8 " becomes "utf8". On false,
// codificacao keeps the value it had.
bool lerNomeCodificacao(const QString &nome, CodificacaoCsv &codificacao)
{
    const QString n = nome.trimmed().toLower().remove('-').remove('_');
    if (n == QLatin1String("utf8")) {
        codificacao = CodificacaoCsv::Utf8;
        return true;
    }
    if (n == QLatin1String("windows1252") || n == QLatin1String("cp1252") || n == QLatin1String("ansi")) {
        codificacao = CodificacaoCsv::Windows1252;
        return true;
    }
    return false;
}

QString DecodificadorCsv::decodificar(QByteArrayView pedaco)
{
    // Cleared on the first call whatever the encoding, so a byte-order mark is looked for at the
    // start of the file and not at the start of later pieces.
    const bool primeiro = std::exchange(FPrimeiro, false);
    if (FCodificacao == CodificacaoCsv::Windows1252) {
        QString texto(pedaco.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < pedaco.size(); ++i) {
            const auto b = static_cast<unsigned char>(pedaco[i]);
            texto[i] = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252Alto[b - 0x80]) : QChar(b);
        }
        return texto;
    }
    if (primeiro && pedaco.startsWith("\xEF\xBB\xBF"))
        pedaco = pedaco.sliced(3);
    // One mark is the file's; a second one would belong to the text.
    QStringDecoder decodificador(QStringDecoder::Utf8,
                                 QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // Stateless decoding treats a character cut short at the end of the piece as an error instead
    // of saving it for the next call.
    QString texto = decodificador.decode(pedaco);
    if (!decodificador.hasError()) {
        FLinha += int(pedaco.count('\n'));
        return texto;
    }
    // Find the first bad byte sequence to name its line.
    qsizetype inicio = 0;
    // Decodes again line by line, counting from the piece's first line. The separator is not known
    // here, so the column comes from whichever of ',' and ';' occurs more before the bad byte:
    // "a;b;" before it gives column 3.
    for (int linha = FLinha; inicio < pedaco.size(); ++linha) {
        qsizetype fim = pedaco.indexOf('\n', inicio);
        if (fim < 0)
            fim = pedaco.size();
        QStringDecoder umaLinha(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString parte = umaLinha.decode(pedaco.sliced(inicio, fim - inicio));
        if (umaLinha.hasError()) {
            const qsizetype ruim = parte.indexOf(QChar::ReplacementCharacter);
            const QString antes = parte.left(ruim < 0 ? 0 : ruim);
            const int coluna = int(std::max(antes.count(','), antes.count(';'))) + 1;
            throw ErroCsv(linha, coluna,
                          QStringLiteral("o texto não é UTF-8 válido (para arquivos do Windows use "
                                         "--encoding windows-1252)"));
        }
        inicio = fim + 1;
    }
    throw ErroCsv(0, 0, QStringLiteral("o texto não é UTF-8 válido"));
}

QString decodificarCsv(const QByteArray &bytes, CodificacaoCsv codificacao)
{
    return DecodificadorCsv(codificacao).decodificar(bytes);
}

QByteArray codificarCsv(const QString &texto, CodificacaoCsv codificacao)
{
    if (codificacao == CodificacaoCsv::Utf8)
        return texto.toUtf8();
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    int linha = 1;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c == '\n')
            ++linha;
        // Stays -1 when no byte stands for the character. The table gives U+20AC byte 0x80 (k = 0)
        // and U+0178 byte 0x9F (k = 31); U+0080 is not in it and is refused.
        int byte = -1;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            byte = c;
        } else {
            for (int k = 0; k < 32; ++k)
                if (kCp1252Alto[k] == c)
                    byte = 0x80 + k;
        }
        if (byte < 0) {
            // A character beyond the first plane is two UTF-16 units: name the whole code point.
            char32_t ponto = c;
            if (QChar::isHighSurrogate(c) && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
                ponto = QChar::surrogateToUcs4(c, texto[i + 1].unicode());
            throw ErroCsv(
                linha, 0,
                QStringLiteral("o caractere U+%1 não existe em Windows-1252")
                    .arg(QString::number(uint(ponto), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
        }
        bytes[i] = char(byte);
    }
    return bytes;
}

LeitorCsv::LeitorCsv(const QString &texto, QChar separador) : FTexto(texto), FSeparador(separador) {}

LeitorCsv::LeitorCsv(std::function<bool(QString &)> maisTexto) : FMaisTexto(std::move(maisTexto))
{
    ha(); // the first piece holds the whole header line
    FSeparador = separadorDoCabecalho(FTexto);
}

QChar LeitorCsv::separadorDoCabecalho(const QString &texto)
{
    for (const QChar c : texto) {
        if (c == ',' || c == ';')
            return c;
        if (c == '\n' || c == '\r')
            break;
    }
    return ',';
}

// Loops because a piece may add too little text. Reading on can drop the front of FTexto and shift
// FPos: with the record at 100 and FPos at 120, they become 0 and 20. An absolute position saved
// before a call may therefore be wrong after it.
bool LeitorCsv::ha(qsizetype adiante)
{
    while (FPos + adiante >= FTexto.size()) {
        if (!FMaisTexto)
            return false;
        // What the records before this one held is let go; positions count from the record.
        if (FInicioRegistro > 0) {
            FTexto.remove(0, FInicioRegistro);
            FPos -= FInicioRegistro;
            FInicioRegistro = 0;
        }
        // Text added by the call that says false still counts, since the loop tests the length
        // again before giving up.
        if (!FMaisTexto(FTexto))
            FMaisTexto = nullptr;
    }
    return true;
}

// Recognises LF, CR LF and a lone CR at FPos without moving past them; the caller advances FPos
// and FLinha. tamanho is set only when the result is true.
bool LeitorCsv::quebraDeLinha(qsizetype *tamanho)
{
    if (!ha())
        return false;
    if (FTexto[FPos] == '\n') {
        *tamanho = 1;
        return true;
    }
    if (FTexto[FPos] == '\r') {
        *tamanho = (ha(1) && FTexto[FPos + 1] == '\n') ? 2 : 1;
        return true;
    }
    return false;
}

bool LeitorCsv::proximo(RegistroCsv &registro)
{
    // Releases the previous record, so that ha() may discard its text while blank lines are
    // skipped.
    FInicioRegistro = FPos;
    qsizetype t = 0;
    while (quebraDeLinha(&t)) { // blank lines
        FPos += t;
        ++FLinha;
    }
    if (!ha())
        return false;
    FInicioRegistro = FPos;
    registro = RegistroCsv();
    registro.linha = FLinha;
    // One turn per field. A separator leads to another turn even at the end of the text, so "a,"
    // yields two fields, the second empty and unquoted.
    for (;;) {
        CampoCsv campo;
        campo.linha = FLinha;
        const int coluna = int(registro.campos.size()) + 1;
        if (ha() && FTexto[FPos] == '"') {
            campo.entreAspas = true;
            ++FPos;
            for (;;) {
                if (!ha())
                    throw ErroCsv(campo.linha, coluna,
                                  QStringLiteral("aspas abertas e não fechadas (arquivo truncado?)"));
                const QChar c = FTexto[FPos];
                if (c == '"') {
                    // A doubled quote is one quote of the text, a single one closes the field:
                    // "a""b" in quotes reads as a"b.
                    if (ha(1) && FTexto[FPos + 1] == '"') {
                        campo.texto += '"';
                        FPos += 2;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                if (quebraDeLinha(&t)) {
                    campo.texto += QStringView(FTexto).sliced(FPos, t);
                    FPos += t;
                    ++FLinha;
                    continue;
                }
                campo.texto += c;
                ++FPos;
                // Checked while reading so that a quote left open stops near the limit instead of
                // gathering the rest of the file.
                if (campo.texto.size() > kTamanhoMaximoCampo) // characters never outnumber bytes
                    conferir(campo, coluna);
            }
            if (ha() && FTexto[FPos] != FSeparador && !quebraDeLinha(&t))
                throw ErroCsv(FLinha, coluna, QStringLiteral("texto depois das aspas de fechamento"));
        } else {
            // From the record's start, which stays where it is while more text comes.
            const qsizetype inicio = FPos - FInicioRegistro;
            // A quote that is not the field's first character is ordinary text here.
            while (ha() && FTexto[FPos] != FSeparador && !quebraDeLinha(&t))
                ++FPos;
            // With the record at 100 and the field at 105, inicio is 5; if ha() moved the record
            // to 0, the slice still starts at the right character.
            campo.texto = FTexto.sliced(FInicioRegistro + inicio, FPos - FInicioRegistro - inicio);
        }
        conferir(campo, coluna);
        registro.campos.append(campo);
        if (ha() && FTexto[FPos] == FSeparador) {
            ++FPos;
            continue;
        }
        if (quebraDeLinha(&t)) {
            FPos += t;
            ++FLinha;
        }
        return true;
    }
}

void LeitorCsv::conferir(const CampoCsv &campo, int coluna) const
{
    // A UTF-16 unit takes at most 3 bytes of UTF-8, so fields up to 349525 units skip the exact
    // count.
    if (campo.texto.size() * 3 > kTamanhoMaximoCampo) {
        if (tamanhoUtf8(campo.texto) > kTamanhoMaximoCampo)
            throw ErroCsv(campo.linha, coluna,
                          QStringLiteral("o campo passa de 1 MiB, o tamanho máximo de um campo"));
    }
    if (campo.texto.contains(QChar(0)))
        throw ErroCsv(campo.linha, coluna, QStringLiteral("o campo contém um caractere nulo (byte 0)"));
}

void lerCsv(const std::function<QByteArray()> &proximoBloco, CodificacaoCsv codificacao,
            const std::function<void(const RegistroCsv &)> &aoLer)
{
    DecodificadorCsv decodificador(codificacao);
    QByteArray resto; // bytes after the last line feed read
    bool fim = false;
    // The reader's constructor already calls this function, so the decoder, resto and fim must be
    // declared before it.
    LeitorCsv leitor([&](QString &texto) {
        while (!fim) {
            const QByteArray bloco = proximoBloco();
            fim = bloco.isEmpty();
            resto += bloco;
            // "a\nbc" is cut at 2 and "bc" waits for the next block. At the end the remainder goes
            // out whole; with none left, corte is 0 and the loop ends with false.
            const qsizetype corte = fim ? resto.size() : resto.lastIndexOf('\n') + 1;
            if (corte == 0)
                continue; // a line longer than a block
            texto += decodificador.decodificar(QByteArrayView(resto).first(corte));
            resto.remove(0, corte);
            return true;
        }
        return false;
    });
    RegistroCsv registro;
    while (leitor.proximo(registro))
        aoLer(registro);
}

void lerCsv(QByteArrayView bytes, CodificacaoCsv codificacao,
            const std::function<void(const RegistroCsv &)> &aoLer)
{
    qsizetype lidos = 0;
    lerCsv(
        [&] {
            // Once all bytes are read the length is 0, and that empty block marks the end.
            const QByteArrayView bloco =
                bytes.sliced(lidos, std::min(kBlocoLeituraCsv, bytes.size() - lidos));
            lidos += bloco.size();
            return bloco.toByteArray();
        },
        codificacao, aoLer);
}

QString linhaCsv(const QList<CampoCsv> &campos)
{
    QString linha;
    for (qsizetype i = 0; i < campos.size(); ++i) {
        if (i)
            linha += ',';
        const CampoCsv &c = campos[i];
        const QString &t = c.texto;
        // The empty test comes first because front() and back() need at least one character. A
        // plain word loses its quotes, but empty text keeps them to stay distinct from null.
        const bool aspas = c.entreAspas && (t.isEmpty() || t.contains(',') || t.contains(';') ||
                                            t.contains('"') || t.contains('\n') || t.contains('\r') ||
                                            t.front().isSpace() || t.back().isSpace());
        if (aspas) {
            QString dentro = t;
            linha += '"' + dentro.replace('"', QStringLiteral("\"\"")) + '"';
        } else {
            linha += t;
        }
    }
    return linha + QStringLiteral("\r\n");
}
