/*
 * Turns lines of text into a map from VIN prefix to automaker code, then resolves a VIN through
 * it. LerDaPasta leads to Ler, which checks the file before LerTexto parses it; a bad line becomes
 * a numbered problem and parsing goes on. MontadoraDoVin takes the finished table and reads the
 * database list only when the prefix is in it.
 */
#include "data/TabelaVin.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "data/ListasSelecao.h"

namespace TabelaVin
{

// Accepts capitals only, so LerTexto upper-cases first: "9bw" fails, "9BW" passes.
bool WmiValido(const QString &wmi)
{
    static const QRegularExpression forma(QStringLiteral("^[A-HJ-NPR-Z0-9]{3}$"));
    return forma.match(wmi).hasMatch();
}

TTabela LerTexto(const QByteArray &conteudo)
{
    TTabela t;
    t.existe = true;
    const QStringList linhas = QString::fromUtf8(conteudo).split('\n');
    QHash<QString, int> primeiraLinha; // of each identifier
    for (int n = 0; n < linhas.size(); ++n) {
        const QString linha = linhas[n].trimmed();
        const int numero = n + 1;
        if (linha.isEmpty() || linha.startsWith('#'))
            continue;
        const auto problema = [&](const QString &motivo) { t.problemas.append({numero, motivo}); };
        // A semicolon wins over a comma, so "9BW;5,0" gives the code "5,0", which is then rejected
        // as no integer.
        const QStringList campos = linha.split(linha.contains(';') ? ';' : ',');
        if (campos.size() != 2) {
            problema(QStringLiteral("esperados dois campos, identificador e código da montadora: \"%1\"")
                         .arg(linha.left(60)));
            continue;
        }
        const QString wmi = campos[0].trimmed().toUpper();
        const QString codigo = campos[1].trimmed();
        // Tested before WmiValido, which would reject "WMI" for its I. After any accepted or
        // faulty line it is reported like other bad identifiers.
        if (t.montadoras.isEmpty() && t.problemas.isEmpty() && wmi == QLatin1String("WMI"))
            continue; // the header
        if (!WmiValido(wmi)) {
            problema(QStringLiteral("identificador \"%1\" não tem três letras ou algarismos (sem I, O, Q)")
                         .arg(campos[0].trimmed().left(20)));
            continue;
        }
        bool ok = false;
        const int montadora = codigo.toInt(&ok);
        if (!ok || montadora <= 0) {
            problema(QStringLiteral("código de montadora \"%1\" não é um número inteiro positivo")
                         .arg(codigo.left(20)));
            continue;
        }
        if (primeiraLinha.contains(wmi)) {
            problema(QStringLiteral("identificador %1 repetido (já na linha %2)")
                         .arg(wmi)
                         .arg(primeiraLinha[wmi]));
            continue;
        }
        // Recorded only for accepted lines: the first sound line wins, and one rejected for its
        // code does not claim the identifier.
        primeiraLinha.insert(wmi, numero);
        t.montadoras.insert(wmi, montadora);
    }
    return t;
}

TTabela Ler(const QString &arquivo)
{
    const QFileInfo info(arquivo);
    if (!info.exists())
        return {};
    TTabela t;
    t.existe = true;
    if (!info.isFile()) {
        t.problemas.append({0, QStringLiteral("não é um arquivo comum")});
        return t;
    }
    if (info.size() > TamanhoMaximo) {
        t.problemas.append({0, QStringLiteral("passa de 1 MiB")});
        return t;
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        t.problemas.append({0, QStringLiteral("não pode ser lido: %1").arg(f.errorString())});
        return t;
    }
    // The limit holds here too, should the file have grown since its size was checked.
    return LerTexto(f.read(TamanhoMaximo));
}

TTabela LerDaPasta(const QString &pastaBanco)
{
    return Ler(pastaBanco + QLatin1String(Arquivo));
}

std::optional<TMontadora> MontadoraDoVin(TvBdDiag &banco, const TTabela &tabela, const QString &vin)
{
    // A VIN shorter than three characters finds nothing, as every key has exactly three.
    const auto achada = tabela.montadoras.constFind(vin.left(3).toUpper());
    if (achada == tabela.montadoras.constEnd())
        return std::nullopt;
    const ListasSelecao::Lista lista = ListasSelecao::LerMontadoras(banco, {});
    // The search starts at position 2, so codes in the first two positions are never matched.
    for (int k = 2; k < lista.codigos.size(); ++k)
        if (lista.codigos[k] == *achada)
            return TMontadora{*achada, lista.entradas.value(k)};
    return std::nullopt;
}

} // namespace TabelaVin
