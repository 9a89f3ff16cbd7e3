#include "support/Trecho.h"

QString Trecho(const QString &texto, int maximo)
{
    QString r = texto.left(maximo);
    // A surrogate pair cut in half would print as a replacement character.
    if (r.size() == maximo && r.back().isHighSurrogate())
        r.chop(1);
    for (QChar &c : r)
        if (c.category() == QChar::Other_Control)
            c = ' ';
    if (r.size() < texto.size())
        r += QStringLiteral("… (%1 caracteres)").arg(texto.size());
    return r;
}
