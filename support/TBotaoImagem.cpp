#include "support/TBotaoImagem.h"

#include <QPainter>
#include <QPainterPath>

TBotaoImagem::TBotaoImagem(QWidget *parent) : QPushButton(parent), FCor(corFacePadrao())
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

TBotaoImagem::TBotaoImagem(const QString &nome, const QString &legenda, QWidget *parent)
    : TBotaoImagem(parent)
{
    setObjectName(nome);
    setText(legenda);
}

QColor TBotaoImagem::corFacePadrao()
{
    return QColor(36, 62, 104);
}
QColor TBotaoImagem::corFaceDesabilitada()
{
    return QColor(72, 72, 72);
}
QColor TBotaoImagem::corPressionado()
{
    return QColor(255, 128, 0); // the value 33023
}

void TBotaoImagem::setImagem(const QPixmap &imagem)
{
    FImagem = imagem;
    update();
}

void TBotaoImagem::setPosicaoImagem(PosicaoImagem p)
{
    FPosicao = p;
    update();
}

void TBotaoImagem::setAlinhamentoTexto(Qt::Alignment a)
{
    FAlinhamento = a;
    update();
}

void TBotaoImagem::setCor(const QColor &cor)
{
    FCor = cor;
    update();
}

QSize TBotaoImagem::sizeHint() const
{
    return {120, 60};
}

// The caption's font, made smaller only as far as needed for its longest word to fit.
QFont TBotaoImagem::fonteQueCabe(const QString &legenda, int largura) const
{
    QFont f = font();
    if (f.pixelSize() <= 0)
        f.setPixelSize(QFontInfo(f).pixelSize());
    const QStringList palavras = legenda.split(' ', Qt::SkipEmptyParts);
    auto cabe = [&](const QFont &fonte) {
        const QFontMetrics fm(fonte);
        for (const QString &w : palavras)
            if (fm.horizontalAdvance(w) > largura)
                return false;
        return true;
    };
    while (!cabe(f) && f.pixelSize() > 8)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

void TBotaoImagem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A disabled button has one face whatever colour, highlight or press it had.
    QColor face = FCor;
    if (!isEnabled())
        face = corFaceDesabilitada();
    else if (isDown())
        face = face.lighter(130);

    const QRectF caixa = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath contorno;
    contorno.addRoundedRect(caixa, 8, 8);
    QLinearGradient grad(caixa.topLeft(), caixa.bottomLeft());
    grad.setColorAt(0, face.lighter(125));
    grad.setColorAt(1, face);
    p.fillPath(contorno, grad);
    p.setPen(
        QPen(hasFocus() && isEnabled() ? QColor(255, 255, 255, 180) : face.darker(150), hasFocus() ? 2 : 1));
    p.drawPath(contorno);

    const int margem = 4;
    QRect area = rect().adjusted(margem, margem, -margem, -margem);
    QPixmap img = FImagem;
    if (!img.isNull()) {
        // Scale down only when the picture does not fit.
        // A picture beside the caption leaves the caption at least two thirds of the width.
        const int lado = qMin(area.height(), qMax(24, area.width() / 3));
        const QSize cabe = FPosicao == PosicaoImagem::Esquerda ? QSize(lado, lado)
                                                               : QSize(area.width(), area.height() * 2 / 3);
        if (img.width() > cabe.width() || img.height() > cabe.height())
            img = img.scaled(cabe, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QRect areaTexto = area;
    if (!img.isNull()) {
        QRect r(QPoint(0, 0), img.size() / img.devicePixelRatio());
        switch (FPosicao) {
        case PosicaoImagem::Acima:
            r.moveTopLeft({area.left() + (area.width() - r.width()) / 2, area.top()});
            areaTexto.setTop(r.bottom() + 2);
            break;
        case PosicaoImagem::Esquerda:
            r.moveTopLeft({area.left(), area.top() + (area.height() - r.height()) / 2});
            areaTexto.setLeft(r.right() + 4);
            break;
        case PosicaoImagem::Centro:
            r.moveCenter(area.center());
            if (!text().isEmpty()) {
                r.moveTop(area.top());
                areaTexto.setTop(r.bottom() + 2);
            }
            break;
        }
        if (!isEnabled()) {
            p.setOpacity(0.45);
            p.drawPixmap(r, img);
            p.setOpacity(1.0);
        } else {
            p.drawPixmap(r, img);
        }
    }
    if (!text().isEmpty()) {
        QString legenda = text();
        legenda.remove('&');
        p.setFont(fonteQueCabe(legenda, areaTexto.width()));
        p.setPen(isEnabled() ? Qt::white : QColor(170, 170, 170));
        p.drawText(areaTexto, int(FAlinhamento | Qt::AlignVCenter) | Qt::TextWordWrap, legenda);
    }
}
