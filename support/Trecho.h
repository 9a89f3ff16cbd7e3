#pragma once

#include <QString>

// A text cut to its first maximo characters for an error message, with its full length said
// when it was cut, so a huge or binary value never floods the message. Line breaks and other
// control characters are shown as blanks.
QString Trecho(const QString &texto, int maximo = 40);
