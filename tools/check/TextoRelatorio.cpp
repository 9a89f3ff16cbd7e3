// The report's two forms: text for a person at a terminal, CSV for a spreadsheet.
#include <optional>

#include "tools/check/VerificacaoInstalacao.h"
#include "tools/import/Csv.h"

namespace
{
// A stored name as it may be shown on a terminal: a control or format character (a direction
// override among them), or a line or paragraph separator, is written as its escape, so it can
// neither start a line of its own, reorder one, nor drive the terminal.
QString visivel(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        const auto categoria = c.category();
        if (categoria != QChar::Other_Control && categoria != QChar::Other_Format &&
            categoria != QChar::Separator_Line && categoria != QChar::Separator_Paragraph) {
            r += c;
        } else if (c == '\n') {
            r += QStringLiteral("\\n");
        } else if (c == '\r') {
            r += QStringLiteral("\\r");
        } else if (c == '\t') {
            r += QStringLiteral("\\t");
        } else {
            const bool curto = c.unicode() < 0x100;
            r += (curto ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
                 QString::number(c.unicode(), 16).toUpper().rightJustified(curto ? 2 : 4, QLatin1Char('0'));
        }
    }
    return r;
}

QString linhaDoAchado(const Achado &a)
{
    QString linha = QStringLiteral("  ");
    if (!a.tabela.isEmpty())
        linha += visivel(a.tabela) +
                 (a.chave.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(visivel(a.chave)));
    if (!a.arquivo.isEmpty())
        linha += (a.tabela.isEmpty() ? QString() : QStringLiteral(": ")) + visivel(a.arquivo);
    if (!a.detalhe.isEmpty())
        linha += QStringLiteral(" — ") + visivel(a.detalhe);
    return linha + '\n';
}

// What a spreadsheet would run as a formula, and the mark that keeps it text.
bool pedeAspa(const QString &campo)
{
    static const QString inicios = QStringLiteral("=+-@\t\r'");
    return !campo.isEmpty() && inicios.contains(campo.front());
}
} // namespace

QString contagensRelatorio(const RelatorioInstalacao &r)
{
    QString texto;
    for (int t = 0; t < QuantidadeTiposAchado; ++t) {
        const auto tipo = TipoAchado(t);
        if (const qint64 n = r.contagem(tipo))
            texto += QStringLiteral("  %1 (%2): %3\n")
                         .arg(tituloDoTipo(tipo), nomeDaGravidade(gravidadeDe(tipo)))
                         .arg(n);
    }
    return texto;
}

QString textoRelatorio(const RelatorioInstalacao &r)
{
    QString texto;
    auto guardado = r.achados.begin();
    for (int t = 0; t < QuantidadeTiposAchado; ++t) {
        const auto tipo = TipoAchado(t);
        const qint64 n = r.contagem(tipo);
        if (n == 0)
            continue;
        texto += QStringLiteral("%1 (%2):\n").arg(tituloDoTipo(tipo), nomeDaGravidade(gravidadeDe(tipo)));
        qint64 listados = 0;
        for (; guardado != r.achados.end() && guardado->tipo == tipo; ++guardado, ++listados)
            texto += linhaDoAchado(*guardado);
        if (listados < n)
            texto += QStringLiteral("  … e mais %1\n").arg(n - listados);
    }
    if (texto.isEmpty())
        return QStringLiteral("%1: nenhum problema encontrado.\n").arg(visivel(r.pasta));
    return texto + QStringLiteral("Contagem por tipo:\n") + contagensRelatorio(r);
}

QString csvRelatorio(const RelatorioInstalacao &r)
{
    return csvAchados(r.achados);
}

QString csvAchados(const std::vector<Achado> &achados)
{
    const auto texto = [](const QString &t) { return CampoCsv{pedeAspa(t) ? '\'' + t : t, true, 0}; };
    QString csv = linhaCsv({texto("tipo"), texto("gravidade"), texto("tabela"), texto("chave"),
                            texto("arquivo"), texto("detalhe")});
    for (const Achado &a : achados)
        csv += linhaCsv({texto(codigoDoTipo(a.tipo)), texto(nomeDaGravidade(gravidadeDe(a.tipo))),
                         texto(a.tabela), texto(a.chave), texto(a.arquivo), texto(a.detalhe)});
    return csv;
}

QString campoDeCsvRelatorio(const QString &campo)
{
    return campo.startsWith('\'') ? campo.mid(1) : campo;
}
