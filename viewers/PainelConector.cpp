#include "viewers/PainelConector.h"

#include <QLabel>

namespace PainelConector
{

void fundo(QWidget *painel)
{
    painel->setAutoFillBackground(true);
    QPalette p = painel->palette();
    p.setColor(QPalette::Window, Qt::white);
    painel->setPalette(p);
}

QLabel *titulo(QWidget *painel, int altura)
{
    auto *t = new QLabel(painel);
    t->setObjectName("Panel1");
    t->setGeometry(0, 0, painel->width(), altura);
    t->setAlignment(Qt::AlignCenter);
    t->setFrameStyle(QFrame::Panel | QFrame::Raised);
    t->setLineWidth(3);
    t->setAutoFillBackground(true);
    QPalette p = t->palette();
    p.setColor(QPalette::Window, QColor(228, 232, 238));
    p.setColor(QPalette::WindowText, QColor(20, 34, 60));
    t->setPalette(p);
    QFont f("Segoe UI");
    f.setPixelSize(16);
    t->setFont(f);
    return t;
}

QLabel *imagem(QWidget *painel, const QRect &area)
{
    auto *i = new QLabel(painel);
    i->setObjectName("img");
    i->setGeometry(area);
    i->setAlignment(Qt::AlignCenter);
    i->setAttribute(Qt::WA_TranslucentBackground);
    return i;
}

} // namespace PainelConector
