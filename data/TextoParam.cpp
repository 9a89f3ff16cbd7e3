/*
 * Builds a system's test-mode description by running one query per function group and turning its
 * rows into formatted runs. Compor drives it: a fixed opening, then a section for each group code
 * above zero, with the Sql functions supplying the statements and Escritor the formatting. Runs go
 * straight to the caller's callback in reading order, and LerTrechos is the same path with a
 * vector as the destination.
 */
#include "data/TextoParam.h"

#include "data/Selecao.h"
#include "data/TvBdDiag.h"

namespace TextoParam
{

// The language test stands in WHERE, so it also drops the rows the outer join left without a
// translation: an adjustment with no title in language 1 is not listed.
SqlLigado SqlAjustes(int grupo)
{
    return {"SELECT ASS.*, AJ.* FROM ASSOCIACAO_GRUPO_AJUSTES ASS LEFT OUTER JOIN TRADUCAO_AJUSTES AJ ON "
            "AJ.CODIGO_AJUSTES = ASS.CODIGO_AJUSTES WHERE AJ.CODIGO_IDIOMA = 1 AND ASS.CODIGO_GRUPO_AJUSTES "
            "= ? ORDER BY TITULO_AJUSTE",
            {grupo}};
}

// Filters as SqlAjustes does: an actuator without a translation in language 1 gives no row.
SqlLigado SqlAtuadores(int grupo)
{
    return {"SELECT ASS.*, ATU.* FROM ASSOCIACAO_GRUPO_ATUADORES ASS LEFT OUTER JOIN TRADUCAO_ATUADORES ATU "
            "ON "
            "ATU.CODIGO_ATUADOR = ASS.CODIGO_ATUADOR WHERE ATU.CODIGO_IDIOMA = 1 AND "
            "ASS.CODIGO_GRUPO_ATUADORES = ? ORDER BY TITULO_ATUADOR",
            {grupo}};
}

// Here the language tests belong to the joins, so a parameter lacking a title or a unit keeps its
// row with nulls in those columns. A parameter tied to several units comes back once for each of
// them.
SqlLigado SqlVisualGraph(int grupo)
{
    return {"SELECT VG.*, PAR.*, UND.* FROM VISUALGRAPH VG LEFT OUTER JOIN TRADUCAO_PARAMETRO PAR ON "
            "PAR.CODIGO_PARAMETRO = VG.CODIGO_PARAMETRO AND PAR.CODIGO_IDIOMA = 1 LEFT OUTER JOIN "
            "UNIDADE_DOS_PARAMETROS UP ON VG.CODIGO_PARAMETRO = UP.CODIGO_PARAMETRO LEFT OUTER JOIN "
            "TRADUCAO_UNIDADES UND ON UND.CODIGO_UNIDADE = UP.CODIGO_UNIDADE AND UND.CODIGO_IDIOMA = 1 WHERE "
            "VG.CODIGO_GRUPO_VISUALGRAPH = ? ORDER BY TITULO_PARAMETRO",
            {grupo}};
}

// Joins titles and units as SqlVisualGraph does, with the same effect on missing translations and
// on several units, but starts from the groups of the plain continuous mode.
SqlLigado SqlParametros(int grupo)
{
    return {
        "SELECT PG.*, PAR.*, UND.* FROM PARAMETROS_POR_GRUPO PG LEFT OUTER JOIN TRADUCAO_PARAMETRO PAR ON "
        "PAR.CODIGO_PARAMETRO = PG.CODIGO_PARAMETRO AND PAR.CODIGO_IDIOMA = 1 LEFT OUTER JOIN "
        "UNIDADE_DOS_PARAMETROS UP ON PG.CODIGO_PARAMETRO = UP.CODIGO_PARAMETRO LEFT OUTER JOIN "
        "TRADUCAO_UNIDADES UND ON UND.CODIGO_UNIDADE = UP.CODIGO_UNIDADE AND UND.CODIGO_IDIOMA = 1 WHERE "
        "PG.CODIGO_GRUPO_PARAMETROS = ? ORDER BY TITULO_PARAMETRO",
        {grupo}};
}

// With a comma locale, an integer column holding 800 gives "800", a real 0.5 gives "0,50" and a
// null gives "0,00". An integer beyond 32 bits fails the conversion test and also gets two
// decimals.
QString TextoLimite(const TConsulta &q, const QString &campo, const QLocale &local)
{
    const TCampo valor = q.Campo(campo);
    if (q.TipoDeclarado(campo) == TTipoCampo::Inteiro) {
        const QString texto = valor.AsString();
        bool ok = false;
        texto.toInt(&ok);
        if (ok)
            return texto;
    }
    // "#0.00": no thousands separator, whatever the locale groups numbers by.
    QString texto = QString::number(valor.AsFloat(), 'f', 2);
    // The number was formatted with a point and no grouping, so this replaces at most one
    // character.
    texto.replace('.', local.decimalPoint());
    return texto;
}

namespace
{
// Gives each kind of run its fixed colour, size and line behaviour, so that Compor states only the
// text. It keeps a reference to the callback, which must therefore outlive it.
class Escritor
{
public:
    explicit Escritor(const std::function<void(const TTrecho &)> &escrever) : FEscrever(escrever) {}

