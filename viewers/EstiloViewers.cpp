#include "viewers/EstiloViewers.h"

namespace EstiloViewers
{

QPixmap icone(const QString &nome)
{
    return QPixmap(":/icones/" + nome + ".png");
}

QWidget *painel(const QString &nome, QWidget *parent, const QColor &cor)
{
    auto *p = new QWidget(parent);
    p->setObjectName(nome);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, cor);
    p->setPalette(pal);
    return p;
}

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
