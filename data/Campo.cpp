#include "data/Campo.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "support/Erros.h"
#include "support/Trecho.h"

// The affinity rules of the engine, applied to the declared type.
TTipoCampo TipoDeDeclaracao(const QString &decl)
{
    if (decl.isEmpty())
        return TTipoCampo::Desconhecido;
    const QString t = decl.toUpper();
    if (t.contains(QLatin1String("INT")))
        return TTipoCampo::Inteiro;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
        t.contains(QLatin1String("TEXT")))
        return TTipoCampo::Texto;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("NUM")) ||
        t.contains(QLatin1String("DEC")))
        return TTipoCampo::Flutuante;
    return TTipoCampo::Desconhecido;
}

TTipoCampo TipoDeValor(const Valor &v)
{
    if (std::holds_alternative<qint64>(v))
        return TTipoCampo::Inteiro;
    if (std::holds_alternative<double>(v))
        return TTipoCampo::Flutuante;
    if (std::holds_alternative<QString>(v))
        return TTipoCampo::Texto;
    return TTipoCampo::Desconhecido;
}

namespace
{
[[noreturn]] void naoCabe(const QString &valor, const QString &campo, int bits)
{
    throw ErroBanco(QStringLiteral("O valor %1 do campo %2 não cabe em um inteiro de %3 bits.")
                        .arg(Trecho(valor), campo)
                        .arg(bits));
}

// The whole number a value holds, or an error naming the field.
qint64 inteiroDe(const Valor &valor, const QString &campo)
{
    if (const auto *i = std::get_if<qint64>(&valor))
        return *i;
    if (const auto *d = std::get_if<double>(&valor)) {
        const double r = std::round(*d);
        // 2^63 is the first double beyond the range; NaN fails both tests.
        if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
            naoCabe(QString::number(*d, 'g', 17), campo, 64);
        return qint64(r);
    }
    const QString t = std::get<QString>(valor).trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (ok)
        return v;
    static const QRegularExpression algarismos(QStringLiteral("^[+-]?[0-9]+$"));
    if (algarismos.match(t).hasMatch())
        naoCabe(t, campo, 64);
    throw ErroBanco(
        QStringLiteral("'%1' não é um valor inteiro válido para o campo %2").arg(Trecho(t), campo));
}
} // namespace

QString TCampo::AsString() const
{
    if (IsNull())
        return {};
    if (const auto *i = std::get_if<qint64>(&FValor))
        return QString::number(*i);
    if (const auto *d = std::get_if<double>(&FValor))
        return QString::number(*d, 'g', 15);
    return std::get<QString>(FValor);
}

int TCampo::AsInteger() const
{
    if (IsNull())
        return 0;
    const qint64 v = inteiroDe(FValor, FNome);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        naoCabe(QString::number(v), FNome, 32);
    return int(v);
}

qint64 TCampo::AsLargeInt() const
{
    return IsNull() ? 0 : inteiroDe(FValor, FNome);
}

double TCampo::AsFloat() const
{
    if (IsNull())
        return 0.0;
    if (const auto *i = std::get_if<qint64>(&FValor))
        return double(*i);
    if (const auto *d = std::get_if<double>(&FValor))
        return *d;
    const QString t = std::get<QString>(FValor).trimmed();
    if (t.isEmpty())
        return 0.0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        throw ErroBanco(
            QStringLiteral("'%1' não é um valor numérico válido para o campo %2").arg(Trecho(t), FNome));
    return v;
}
