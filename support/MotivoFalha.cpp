/*
 * Turns a failed file or folder operation into a short Portuguese reason for the end of a message.
 * MotivoSemCriarPasta climbs to the nearest existing folder and hands it to MotivoSemGravar. That
 * one takes the caller's error number or, given 0, lets erroDaPasta probe the folder; codes
 * without a folder phrase of their own fall back to MotivoErroSistema. An empty string means that
 * no reason was found, and ComMotivo keeps it empty.
 */
#include "support/MotivoFalha.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace
{
// The error the folder itself shows for a write, 0 when it shows none.
int erroDaPasta(const QString &pasta)
{
#ifdef Q_OS_UNIX
    const QByteArray caminho = QFile::encodeName(pasta);
    struct statvfs disco {
    };
    if (::statvfs(caminho.constData(), &disco) == 0) {
        // Tested before free space, because a read-only medium can also report no free blocks and
        // would then be called full.
        if (disco.f_flag & ST_RDONLY)
            return EROFS;
        // Root may still fill the blocks kept back from other users.
        const auto livres = ::geteuid() == 0 ? disco.f_bfree : disco.f_bavail;
        if (livres == 0 || disco.f_favail == 0)
            return ENOSPC;
    }
    // Creating an entry needs both write and search permission on the folder. Other failures, such
    // as a missing folder, leave the result at 0.
    if (::access(caminho.constData(), W_OK | X_OK) != 0 && (errno == EACCES || errno == EPERM))
        return EACCES;
#else
    Q_UNUSED(pasta);
#endif
    return 0;
}
} // namespace

QString MotivoErroSistema(int erro)
{
    switch (erro) {
    case ENOENT:
        return QStringLiteral("não existe");
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão");
    case ENOSPC:
        return QStringLiteral("não há espaço livre no disco");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("a cota de disco do usuário acabou");
#endif
    case EROFS:
        return QStringLiteral("o disco é somente leitura");
    case EISDIR:
        return QStringLiteral("é uma pasta");
    case ENOTDIR:
        return QStringLiteral("parte do caminho não é uma pasta");
    case EIO:
        return QStringLiteral("erro de leitura ou gravação no disco");
    case ELOOP:
        return QStringLiteral("links simbólicos demais no caminho");
    case ENAMETOOLONG:
        return QStringLiteral("o nome é longo demais");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("arquivos abertos demais");
    default:
        return qt_error_string(erro);
    }
}

QString MotivoSemGravar(const QString &pasta, int erro)
{
    if (erro == 0)
        erro = erroDaPasta(pasta);
    const QString p = QDir::toNativeSeparators(pasta);
    switch (erro) {
    case 0:
        return {};
    case ENOSPC:
        return QStringLiteral("não há espaço livre no disco da pasta %1").arg(p);
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("a cota de disco do usuário acabou na pasta %1").arg(p);
#endif
    case EROFS:
        return QStringLiteral("a pasta %1 está em um disco somente leitura").arg(p);
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão para gravar na pasta %1").arg(p);
    default:
        // Both values go into one arg call, so a "%2" inside the first is not taken for a
        // placeholder.
        return QStringLiteral("%1 (pasta %2)").arg(MotivoErroSistema(erro), p);
    }
}

QString MotivoSemCriarPasta(const QString &pasta)
{
    QFileInfo acima(pasta);
    // With only /a existing, /a/b/c climbs through /a/b to /a; the isRoot test ends the loop where
    // there is no parent left.
    while (!acima.exists() && !acima.isRoot())
        acima = QFileInfo(acima.absolutePath());
    if (acima.exists() && !acima.isDir())
        return QStringLiteral("%1 não é uma pasta").arg(QDir::toNativeSeparators(acima.absoluteFilePath()));
    return MotivoSemGravar(acima.absoluteFilePath());
}

QString ComMotivo(const QString &motivo)
{
    return motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo;
}
