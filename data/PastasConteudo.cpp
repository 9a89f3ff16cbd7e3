/*
 * Decides in which folder a table's media files lie. One table of rules links each database table
 * to its file columns, its kind folder and the system group that names the last folder. Loaders go
 * through PastaDoSistema, which finds the rule by table name and reads the group from the system,
 * so a changed rule reaches all of them at once.
 */
#include "data/PastasConteudo.h"

#include "data/Selecao.h"
#include "support/Erros.h"
#include "support/Utilitarios.h"

QString PastaDoGrupo(const QString &pastaTipo, int grupo)
{
    // Kind 00004 and group 123 give swf/00004/00123/. The closing separator lets callers append a
    // file name directly.
    return "swf/" + pastaTipo + '/' + ZerosEsq(QString::number(grupo), 5) + '/';
}

const std::vector<TRegraMidia> &RegrasMidia()
{
    // Built on the first call and kept until the program ends, so the references that RegraMidia
    // returns stay valid.
    static const std::vector<TRegraMidia> regras = {
        {"COMPONENTES",
         {"ARQUIVO_IMAGEM_COMPONENTE", "ARQUIVO_VIDEO_COMPONENTE", "ARQUIVO_SINAL_COMPONENTE",
          "ARQUIVO_VERIF_COMPONENTE"},
         PastaConteudo::Componentes,
         &TSistemaRec::id_grupo_componentes,
         "SELECT ID_GRUPO_COMPONENTES AS GRUPO, * FROM COMPONENTES"},
        {"ESQUEMA_ELETRICO",
         {"ARQUIVO_ESQ_ELETRICO"},
         PastaConteudo::EsquemasEletricos,
         &TSistemaRec::id_grupo_ee,
         "SELECT CODIGO_GRUPO AS GRUPO, * FROM ESQUEMA_ELETRICO"},
        {"INFO_FALHAS",
         {"ARQUIVO_FALHA"},
         PastaConteudo::DiagramasFalhas,
         &TSistemaRec::id_grupo_info_falhas,
         "SELECT ID_GRUPO_INFO AS GRUPO, * FROM INFO_FALHAS"},
        // A check's signals lie in the terminal group of the system, not in the check's own: a
        // signal lies once in each terminal group of the systems that list its check.
        {"VERIFICACOES_SINAIS",
         {"ARQUIVO_SINAL_VERIFICACAO"},
         PastaConteudo::SinaisVerificacoes,
         &TSistemaRec::id_grupo_terminais_sinais,
         "SELECT DISTINCT a.id_grupo_terminais_sinais AS GRUPO, s.ID_GRUPO_VERIFICACOES, "
         "s.CODIGO_VERIFICACAO, a.id_grupo_terminais_sinais, s.ARQUIVO_SINAL_VERIFICACAO "
         "FROM VERIFICACOES_SINAIS s JOIN ASSOCIACAO_MODELO_GRUPOS a "
         "ON a.ID_GRUPO_VERIFICACOES = s.ID_GRUPO_VERIFICACOES"},
        {"VERIFICACOES",
         {"ARQUIVO_VERIFICACAO", "ARQUIVO_VIDEO_VERIFICACAO"},
         PastaConteudo::Verificacoes,
         &TSistemaRec::id_grupo_verificacoes,
         "SELECT ID_GRUPO_VERIFICACOES AS GRUPO, * FROM VERIFICACOES"},
        {"TERMINAIS_SINAIS",
         {"ARQUIVO_SINAL_TERMINAL"},
         PastaConteudo::SinaisTerminais,
         &TSistemaRec::id_grupo_terminais_sinais,
         "SELECT ID_GRUPO_TERMINAIS AS GRUPO, * FROM TERMINAIS_SINAIS"},
    };
    return regras;
}

const TRegraMidia &RegraMidia(const QString &tabela)
{
    for (const TRegraMidia &r : RegrasMidia())
        if (r.tabela.compare(tabela, Qt::CaseInsensitive) == 0)
            return r;
    // The loaders pass fixed table names, so a misspelled one ends here instead of yielding a
    // wrong folder.
    throw ErroKiro(QStringLiteral("A tabela %1 não guarda arquivos de mídia.").arg(tabela));
}

QString PastaDoSistema(const TSistemaRec &sistema, const QString &tabela)
{
    const TRegraMidia &r = RegraMidia(tabela);
    // The rule's member pointer picks the group out of the record. For VERIFICACOES_SINAIS it is
    // the terminal group: terminal group 12 gives swf/00005/00012/, whatever the check group is.
    return PastaDoGrupo(r.pastaTipo, sistema.*r.grupoSistema);
}
