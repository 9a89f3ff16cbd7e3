/*
 * Looks up each given code by itself in a system's fault list and keeps the best matching row. The
 * code becomes a LIKE pattern for one statement that is run again per code through
 * TConsultaPorLinha, giving the scanner number, code and title. When all codes are done, a second
 * pass lets TLeitorInfoFalhas add explanation and picture to the faults found.
 */
#include "data/FalhasDoSistema.h"

#include <optional>

#include "data/ListasInformacao.h"
#include "data/Selecao.h"
#include "data/TvBdDiag.h"

namespace FalhasDoSistema
{

SqlLigado SqlFalhaDoCodigo(int grupoFalhas, int grupoGenerico, int idioma, const QString &codigo)
{
    QString padrao;
    for (const QChar c : codigo.trimmed()) {
        // Escaped so that these characters match themselves: A_1 becomes A\_1 and does not find
        // AB1. The statement's escape clause must name the same backslash.
        if (c == '\\' || c == '%' || c == '_')
            padrao += '\\';
        padrao += c;
    }
    // The group is bound twice because the CASE in the order compares it again; a generic row wins
    // only if the own group has no match.
    const QStringList linhas = ListasInformacao::LinhasFalhasDosGrupos() << QStringList{
                                   "and trim(falhas.codigo_falha_pc) like ? escape '\\'",
                                   "order by case when falhas.codigo_grupo_falhas = ? then 0 else 1 end, "
                                   "falhas.codigo_falha_scanner",
                                   "limit 1",
                               };
    return {linhas.join('\n'), {grupoFalhas, grupoGenerico, idioma, padrao, grupoFalhas}};
}

QHash<QString, TFalha> Ler(TvBdDiag &banco, const TSistemaRec &sistema, const QStringList &codigos,
                           int idioma)
{
    QHash<QString, TFalha> falhas;
    if (sistema.codigo_grupo_falhas <= 0)
        return falhas; // the fault button is disabled: the system has no fault list
    const TLeituraUnica leitura(banco);
    TConsultaPorLinha porCodigo(banco);
    for (const QString &codigo : codigos) {
        // Keys keep their spelling, so p0100 and P0100 each get an entry, even for the same fault.
        if (codigo.trimmed().isEmpty() || falhas.contains(codigo))
            continue;
        TConsulta &consulta = porCodigo.Executar(
            SqlFalhaDoCodigo(sistema.codigo_grupo_falhas, sistema.usa_falhas_genericas, idioma, codigo));
        if (!consulta.Proxima())
            continue;
        TFalha f;
        f.Cod = consulta.Inteiro("scanner");
        f.CodPC = consulta.Texto("pc");
        f.Titulo = consulta.Texto("titulo");
        falhas.insert(codigo, f);
    }
    ListasInformacao::TLeitorInfoFalhas info(banco);
    for (TFalha &f : falhas)
        info.Completar(sistema, f);
    return falhas;
}

} // namespace FalhasDoSistema
