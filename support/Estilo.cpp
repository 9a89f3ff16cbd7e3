/*
 * Supplies the fonts, pictures, backgrounds and window placement that the windows share. Icone
 * takes the application's pixel ratio and passes it to IconeEm, which picks the picture file and
 * reads it through a cache in Qt's pixmap cache. Backgrounds go through the widget's palette by
 * way of PintarFundo, which the panels and the missing-picture face both use.
 */
#include "support/Estilo.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QWidget>
#include <qdrawutil.h>

#include "support/ImagemArquivo.h"

namespace Estilo
{

QFont FontePixels(const QString &familia, int pixels, bool negrito)
{
    QFont f(familia);
    if (familia != QLatin1String("Arial"))
        f.setFamilies({familia, QStringLiteral("Arial")});
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}

QFont ArialPixels(int pixels, bool negrito)
{
    return FontePixels(QStringLiteral("Arial"), pixels, negrito);
}

QFont ArialPontos(int pontos, bool negrito)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

namespace
{
// Read once per run and kept in Qt's pixmap cache, as a pixmap loaded from a file is.
QPixmap pixmapGuardado(const QString &arquivo)
{
    // The prefix keeps these keys apart from others in the application-wide cache.
    const QString chave = QStringLiteral("kiro_icone:") + arquivo;
    QPixmap p;
    if (!QPixmapCache::find(chave, &p)) {
        p = QPixmap::fromImage(LerImagemArquivo(arquivo));
        // A failed read is not stored, so a missing picture is looked for again at each request.
        if (!p.isNull())
            QPixmapCache::insert(chave, p);
    }
    return p;
}

qreal razaoIcones()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}
} // namespace

QPixmap Icone(const QString &nome)
{
    return IconeEm(nome, razaoIcones());
}

QString ArquivoIcone(const QString &nome, qreal razaoPixels)
{
    return QStringLiteral(":/icones/") + nome +
           (razaoPixels > 1.0 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

QString ArquivoIcone(const QString &nome)
{
    return ArquivoIcone(nome, razaoIcones());
}

QPixmap IconeEm(const QString &nome, qreal razaoPixels)
{
    // Any ratio above 1 takes the double-size file: at 1.5, a 64-pixel picture marked 2.0 covers
    // 32 logical pixels. Without such a file the plain one serves.
    if (razaoPixels > 1.0) {
        QPixmap dobro = pixmapGuardado(ArquivoIcone(nome, razaoPixels));
        if (!dobro.isNull()) {
            // Set on this copy only; the cached pixmap keeps its own ratio.
            dobro.setDevicePixelRatio(2.0);
            return dobro;
        }
    }
    return pixmapGuardado(ArquivoIcone(nome, 1.0));
}

void PintarFundo(QWidget *w, const QColor &cor)
{
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::Window, cor);
    w->setPalette(paleta);
    // A child widget does not fill its background from the palette unless this is on.
    w->setAutoFillBackground(true);
}

QWidget *Painel(const QString &nome, QWidget *parent, const QColor &cor)
{
    auto *p = new QWidget(parent);
    p->setObjectName(nome);
    PintarFundo(p, cor);
    return p;
}

QLabel *Imagem(const QString &nome, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nome);
    return l;
}

void MarcarImagemFaltando(QLabel *area, const QString &texto)
{
    area->clear();
    // A picture area lets the panel show through; the face has a ground of its own.
    area->setAttribute(Qt::WA_TranslucentBackground, false);
    area->setAttribute(Qt::WA_NoSystemBackground, false);
    PintarFundo(area, QColor(236, 238, 241));
    // Read after PintarFundo, so that setting this palette back keeps the new ground.
    QPalette paleta = area->palette();
    paleta.setColor(QPalette::WindowText, QColor(74, 79, 87));
    area->setPalette(paleta);
    area->setFrameStyle(QFrame::Box | QFrame::Plain);
    area->setLineWidth(1);
    area->setMargin(12);
    // The text may quote a file name, which must not be taken for markup.
    area->setTextFormat(Qt::PlainText);
    area->setWordWrap(true);
    area->setAlignment(Qt::AlignCenter);
    area->setFont(ArialPixels(15, false));
    area->setText(texto);
}

void DesenharMoldura(QWidget *janela)
{
    QPainter p(janela);
    qDrawShadeRect(&p, janela->rect().adjusted(3, 3, -3, -3), janela->palette(), true, 1);
}

QPoint CentroDaTela(const QWidget *referencia)
{
    // Uses the whole screen, panels and task bars included, while CentrarNaTela keeps to the work
    // area.
    QScreen *tela = referencia ? referencia->screen() : nullptr;
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    return tela ? tela->geometry().center() : QPoint(0, 0);
}

void CentrarNaTela(QWidget *janela)
{
    QScreen *tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    // Shrunk first, because the move is worked out from the final size. In a 1920x1040 area at
    // (0,0), an 800x600 window goes to (959,519) - (399,299) = (560,220).
    janela->resize(janela->size().boundedTo(area.size()));
    janela->move(area.center() - janela->rect().center());
}

} // namespace Estilo
