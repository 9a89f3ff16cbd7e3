#pragma once

#include <QString>

// Qt's own texts (file dialog, print preview) in the interface language, from the translations
// the system ships with Qt. English is Qt's own language and needs none. Returns whether a
// translation is in place; a missing one leaves Qt's English texts.
bool InstalarTraducaoQt(int idioma);

// The file Qt's translation for a language comes from ("qtbase_pt_BR"); empty for English.
QString ArquivoTraducaoQt(int idioma);
