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

namespace
{
bool palavrasCabem(const QFont &fonte, const QString &legenda, int largura)
{
    const QFontMetrics fm(fonte);
    for (const QString &w : legenda.split(' ', Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(w) > largura)
            return false;
    return true;
}

QFont fonteEmPixels(QFont f)
{
    if (f.pixelSize() <= 0)
        f.setPixelSize(QFontInfo(f).pixelSize());
    return f;
}
} // namespace

// The caption's font, made smaller only as far as needed for its longest word to fit.
QFont TBotaoImagem::fonteQueCabe(const QString &legenda, int largura) const
{
    QFont f = fonteEmPixels(font());
    while (!palavrasCabem(f, legenda, largura) && f.pixelSize() > 8)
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

    const Arranjo a = arranjo();
    if (!a.imagem.isNull()) {
        p.setOpacity(isEnabled() ? 1.0 : 0.45);
        p.drawPixmap(a.lugarImagem, a.imagem);
        p.setOpacity(1.0);
    }
    if (!a.legenda.isEmpty()) {
        p.setFont(a.fonte);
        p.setPen(isEnabled() ? Qt::white : QColor(170, 170, 170));
        // A word too long even at the smallest size breaks rather than being cut off.
        const int quebra =
            palavrasCabem(a.fonte, a.legenda, a.areaTexto.width()) ? Qt::TextWordWrap : Qt::TextWrapAnywhere;
        p.drawText(a.areaTexto, int(FAlinhamento | Qt::AlignVCenter) | quebra, a.legenda);
    }
}

TBotaoImagem::Arranjo TBotaoImagem::arranjo() const
{
    Arranjo a;
    const int margem = 4;
    const QRect area = rect().adjusted(margem, margem, -margem, -margem);
    QPixmap img = FImagem;
    a.legenda = text();
    a.legenda.remove('&');
    // A picture beside the caption leaves the caption at least two thirds of the width.
    const int lado = qMin(area.height(), qMax(24, area.width() / 3));
    a.posicao = FPosicao;
    // A caption that would have to shrink beside its picture goes under it, as on a narrow
    // screen's option bar.
    if (a.posicao == PosicaoImagem::Esquerda && !img.isNull() && !a.legenda.isEmpty() &&
        !palavrasCabem(fonteEmPixels(font()), a.legenda, area.width() - lado - 4))
        a.posicao = PosicaoImagem::Acima;
    if (!img.isNull()) {
        // Scale down only when the picture does not fit; sizes in the widget's own pixels, so a
        // picture drawn for a 2x screen stays sharp there.
        const qreal dpr = img.devicePixelRatio();
        const QSize cabe = a.posicao == PosicaoImagem::Esquerda ? QSize(lado, lado)
                                                                : QSize(area.width(), area.height() * 2 / 3);
        const QSizeF logico = img.deviceIndependentSize();
        if (logico.width() > cabe.width() || logico.height() > cabe.height()) {
            img = img.scaled(cabe * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            img.setDevicePixelRatio(dpr);
        }
    }
    a.areaTexto = area;
    if (!img.isNull()) {
        QRect r(QPoint(0, 0), img.deviceIndependentSize().toSize());
        switch (a.posicao) {
        case PosicaoImagem::Acima:
            r.moveTopLeft({area.left() + (area.width() - r.width()) / 2, area.top()});
            a.areaTexto.setTop(r.bottom() + 2);
            break;
        case PosicaoImagem::Esquerda:
            r.moveTopLeft({area.left(), area.top() + (area.height() - r.height()) / 2});
            a.areaTexto.setLeft(r.right() + 4);
            break;
        case PosicaoImagem::Centro:
            r.moveCenter(area.center());
            if (!a.legenda.isEmpty()) {
                r.moveTop(area.top());
                a.areaTexto.setTop(r.bottom() + 2);
            }
            break;
        }
        a.imagem = img;
        a.lugarImagem = r;
    }
    if (!a.legenda.isEmpty())
        a.fonte = fonteQueCabe(a.legenda, a.areaTexto.width());
    return a;
}
