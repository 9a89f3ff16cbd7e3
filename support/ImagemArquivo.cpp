/*
 * Reads a picture after checking that the path is a regular file, and turns each kind of failure
 * into one message.
 */
#include "support/ImagemArquivo.h"

#include <QFileInfo>
#include <QImageReader>

QImage LerImagemArquivo(const QString &arquivo, QString *erro)
{
    const QFileInfo info(arquivo);
    QString motivo;
    QImage imagem;
    if (!info.exists())
        motivo = QStringLiteral("o arquivo não existe");
    else if (!info.isFile())
        motivo = QStringLiteral("não é um arquivo comum");
    else {
        QImageReader leitor(arquivo);
        imagem = leitor.read();
        if (imagem.isNull())
            motivo = leitor.errorString();
    }
    // On success erro is left untouched, so callers must test the image, not the text.
    if (erro && imagem.isNull())
        *erro = QStringLiteral("Não foi possível ler a imagem \"%1\": %2").arg(arquivo, motivo);
    return imagem;
}
