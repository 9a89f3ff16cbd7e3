/*
 * Composes the messages for a failed reading or clear, and the one asked before a clear.
 * ConselhoFalha takes the advice text and the action behind "Sim" from the failure's acao, then
 * the question from that action and the operation. The composing functions hand their parts to
 * juntar, which wraps each one with QuebrarLinhas and joins them into a single string.
 */
#include "viewers/ConselhosLeitura.h"

#include "support/Traducao.h"
#include "viewers/TextosLeitura.h"

namespace ConselhosLeitura
{

namespace
{
const QChar Quebra(0x00A4);

// A text of the tables without its own line breaks: they are the caller's.
QString texto(const TsiLang &t, const char *chave)
{
    QString s = TraduzTexto(t, QString::fromLatin1(chave));
    // A carriage return becomes an ordinary word gap, so the words around it are wrapped anew.
    s.replace('\r', ' ');
    return s;
}

QString juntar(const QStringList &partes)
{
    QStringList linhas;
    // An empty part comes back from QuebrarLinhas as one empty line, which is how the callers get
    // a blank line between paragraphs.
    for (const QString &p : partes)
        linhas << QuebrarLinhas(p, LarguraLinhas);
    return linhas.join(Quebra);
}
} // namespace

QString QuebrarLinhas(const QString &texto, int largura)
{
    QStringList saida;
    for (const QString &paragrafo : texto.split(Quebra)) {
        QString linha;
        for (const QString &palavra : paragrafo.split(' ', Qt::SkipEmptyParts)) {
            // The 1 is the joining space: at width 44, a line of 40 takes a 3-letter word (44) but
            // not a 4-letter one (45). An empty line takes its word whatever the length.
            if (!linha.isEmpty() && linha.size() + 1 + palavra.size() > largura) {
                saida << linha;
                linha.clear();
            }
            linha += (linha.isEmpty() ? QString() : QStringLiteral(" ")) + palavra;
        }
        saida << linha;
    }
    return saida.join(Quebra);
}

TConselho ConselhoFalha(const TFalhaObd &falha, TOperacaoLeitura operacao, const TsiLang &t)
{
    const bool limpando = operacao == TOperacaoLeitura::Limpar;
    const char *conselho = "strConselhoTentar";
    TSeSim seSim = TSeSim::LerDeNovo;
    switch (falha.acao) {
    case TAcaoObd::TentarNovamente:
        break;
    case TAcaoObd::ConferirDispositivo:
        conselho = "strConselhoDispositivo";
        seSim = TSeSim::EscolherAdaptador;
        break;
    case TAcaoObd::EntrarGrupoDialout:
        conselho = "strConselhoDialout";
        seSim = TSeSim::EscolherAdaptador;
        break;
    case TAcaoObd::LigarIgnicao:
        conselho = "strConselhoIgnicao";
        seSim = TSeSim::PercorrerProtocolos;
        break;
    case TAcaoObd::TrocarAdaptador:
        conselho = "strConselhoTrocar";
        seSim = TSeSim::EscolherAdaptador;
        break;
    case TAcaoObd::Reconectar:
        conselho = "strConselhoReconectar";
        break;
    case TAcaoObd::DesligarMotor:
        conselho = "strConselhoMotor";
        break;
    case TAcaoObd::ConferirBateria:
        conselho = "strConselhoBateria";
        break;
    }
    const char *pergunta = "strPerguntaTentar";
    // Tested before limpando, so a failed clear that points to the adapter still asks about the
    // adapter.
    if (seSim == TSeSim::EscolherAdaptador)
        pergunta = "strPerguntaAdaptador";
    else if (seSim == TSeSim::PercorrerProtocolos && !limpando)
        pergunta = "strPerguntaProtocolos";
    else if (limpando)
        pergunta = "strPerguntaLerDeNovo"; // a clear is asked for again by its own button only
    // A failed clear with LigarIgnicao was given the read-again question above, so its "Sim" must
    // read again and not go through the protocols.
    if (limpando && seSim == TSeSim::PercorrerProtocolos)
        seSim = TSeSim::LerDeNovo;
    return {juntar({TextosLeitura::Traduzir(falha.mensagem, t), QString(), texto(t, conselho), QString(),
                    texto(t, pergunta)}),
            seSim};
}

QString TextoLimpezaInterrompida(const TsiLang &t)
{
    return juntar({texto(t, "strLimpezaInterrompida"), QString(), texto(t, "strPerguntaLerDeNovo")});
}

QString TextoConfirmacaoLimpeza(const TsiLang &t)
{
    return juntar({texto(t, "strApagarPergunta"), QString(), texto(t, "strApagarApaga"),
                   texto(t, "strApagarFica"), texto(t, "strApagarProntidao"), QString(),
                   texto(t, "strApagarComo")});
}

} // namespace ConselhosLeitura
