/*
 * Small setters that return the widget they were given, so a call can wrap it inside a larger
 * expression.
 */
#include "viewers/EstiloViewers.h"

namespace EstiloViewers
{

QTextEdit *semBorda(QTextEdit *texto)
{
    texto->setFrameShape(QFrame::NoFrame);
    return texto;
}

TBotaoImagem *acima(TBotaoImagem *botao)
{
    botao->setPosicaoImagem(TBotaoImagem::PosicaoImagem::Acima);
    return botao;
}

} // namespace EstiloViewers