    void operator()(const QString &texto, uint32_t cor, int tamanho, bool negrito, bool pulaLinha) const
    {
        FEscrever(TTrecho{texto, cor, "arial", tamanho, negrito, pulaLinha});
    }
    void titulo(const QString &texto) const { (*this)(texto, CorNavy, 12, true, true); }
    void frase(const QString &texto) const { (*this)(texto, CorPreta, 12, false, true); }
    void item(const QString &texto) const { (*this)(texto, CorPreta, 12, true, true); }
    void mesmaLinha(const QString &texto) const { (*this)(texto, CorPreta, 12, true, false); }
    // An empty run on a new line; its size sets the height of the gap.
    void quebra(int tamanho) const { (*this)(QString(), CorNavy, tamanho, true, true); }
    // Continues the current line, so it must follow the item it belongs to. A null or blank unit
    // writes nothing, which avoids an empty " ()".
    void unidade(const TConsulta &q) const
    {
        const QString u = q.Texto("TITULO_UNIDADE").trimmed();
        if (!u.isEmpty())
            mesmaLinha(" (" + u + ")");
    }

private:
    const std::function<void(const TTrecho &)> &FEscrever;
};

const char *const FraseParametros = "Os parâmetros disponíveis neste sistema são:";
} // namespace

// The opening and the fault mode are written for every system. A section whose query returns no
// rows still shows its heading and sentence.
void Compor(TvBdDiag &banco, const TSistema &sistema, const std::function<void(const TTrecho &)> &escrever,
            const QLocale &local)
{
    const Escritor e(escrever);
    // The first run does not ask for a new line, so the text does not begin with a blank one.
    e("***SISTEMA DE TESTES***", CorNavy, 12, true, false);
    e.quebra(10);
    e.titulo("- MODO TESTE FALHAS -");
    e.frase("Permite recuperar os códigos de falha armazenados na memória.");
    e.quebra(12);

    if (sistema.codigo_grupo_ajustes() > 0) {
        TConsulta q(banco, SqlAjustes(sistema.codigo_grupo_ajustes()));
        e.titulo("- MODO TESTE AJUSTES -");
        e.frase(
            "Esta opção é utilizada para realizar adaptações e/ou ajustes disponíveis no sistema testado. "
            "Neste modo é possível realizar o(s) seguinte(s) ajuste(s):");
        while (q.Proxima())
            e.item("  . " + q.Texto("TITULO_AJUSTE"));
        e.quebra(10);
    }
    if (sistema.codigo_grupo_atuadores() > 0) {
        TConsulta q(banco, SqlAtuadores(sistema.codigo_grupo_atuadores()));
        e.titulo("- MODO TESTE ATUADORES -");
        e.frase("Os atuadores disponíveis para teste neste sistema são:");
        while (q.Proxima())
            e.item("  . " + q.Texto("TITULO_ATUADOR"));
        e.quebra(10);
    }
    if (sistema.codigo_grupo_visualgraph() > 0) {
        TConsulta q(banco, SqlVisualGraph(sistema.codigo_grupo_visualgraph()));
        e.titulo("- MODO CONTÍNUO VISUALGRAPH -");
        e.frase(FraseParametros);
        while (q.Proxima()) {
            // One row makes up to four runs on a single line: "  . Rotação: ", "0 - ", "8000" and
            // " (rpm)" read as "  . Rotação: 0 - 8000 (rpm)". Only the first starts a new line.
            e.item("  . " + q.Texto("TITULO_PARAMETRO").trimmed() + ": ");
            e.mesmaLinha(TextoLimite(q, "LIMITE_INFERIOR", local) + " - ");
            e.mesmaLinha(TextoLimite(q, "LIMITE_SUPERIOR", local));
            e.unidade(q);
        }
        e.quebra(10);
    }
    if (sistema.codigo_grupo_parametros() > 0) {
        TConsulta q(banco, SqlParametros(sistema.codigo_grupo_parametros()));
        e.titulo("- MODO CONTÍNUO -");
        e.frase(FraseParametros);
        while (q.Proxima()) {
            e.item("  . " + q.Texto("TITULO_PARAMETRO").trimmed());
            e.unidade(q);
        }
        e.quebra(10);
    }
}

// If a statement fails, the exception leaves here and the runs collected so far are lost; a caller
// that wants to keep them uses Compor.
std::vector<TTrecho> LerTrechos(TvBdDiag &banco, const TSistema &sistema, const QLocale &local)
{
    std::vector<TTrecho> trechos;
    Compor(
        banco, sistema, [&](const TTrecho &t) { trechos.push_back(t); }, local);
    return trechos;
}

} // namespace TextoParam
