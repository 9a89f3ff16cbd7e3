/*
 * Builds the background, title strip and picture area of a panel as labels owned by that panel.
 * The caption and final width must be set before encaixarTitulo is called, since it measures both.
 */
#include "viewers/PainelConector.h"

#include <QLabel>

#include "support/Estilo.h"
#include "support/FaltaConteudo.h"
#include "viewers/PecasVisor.h"

namespace PainelConector
{

namespace
{
constexpr int TamanhoTitulo = 16;
} // namespace

void fundo(QWidget *painel)
{
    Estilo::PintarFundo(painel, Qt::white);
}

QLabel *titulo(QWidget *painel, int altura)
{
    auto *t = new QLabel(painel);
    t->setObjectName("Panel1");
    // Markup characters in a caption are shown as typed.
    t->setTextFormat(Qt::PlainText);
    // The width is read once; a later resize of the panel does not reach the title.
    t->setGeometry(0, 0, painel->width(), altura);
    t->setAlignment(Qt::AlignCenter);
    t->setFrameStyle(QFrame::Panel | QFrame::Raised);
    t->setLineWidth(3);
    t->setAutoFillBackground(true);
    QPalette p = t->palette();
    p.setColor(QPalette::Window, QColor(228, 232, 238));
    p.setColor(QPalette::WindowText, QColor(20, 34, 60));
    t->setPalette(p);
    t->setFont(
        Estilo::FontePixels("Segoe UI", TamanhoTitulo, false)); // not the bold face of the window around it
    return t;
}

void encaixarTitulo(QLabel *titulo)
{
    QFont f = titulo->font();
    // Starting again from the full size lets a short caption grow back after a long one had shrunk
    // the font.
    f.setPixelSize(TamanhoTitulo);
    const int largura = titulo->width() - 2 * titulo->frameWidth() - 8;
    // Shrinking stops at 9 pixels even if the caption is still too wide.
    while (f.pixelSize() > 9 && QFontMetrics(f).horizontalAdvance(titulo->text()) > largura)
        f.setPixelSize(f.pixelSize() - 1);
    titulo->setFont(f);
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

void marcarFalta(QLabel *imagem, const QString &texto, const QString &procurado, const QString &motivo)
{
    Estilo::MarcarImagemFaltando(imagem, texto);
    RegistrarFaltaConteudo(procurado, motivo);
}

} // namespace PainelConector
