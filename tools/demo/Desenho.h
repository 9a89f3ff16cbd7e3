#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

// Drawing helpers shared by the generated pictures. They draw no font text, so a picture
// comes out the same on every machine.
namespace desenho
{

// An arrow whose head touches 'para', with a ring around the place it points at.
void seta(QPainter &p, QPointF de, QPointF para, const QColor &cor = QColor(0xD0, 0x10, 0x10));

// Capital letters drawn as strokes (the ones our wordmarks need: A C E I K M N O R T W).
// The word is fitted into 'caixa', centred, keeping its proportions.
void palavra(QPainter &p, const QString &texto, const QRectF &caixa, const QPen &pena);

QImage imagemVazia(int largura, int altura, const QColor &fundo = Qt::transparent);
QByteArray png(const QImage &imagem);
QByteArray bmp(const QImage &imagem);

} // namespace desenho
