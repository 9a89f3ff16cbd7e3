/*
 * Turns a system's group numbers into its fault, symptom, check and terminal lists. Each Ler
 * function binds the group to a statement from the matching Sql function, walks the rows and
 * copies columns into records. Faults and checks need a further look-up per row, done by a second
 * statement that is run again with new values while the outer one is still being read. File names
 * stay as stored, with the folder from PastaDoSistema kept beside them.
 */
#include "data/ListasInformacao.h"

#include <optional>

#include "data/PastasConteudo.h"
#include "data/Selecao.h"
#include "data/TvBdDiag.h"

namespace ListasInformacao
{

QStringList LinhasFalhasDosGrupos()
{
    // The last line ends inside the WHERE clause, so a caller may append further "and" conditions
    // or go straight to the order. The join needs both scanner number and group, since the number
    // alone would also pair titles of other groups. Being an inner join, it leaves out a fault
    // that has no title in the language.
    return {
        "select falhas.codigo_grupo_falhas as grupo, falhas.codigo_falha_scanner as scanner, "
        "falhas.codigo_falha_pc as pc, traducao_falhas.codigo_idioma, traducao_falhas.titulo_falha as titulo",
        "from traducao_falhas",
        "   inner join falhas on (traducao_falhas.codigo_falha_scanner = falhas.codigo_falha_scanner) and "
        "(traducao_falhas.codigo_grupo_falhas = falhas.codigo_grupo_falhas)",
        "where falhas.codigo_grupo_falhas in (?, ?) and traducao_falhas.codigo_idioma = ?",
    };
}

SqlLigado SqlFalhas(int grupoFalhas, int grupoGenerico, int idioma)
{
    // Sorted by group number first, so the system's own faults don't necessarily lead: with own
    // group 7 and generic group 3, those of group 3 come first.
    const QStringList linhas = LinhasFalhasDosGrupos() << QStringLiteral(
                                   "order by falhas.codigo_grupo_falhas, falhas.codigo_falha_pc");
    return {linhas.join('\n'), {grupoFalhas, grupoGenerico, idioma}};
}

SqlLigado SqlInfoFalhas(int idGrupoInfo, int codigoFalha)
{
    return {"SELECT * FROM INFO_FALHAS WHERE ID_GRUPO_INFO = ? AND CODIGO_FALHA_SCANNER = ?",
            {idGrupoInfo, codigoFalha}};
}

SqlLigado SqlSintomas(int idGrupoSintomas)
{
    return {"SELECT * FROM SINTOMAS WHERE ID_GRUPO_SINTOMAS = ? ORDER BY TITULO_SINTOMA", {idGrupoSintomas}};
}

SqlLigado SqlVerificacoes(int idGrupoVerificacoes)
{
    return {"SELECT * FROM VERIFICACOES WHERE ID_GRUPO_VERIFICACOES = ? ORDER BY TITULO_VERIFICACAO",
            {idGrupoVerificacoes}};
}

// Both values are bound, so a check's signals are sought by its code within its own group.
SqlLigado SqlVerificacoesSinais(int idGrupoVerificacoes, int codigoVerificacao)
{
    return {"SELECT * FROM VERIFICACOES_SINAIS WHERE ID_GRUPO_VERIFICACOES = ? AND CODIGO_VERIFICACAO = ?",
            {idGrupoVerificacoes, codigoVerificacao}};
}

SqlLigado SqlTerminais(int idGrupoTerminais)
{
    return {"SELECT * FROM TERMINAIS_SINAIS WHERE ID_GRUPO_TERMINAIS = ?", {idGrupoTerminais}};
}

TListaFalhas LerFalhas(TvBdDiag &banco, const TSistemaRec &sistema, int idioma)
{
    const TLeituraUnica leitura(banco);
    TConsulta falhas(banco, SqlFalhas(sistema.codigo_grupo_falhas, sistema.usa_falhas_genericas, idioma));
    TLeitorInfoFalhas info(banco);
    TListaFalhas lista;
    while (falhas.Proxima()) {
        TFalha f;
        f.Cod = falhas.Inteiro("SCANNER");
        f.CodPC = falhas.Texto("PC");
        f.Titulo = falhas.Texto("TITULO");
        // Faults of the generic group are explained from the system's information group too; the
        // row's own group isn't passed on.
        info.Completar(sistema, f);
        lista.push_back(std::move(f));
    }
    return lista;
}

void TLeitorInfoFalhas::Completar(const TSistemaRec &sistema, TFalha &f)
{
    // The folder is worked out again only when the group changes, so a run of faults of one system
    // costs one look-up. FPasta is tested as well because FGrupo starts at 0: a first system with
    // group 0 would otherwise pass as known and the empty optional would be read below.
    if (!FPasta || FGrupo != sistema.id_grupo_info_falhas) {
        FGrupo = sistema.id_grupo_info_falhas;
        FPasta = PastaDoSistema(sistema, "INFO_FALHAS");
    }
    f.GrupoInfo = FGrupo;
    f.Pasta = *FPasta;
    TConsulta &info = FInfo.Executar(SqlInfoFalhas(f.GrupoInfo, f.Cod));
    // Without a row, Texto and Imagem keep what the caller's record held; group and folder are set
    // either way.
    if (info.Proxima()) {
        f.Texto = info.Texto("TEXTO_FALHA");
        f.Imagem = info.Texto("ARQUIVO_FALHA");
    }
}

TListaSintomas LerSintomas(TvBdDiag &banco, const TSistemaRec &sistema)
{
    TConsulta c(banco, SqlSintomas(sistema.id_grupo_sintomas));
    TListaSintomas lista;
    while (c.Proxima())
        lista.push_back({c.Texto("TITULO_SINTOMA"), c.Texto("TEXTO_SINTOMA")});
    return lista;
}

TListaVerificacoes LerVerificacoes(TvBdDiag &banco, const TSistemaRec &sistema)
{
    const int grupo = sistema.id_grupo_verificacoes;
    const QString pasta = PastaDoSistema(sistema, "VERIFICACOES");
    // This folder comes from the system's terminal group, not from grupo, so the signals' folder
    // number can differ from that of the check itself.
    const QString pastaSinais = PastaDoSistema(sistema, "VERIFICACOES_SINAIS");
    const TLeituraUnica leitura(banco);
    TConsulta c(banco, SqlVerificacoes(grupo));
    TConsultaPorLinha sinaisDaVerificacao(banco);
    TListaVerificacoes lista;
    while (c.Proxima()) {
        TVerificacao v;
        const int codigo = c.Inteiro("CODIGO_VERIFICACAO");
        v.Titulo = c.Texto("TITULO_VERIFICACAO");
        v.Texto = c.Texto("TEXTO_VERIFICACAO");
        v.Imagem = c.Texto("ARQUIVO_VERIFICACAO");
        v.Video = c.Texto("ARQUIVO_VIDEO_VERIFICACAO");
        v.Texto_Video = c.Texto("TEXTO_VIDEO_VERIFICACAO");
        v.Pasta = pasta;
        // The signals are read to their end before the next check runs this same statement with
        // its own code.
        TConsulta &sinais = sinaisDaVerificacao.Executar(SqlVerificacoesSinais(grupo, codigo));
        while (sinais.Proxima())
            v.Sinais.push_back({sinais.Texto("TEXTO_SINAL_VERIFICACAO"),
                                sinais.Texto("ARQUIVO_SINAL_VERIFICACAO"), pastaSinais});
        lista.push_back(std::move(v));
    }
    return lista;
}

TListaTerminais LerTerminais(TvBdDiag &banco, const TSistemaRec &sistema)
{
    const QString pasta = PastaDoSistema(sistema, "TERMINAIS_SINAIS");
    TConsulta c(banco, SqlTerminais(sistema.id_grupo_terminais_sinais));
    TListaTerminais lista;
    while (c.Proxima()) {
        TTerminalUCE t;
        t.Pino = c.Texto("CODIGO_TERMINAL");
        t.Descricao = c.Texto("TITULO_TERMINAL");
        // The terminal's signal is a text, a file name and a folder, in the order the check
        // signals use above.
        t.Sinal = {c.Texto("TEXTO_TERMINAL"), c.Texto("ARQUIVO_SINAL_TERMINAL"), pasta};
        lista.push_back(std::move(t));
    }
    return lista;
}

} // namespace ListasInformacao
