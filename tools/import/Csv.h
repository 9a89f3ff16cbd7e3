#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>
#include <stdexcept>

enum class CodificacaoCsv { Utf8, Windows1252 };

// Parses "utf-8" / "windows-1252" (and the usual spellings); false when unknown.
bool lerNomeCodificacao(const QString &nome, CodificacaoCsv &codificacao);

// Failure with its place in a CSV file; linha and coluna count from 1, 0 when not known.
class ErroCsv : public std::runtime_error
{
public:
    ErroCsv(int linha, int coluna, const QString &motivo);
    int linha() const { return FLinha; }
    int coluna() const { return FColuna; }
    const QString &motivo() const { return FMotivo; }

private:
    int FLinha, FColuna;
    QString FMotivo;
};

// Decodes a file's bytes piece by piece, so that a large file is never held whole: every piece
// but the last ends with a line feed, so no character is cut between two. UTF-8 must be valid
// (the file's leading byte-order mark is dropped); every byte is valid Windows-1252. A fault
// names its line in the whole file.
class DecodificadorCsv
{
public:
    explicit DecodificadorCsv(CodificacaoCsv codificacao) : FCodificacao(codificacao) {}
    QString decodificar(QByteArrayView pedaco); // ErroCsv when the piece is not valid

private:
    CodificacaoCsv FCodificacao;
    bool FPrimeiro = true;
    int FLinha = 1; // of the next piece's first byte
};

// The bytes of a whole file decoded at once.
QString decodificarCsv(const QByteArray &bytes, CodificacaoCsv codificacao);
QByteArray codificarCsv(const QString &texto, CodificacaoCsv codificacao); // ErroCsv when unrepresentable

struct CampoCsv {
    QString texto;
    bool entreAspas = false; // "" is empty text; an empty field without quotes is null
    int linha = 0;           // where the field begins
};

struct RegistroCsv {
    int linha = 0; // where the record begins
    QList<CampoCsv> campos;
};

// The longest field taken, in bytes of UTF-8: far beyond any text of the reference database,
// short of what would freeze a list.
constexpr qsizetype kTamanhoMaximoCampo = 1024 * 1024;

// RFC 4180 records: fields separated by ',' or ';', quoted with '"', doubled quotes inside,
// line breaks allowed inside quotes. Blank lines are skipped. A field over
// kTamanhoMaximoCampo or holding a NUL character is refused with its place.
class LeitorCsv
{
public:
    LeitorCsv(const QString &texto, QChar separador);
    // Text that comes in pieces: maisTexto appends the next one (whole lines, but for the last)
    // and says false at the end. The separator is taken from the header line. Only the record
    // being read and the piece it ends in are held.
    explicit LeitorCsv(std::function<bool(QString &)> maisTexto);
    bool proximo(RegistroCsv &registro); // ErroCsv on malformed input
    // The separator of a header line: the first ',' or ';' found, ',' when neither.
    static QChar separadorDoCabecalho(const QString &texto);

private:
    QString FTexto;
    QChar FSeparador;
    qsizetype FPos = 0;
    qsizetype FInicioRegistro = 0; // what comes before it is read and may go
    int FLinha = 1;
    std::function<bool(QString &)> FMaisTexto;
    bool ha(qsizetype adiante = 0); // whether the text reaches FPos + adiante, reading on
    bool quebraDeLinha(qsizetype *tamanho);
    void conferir(const CampoCsv &campo, int coluna) const;
};

// How much of a file is read at a time.
constexpr qsizetype kBlocoLeituraCsv = 1024 * 1024;

// Every record of a file, the header line first, handed to aoLer in order: the bytes decoded,
// the separator taken from the header line. The bytes come from proximoBloco, empty at the end,
// and are held a block at a time. ErroCsv on malformed input.
void lerCsv(const std::function<QByteArray()> &proximoBloco, CodificacaoCsv codificacao,
            const std::function<void(const RegistroCsv &)> &aoLer);
// The same from bytes in memory.
void lerCsv(QByteArrayView bytes, CodificacaoCsv codificacao,
            const std::function<void(const RegistroCsv &)> &aoLer);

// One CSV line (with CR LF). Here entreAspas marks a text value: it is quoted where reading it
// back needs that (separators, quotes, line breaks, blanks at either end, empty text). Other
// fields are written as they are, so a null is an empty unquoted field.
QString linhaCsv(const QList<CampoCsv> &campos);
