/*
 * Turns lines of text into a TCenarioSim, the description the simulated adapter answers from.
 * lerCenario copies the starting scenario and lets each line in turn change one part of the copy.
 * Lines about a module act on the last module added, so their order matters. The helpers check
 * codes and numbers, and the first bad line ends the reading with an exception that leaves the
 * caller's scenario as it was. The default scenario goes through the same reader.
 */
#include "tools/obd-sim/CenarioSim.h"

#include <QRegularExpression>
#include <stdexcept>

namespace
{
// Never returns, so callers can go straight on to use the value they have just checked.
[[noreturn]] void erro(int numero, const QString &linha, const QString &porque)
{
    // The two-argument arg() fills %2 and %3 in one pass, so a "%3" written in the user's own line
    // is not taken for a place to fill.
    throw std::invalid_argument(
        QStringLiteral("linha %1 do cenário (\"%2\"): %3").arg(numero).arg(linha, porque).toStdString());
}

// toInt also fails on an empty text and on a number too large for an int, so both end in erro.
// Negative values are refused as well, which keeps -1 free to mean "always" in
// TRespostaSim::vezes.
int inteiro(const QString &texto, int numero, const QString &linha)
{
    bool ok = false;
    const int v = texto.toInt(&ok);
    if (!ok || v < 0)
        erro(numero, linha, QStringLiteral("\"%1\" não é um número").arg(texto));
    return v;
}

// Upper-cases before matching, so "p0342" is accepted and kept as "P0342". The pattern guarantees
// the shape bytesDoCodigo relies on. No words at all give an empty list, so "armazenados" alone
// empties that list.
QStringList codigos(const QStringList &partes, int numero, const QString &linha)
{
    static const QRegularExpression formato(QStringLiteral("^[PCBU][0-3][0-9A-F]{3}$"));
    QStringList r;
    for (const QString &p : partes) {
        const QString c = p.toUpper();
        if (!formato.match(c).hasMatch())
            erro(numero, linha, QStringLiteral("\"%1\" não é um código de falha").arg(p));
        r.append(c);
    }
    return r;
}
} // namespace

