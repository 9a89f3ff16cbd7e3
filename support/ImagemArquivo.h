#pragma once

#include <QImage>
#include <QString>

// A picture file, read only when it is a regular file (a pipe or a device would never end);
// a null image with the reason in erro otherwise.
QImage LerImagemArquivo(const QString &arquivo, QString *erro = nullptr);
