#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class TTrabalhosFundo;

// A picture file, read only when it is a regular file (a pipe or a device would never end);
// a null image with the reason in erro otherwise.
QImage LerImagemArquivo(const QString &arquivo, QString *erro = nullptr);

// Starts reading these picture files, in this order, on a thread of trabalhos (the pictures of a
// window, read while the window is built). LerImagemArquivo hands each one over once instead of
// reading it again, or reads it itself when the thread has not come to it yet; a file asked for
// later is read afresh.
void LerImagensAdiante(TTrabalhosFundo &trabalhos, const QStringList &arquivos);