TCenarioSim lerCenario(const QStringList &linhas, const TCenarioSim &inicial)
{
    TCenarioSim c = inicial;
    int numero = 0;
    for (const QString &bruta : linhas) {
        // Counted before blank and comment lines are skipped, so an error names the line's true
        // place in the list.
        ++numero;
        const QString linha = bruta.section('#', 0, 0).trimmed();
        if (linha.isEmpty())
            continue;
        const QStringList p = linha.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString chave = p[0].toLower();
        const QStringList resto = p.mid(1);
        // Must run before resto is indexed. It checks only the least number of words; a key that
        // reads fewer ignores the rest.
        const auto exigir = [&](int n) {
            if (resto.size() < n)
                erro(numero, linha, QStringLiteral("faltam valores"));
        };
        // The reference points into c.modulos and holds only until another module is appended.
        // When inicial already has modules, these lines change its last one without a "modulo"
        // line first.
        const auto modulo = [&]() -> TModuloSim & {
            if (c.modulos.isEmpty())
                erro(numero, linha, QStringLiteral("escreva \"modulo NOME\" antes"));
            return c.modulos.last();
        };
        if (chave == QLatin1String("protocolo")) {
            exigir(1);
            // A single digit is required because the simulator both compares this text and
            // converts it with toInt().
            static const QRegularExpression numeros(QStringLiteral("^[1-9]$"));
            if (!numeros.match(resto[0]).hasMatch())
                erro(numero, linha, QStringLiteral("o protocolo é um número de 1 a 9"));
            c.protocolo = resto[0];
        } else if (chave == QLatin1String("versao")) {
            exigir(1);
            c.versao = resto.join(' ').toLatin1();
        } else if (chave == QLatin1String("tensao")) {
            exigir(1);
            c.tensao = resto[0].toLatin1();
        } else if (chave == QLatin1String("latencia")) {
            exigir(1);
            c.latencia = inteiro(resto[0], numero, linha);
        } else if (chave == QLatin1String("pedacos")) {
            exigir(2);
            c.pedaco = inteiro(resto[0], numero, linha);
            c.intervaloPedaco = inteiro(resto[1], numero, linha);
        } else if (chave == QLatin1String("atraso")) {
            exigir(1);
            c.atraso = inteiro(resto[0], numero, linha);
        } else if (chave == QLatin1String("inundacao")) {
            exigir(1);
            c.vazaoInundacao = inteiro(resto[0], numero, linha);
        } else if (chave == QLatin1String("ignicao")) {
            exigir(1);
            // Any other word gives false, so a later line can undo an earlier one; the next three
            // keys work alike.
            c.ignicaoDesligada = resto[0].toLower() == QLatin1String("desligada");
        } else if (chave == QLatin1String("busca")) {
            exigir(1);
            c.buscaFalha = resto[0].toLower() == QLatin1String("falha");
        } else if (chave == QLatin1String("limpeza")) {
            exigir(1);
            c.limpezaRecusada = resto[0].toLower() == QLatin1String("recusada");
        } else if (chave == QLatin1String("cabecalhos")) {
            exigir(1);
            c.cabecalhosIgnorados = resto[0].toLower() == QLatin1String("ignorados");
        } else if (chave == QLatin1String("ausentes")) {
            // Adds to the list, whereas a module's code lists are replaced by each new line. A
            // command is written without spaces, as "ATRV", to match the compacted request.
            for (const QString &a : resto)
                c.ausentes.append(a.toUpper());
        } else if (chave == QLatin1String("modulo")) {
            exigir(1);
            TModuloSim m;
            m.nome = resto[0];
            c.modulos.append(m);
        } else if (chave == QLatin1String("armazenados")) {
            modulo().armazenados = codigos(resto, numero, linha);
        } else if (chave == QLatin1String("pendentes")) {
            modulo().pendentes = codigos(resto, numero, linha);
        } else if (chave == QLatin1String("permanentes")) {
            modulo().permanentes = codigos(resto, numero, linha);
        } else if (chave == QLatin1String("luz")) {
            exigir(1);
            modulo().luz = resto[0].toLower() == QLatin1String("acesa");
        } else if (chave == QLatin1String("contagem")) {
            exigir(1);
            modulo().contagem = inteiro(resto[0], numero, linha);
        } else if (chave == QLatin1String("diesel")) {
            modulo().diesel = true;
        } else if (chave == QLatin1String("sem-permanentes")) {
            modulo().semPermanentes = true;
        } else if (chave == QLatin1String("sem-quadro")) {
            modulo().semQuadro = true;
        } else if (chave == QLatin1String("quadro")) {
            exigir(1);
            TModuloSim &m = modulo();
            m.quadroCodigo = codigos({resto[0]}, numero, linha).first();
            for (const QString &par : resto.mid(1)) {
                const QString nome = par.section('=', 0, 0).toLower();
                // Everything after the first "=" must be a number: "rpm=850" gives 850, while
                // "rpm" alone leaves an empty text and fails.
                const int v = inteiro(par.section('=', 1), numero, linha);
                if (nome == QLatin1String("rpm"))
                    m.rpm = v;
                else if (nome == QLatin1String("velocidade"))
                    m.velocidade = v;
                else if (nome == QLatin1String("temperatura"))
                    m.temperatura = v;
                else if (nome == QLatin1String("carga"))
                    m.carga = v;
                else if (nome == QLatin1String("combustivel"))
                    m.combustivel = v;
                else
                    erro(numero, linha, QStringLiteral("valor do quadro desconhecido \"%1\"").arg(nome));
            }
        } else if (chave == QLatin1String("vin")) {
            // Joined without spaces, so a VIN may be written in groups.
            modulo().vin = resto.join(QString()).toLatin1();
        } else if (chave == QLatin1String("resposta")) {
            exigir(3);
            TRespostaSim r;
            r.pedido = resto[0].toUpper().toLatin1();
            // A count of 0 is accepted and leaves an entry that is never used.
            r.vezes = resto[1].toLower() == QLatin1String("sempre") ? -1 : inteiro(resto[1], numero, linha);
            r.texto = resto.mid(2).join(' ').toLatin1();
            // The simulator later reads these milliseconds without a check of its own, so a bad
            // number has to be caught here.
            if (resto[2] == QLatin1String("ATRASO")) {
                exigir(4);
                inteiro(resto[3], numero, linha);
            }
            c.respostas.append(r);
        } else {
            erro(numero, linha, QStringLiteral("\"%1\" não é uma linha de cenário").arg(p[0]));
        }
    }
    return c;
}

QStringList linhasCenarioPadrao()
{
    return {QStringLiteral("protocolo 6"),
            QStringLiteral("modulo motor"),
            QStringLiteral("armazenados P0342"),
            QStringLiteral("permanentes P0342"),
            QStringLiteral("quadro P0342 rpm=850 velocidade=0 temperatura=90 carga=25 combustivel=2"),
            QStringLiteral("vin 9BWZZZ377VT004251"),
            QStringLiteral("modulo transmissao"),
            QStringLiteral("armazenados P0700")};
}

TCenarioSim cenarioPadrao()
{
    return lerCenario(linhasCenarioPadrao());
}
