#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

// The pictures of the main window and the viewers: icons drawn in light lines for buttons
// with a dark blue face, the two bar backgrounds and the maker's wordmark.
namespace icones
{

struct Icone {
    QString nome; // file name without ".png"
    std::function<QImage()> desenhar;
    std::function<QImage()> desenharDobro; // the same at twice the size; empty for the backgrounds
};

QList<Icone> todos();

} // namespace icones
