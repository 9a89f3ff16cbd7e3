/*
 * Turns a fault or check record into the values its detail window needs, and supplies the diagram
 * variables and the video path, all computed from the arguments with no state kept between calls.
 */
#include "viewers/ComposicaoDetalhe.h"

#include "data/Sessao.h"
#include "support/ConteudoMidia.h"
#include "support/Traducao.h"

ComposicaoDetalhe ComporFalha(const TFalha &falha, const QString &pastaAplicacao)
{
    ComposicaoDetalhe c;
    c.esquemaVisivel = !falha.Imagem.isEmpty();
    // Without a picture movie stays empty; the signal, video and button flags keep their false
    // defaults for every fault.
    if (c.esquemaVisivel)
        c.movie = MidiaNoPlayer(pastaAplicacao, falha.Pasta, falha.Imagem);
    c.texto = falha.Texto;
    return c;
}

ComposicaoDetalhe ComporVerificacao(const TVerificacao &verificacao, const QString &pastaAplicacao)
{
    ComposicaoDetalhe c;
    c.esquemaVisivel = true; // also without a picture: the area then stays empty
    c.movie = MidiaNoPlayer(pastaAplicacao, verificacao.Pasta, verificacao.Imagem);
    c.texto = verificacao.Texto;
    c.videos = !verificacao.Video.isEmpty();
    c.sinais = !verificacao.Sinais.empty();
    // Set whatever the two flags above say, so a check with neither video nor signals still has it
    // true.
    c.botoesMidia = true;
    return c;
}

QVector<QPair<QString, QString>> VariaveisDiagrama(const TVeiculo &veiculo, const TsiLang &tradutor)
{
    return {
        {"vMontadora", veiculo.montadora},
        {"vModelo", veiculo.modelo},
        {"vSistema", veiculo.sistema},
        {"vlbl_Esquema", TraduzTexto(tradutor, "strEsquemaEletrico")},
        {"vlbl_Montadora", TraduzTexto(tradutor, "strMontadora")},
        {"vlbl_Modelo", TraduzTexto(tradutor, "strModelo")},
        {"vlbl_Sistema", TraduzTexto(tradutor, "strSistema")},
    };
}

QString CaminhoVideoVerificacao(const TVerificacao &verificacao, const QString &pastaAplicacao)
{
    return CaminhoMidia(pastaAplicacao, verificacao.Pasta, verificacao.Video);
}
