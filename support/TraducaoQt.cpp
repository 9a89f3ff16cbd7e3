/*
 * Installs at most one Qt translation at a time in the application, chosen by language position,
 * and keeps it alive in a file-wide pointer.
 */
#include "support/TraducaoQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "support/Traducao.h"

namespace
{
std::unique_ptr<QTranslator> gTradutorQt;
}

QString ArquivoTraducaoQt(int idioma)
{
    switch (idioma) {
    case IdiomaPT:
        return QStringLiteral("qtbase_pt_BR");
    case IdiomaES:
        return QStringLiteral("qtbase_es");
    // English, ID and unknown positions install nothing.
    default:
        return QString();
    }
}

bool InstalarTraducaoQt(int idioma)
{
    // The old translation goes first, so switching to English or a failed load leaves none behind.
    if (gTradutorQt) {
        QCoreApplication::removeTranslator(gTradutorQt.get());
        gTradutorQt.reset();
    }
    const QString arquivo = ArquivoTraducaoQt(idioma);
    if (arquivo.isEmpty())
        return false;
    auto tradutor = std::make_unique<QTranslator>();
    if (!tradutor->load(arquivo, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qWarning("Tradução do Qt \"%s\" não encontrada; os diálogos do Qt ficam em inglês",
                 qUtf8Printable(arquivo));
        return false;
    }
    QCoreApplication::installTranslator(tradutor.get());
    // QCoreApplication does not own the translator; moving the pointer keeps its address.
    gTradutorQt = std::move(tradutor);
    return true;
}
