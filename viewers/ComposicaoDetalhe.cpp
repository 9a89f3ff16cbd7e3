/*
 * Works out as plain values what the detail window shows, from a record, the current selection and
 * the installation folder. Each media path combines a content folder, a group number of the
 * selected system and the file name in the record, so the selection must be the one the record
 * belongs to.
 */
#include "viewers/ComposicaoDetalhe.h"

#include "data/Selecao.h"
#include "support/ConteudoMidia.h"
#include "support/Traducao.h"

ComposicaoDetalhe ComporFalha(const TFalha &falha, const TSelecao &selecao, const QString &pastaAplicacao)
{
    ComposicaoDetalhe c;
    // A fault without a picture hides the area and leaves movie empty; no path is built for it.
    c.esquemaVisivel = !falha.Imagem.isEmpty();
    if (c.esquemaVisivel)
        c.movie = CaminhoMidia(pastaAplicacao, PastaConteudo::DiagramasFalhas,
                               selecao.Sistema().id_grupo_info_falhas(), falha.Imagem);
    c.texto = falha.Texto;
    return c;
}

ComposicaoDetalhe ComporVerificacao(const TVerificacao &verificacao, const TSelecao &selecao,
                                    const QString &pastaAplicacao)
{
    ComposicaoDetalhe c;
    c.esquemaVisivel = true; // also without a picture: the area then stays empty
    c.movie = CaminhoMidia(pastaAplicacao, PastaConteudo::Verificacoes,
                           selecao.Sistema().id_grupo_verificacoes(), verificacao.Imagem);
    c.texto = verificacao.Texto;
    // Only tells that there is a video; its path comes from CaminhoVideoVerificacao when it is
    // needed.
    c.videos = !verificacao.Video.isEmpty();
    c.sinais = !verificacao.Sinais.empty();
    return c;
}

QVector<QPair<QString, QString>> VariaveisDiagrama(const TSelecao &selecao, const TsiLang &tradutor)
{
    // The first three carry the selected names, the other four their translated captions. The keys
    // must match the variable names inside the diagrams.
    return {
        {"vMontadora", selecao.Montadora().Nome()},
        {"vModelo", selecao.Modelo().Nome()},
        {"vSistema", selecao.Sistema().Nome()},
        {"vlbl_Esquema", TraduzTexto(tradutor, "strEsquemaEletrico")},
        {"vlbl_Montadora", TraduzTexto(tradutor, "strMontadora")},
        {"vlbl_Modelo", TraduzTexto(tradutor, "strModelo")},
        {"vlbl_Sistema", TraduzTexto(tradutor, "strSistema")},
    };
}

QString CaminhoVideoVerificacao(const TVerificacao &verificacao, const TSelecao &selecao,
                                const QString &pastaAplicacao)
{
    // Uses the same folder and group as the check's picture. An empty Video is not tested here;
    // the videos flag tells that case apart.
    return CaminhoMidia(pastaAplicacao, PastaConteudo::Verificacoes,
                        selecao.Sistema().id_grupo_verificacoes(), verificacao.Video);
}
