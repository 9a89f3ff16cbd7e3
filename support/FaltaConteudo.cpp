/*
 * Logs content faults without repeating a file, and words the messages shown in place of a picture
 * or movie.
 */
#include "support/FaltaConteudo.h"

#include <QMutex>
#include <QSet>

Q_LOGGING_CATEGORY(lcConteudo, "kiro.conteudo", QtWarningMsg)

bool RegistrarFaltaConteudo(const QString &arquivo, const QString &motivo)
{
    // The player reports its failures from the main thread, but nothing here may assume it.
    static QMutex guarda;
    static QSet<QString> vistas;
    {
        const QMutexLocker trava(&guarda);
        // The file alone is the key: a second fault of the same file is not logged, even with
        // another motivo.
        if (vistas.contains(arquivo))
            return false;
        vistas.insert(arquivo);
    }
    // Written after the lock is released, so a slow message handler holds up no other thread's
    // check.
    qCWarning(lcConteudo).noquote() << arquivo + ": " + motivo;
    return true;
}

QString TextoImagemNaoEncontrada(const QString &nome)
{
    // A "%1" inside nome stays as it is, since arg does not rescan what it inserts.
    return QStringLiteral("Imagem não encontrada: %1").arg(nome);
}

QString TextoImagemDanificada(const QString &nome)
{
    return QStringLiteral("Imagem danificada: %1").arg(nome);
}

QString TextoFilmeNaoEncontrado(const QString &nome)
{
    return QStringLiteral("Arquivo não encontrado: %1").arg(nome);
}

QString TextoFilmeDanificado(const QString &nome)
{
    return QStringLiteral("Filme danificado: %1").arg(nome);
}

QString TextoFilmeSemResposta(const QString &nome)
{
    return QStringLiteral("O filme não abriu a tempo: %1").arg(nome);
}
