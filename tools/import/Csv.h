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

// Decodes the bytes of a file. UTF-8 must be valid (a leading byte-order mark is dropped);
// every byte is valid Windows-1252.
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
    bool proximo(RegistroCsv &registro); // ErroCsv on malformed input
    // The separator of a header line: the first ',' or ';' found, ',' when neither.
    static QChar separadorDoCabecalho(const QString &texto);

private:
    QString FTexto;
    QChar FSeparador;
    qsizetype FPos = 0;
    int FLinha = 1;
    bool quebraDeLinha(qsizetype pos, qsizetype *tamanho) const;
    void conferir(const CampoCsv &campo, int coluna) const;
};

// Every record of a file's bytes, the header line first, handed to aoLer in order: the bytes
// decoded, the separator taken from the header line. ErroCsv on malformed input.
void lerCsv(QByteArrayView bytes, CodificacaoCsv codificacao,
            const std::function<void(const RegistroCsv &)> &aoLer);

// One CSV line (with CR LF). Here entreAspas marks a text value: it is quoted where reading it
// back needs that (separators, quotes, line breaks, blanks at either end, empty text). Other
// fields are written as they are, so a null is an empty unquoted field.
QString linhaCsv(const QList<CampoCsv> &campos);
