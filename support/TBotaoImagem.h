#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>

// Large touch button with a picture, a caption and a face colour. Deriving from QPushButton
// keeps its role, caption and enabled state visible to accessibility tools.
class TBotaoImagem : public QPushButton
{
    Q_OBJECT
public:
    enum class PosicaoImagem { Acima, Esquerda, Centro };

    explicit TBotaoImagem(QWidget *parent = nullptr);
    TBotaoImagem(const QString &nome, const QString &legenda, QWidget *parent);

    void setImagem(const QPixmap &imagem);
    void setPosicaoImagem(PosicaoImagem p);
    // Caption alignment within the area the picture leaves free.
    void setAlinhamentoTexto(Qt::Alignment a);
    void setCor(const QColor &cor);
    QColor Cor() const { return FCor; }

    QSize sizeHint() const override;

    // How the button is drawn at its present size.
    struct Arranjo {
        PosicaoImagem posicao = PosicaoImagem::Acima;
        QPixmap imagem;
        QRect lugarImagem, areaTexto;
        QString legenda;
        QFont fonte;
    };
    Arranjo arranjo() const;

    static QColor corFacePadrao();
    static QColor corPressionado(); // the highlight of the option last pressed
    static QColor corFaceDesabilitada();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QFont fonteQueCabe(const QString &legenda, int largura) const;

    QPixmap FImagem;
    PosicaoImagem FPosicao = PosicaoImagem::Acima;
    Qt::Alignment FAlinhamento = Qt::AlignCenter;
    QColor FCor;
};
