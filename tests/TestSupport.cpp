#include "tests/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/Consulta.h"
#include "data/Sqlite.h"
#include "support/Erros.h"
#include "support/Globais.h"

namespace
{
void executarNoArquivo(const QString &arquivo, const QString &sql)
{
    BancoSqlite(arquivo, BancoSqlite::Modo::Escrita).executar(sql);
}
} // namespace

QString lerArquivoTexto(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

TrocaPastaInstalacao::TrocaPastaInstalacao(const QString &pasta) : FAnterior(PastaInstalacao())
{
    definirPastaInstalacao(pasta);
}

TrocaPastaInstalacao::~TrocaPastaInstalacao()
{
    definirPastaInstalacao(FAnterior == QCoreApplication::applicationDirPath() + '/' ? QString() : FAnterior);
}

QString descreverSql(const SqlLigado &comando)
{
    QStringList valores;
    for (const Valor &v : comando.valores)
        valores << descreverValor(v);
    return comando.texto + " [" + valores.join(", ") + ']';
}

InstalacaoTeste::InstalacaoTeste(const QString &sqlExtra)
{
    if (!FDir.isValid())
        return;
    QDir(FDir.path()).mkpath("db");
    executarNoArquivo(banco(), lerArquivoTexto(KIRO_SCHEMA_FILE) + sqlExtra);
    FValido = true;
}

QString InstalacaoTeste::pasta() const
{
    return FDir.path() + '/';
}
QString InstalacaoTeste::banco() const
{
    return FDir.path() + "/db/kiro.db";
}
void InstalacaoTeste::executar(const QString &sql) const
{
    executarNoArquivo(banco(), sql);
}

QByteArray lerBytes(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString gravarArquivo(const QString &caminho, const QByteArray &dados)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size())
        ADD_FAILURE() << "cannot write " << caminho.toStdString();
    return caminho;
}

QString mensagemDe(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const ErroKiro &e) {
        return e.mensagem();
    }
    return {};
}

bool esperar(const std::function<bool()> &condicao, int ms)
{
    if (condicao())
        return true;
    QEventLoop laco;
    QTimer tique;
    QElapsedTimer tempo;
    tempo.start();
    bool ok = false;
    QObject::connect(&tique, &QTimer::timeout, &laco, [&] {
        if ((ok = condicao()) || tempo.elapsed() > ms)
            laco.quit();
    });
    tique.start(5);
    laco.exec();
    return ok;
}

namespace
{
LinhasFaltaConteudo *gLinhasFaltaConteudo = nullptr;
QtMessageHandler gAnteriorFaltaConteudo = nullptr;
} // namespace

LinhasFaltaConteudo::LinhasFaltaConteudo()
{
    gLinhasFaltaConteudo = this;
    FAnterior = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &c, const QString &m) {
        if (gLinhasFaltaConteudo && c.category && QByteArrayView(c.category) == "kiro.conteudo")
            gLinhasFaltaConteudo->FLinhas << m;
        else if (gAnteriorFaltaConteudo)
            gAnteriorFaltaConteudo(tipo, c, m);
    });
    gAnteriorFaltaConteudo = FAnterior;
}

LinhasFaltaConteudo::~LinhasFaltaConteudo()
{
    qInstallMessageHandler(FAnterior);
    gLinhasFaltaConteudo = nullptr;
    gAnteriorFaltaConteudo = nullptr;
}

namespace
{
// What filho returns, run in a forked child and handed back through a pipe; the child's exit
// code in *codigo (-1 when it did not end by itself).
QString emProcessoFilho(const std::function<QString()> &filho, int *codigo)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return QStringLiteral("pipe failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tubo[0]);
        // Whatever happens, the child never goes back into the test run.
        QByteArray m;
        try {
            m = filho().toUtf8();
        } catch (const std::exception &e) {
            m = QByteArray("exception in the child: ") + e.what();
        } catch (...) {
            m = "exception in the child";
        }
        for (qsizetype feito = 0; feito < m.size();) {
            const ssize_t n = ::write(tubo[1], m.constData() + feito, size_t(m.size() - feito));
            if (n <= 0)
                break;
            feito += n;
        }
        ::_exit(0);
    }
    ::close(tubo[1]);
    QByteArray m;
    char bloco[4096];
    for (ssize_t n; (n = ::read(tubo[0], bloco, sizeof bloco)) > 0;)
        m.append(bloco, n);
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    if (codigo)
        *codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return QString::fromUtf8(m);
}

bool gravarProc(const char *arquivo, const QByteArray &texto)
{
    const int fd = ::open(arquivo, O_WRONLY);
    const bool ok = fd >= 0 && ::write(fd, texto.constData(), size_t(texto.size())) == texto.size();
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// A mount namespace of this process's own: as root directly, otherwise inside a user namespace
// where this user is root.
bool namespaceDeMontagem()
{
    if (::geteuid() == 0)
        return ::unshare(CLONE_NEWNS) == 0;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && gravarProc("/proc/self/setgroups", "deny") &&
           gravarProc("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") &&
           gravarProc("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1");
}

constexpr int SemNamespace = 77;
} // namespace

QString comoUsuarioComum(const std::function<QString()> &acao)
{
    if (::geteuid() != 0)
        return acao();
    return emProcessoFilho(
        [&] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                return QStringLiteral("setuid failed");
            return acao();
        },
        nullptr);
}

std::optional<QString> emDiscoProprio(const std::function<QString(const QString &pasta)> &acao)
{
    QTemporaryDir ponto;
    if (!ponto.isValid())
        return QStringLiteral("no temporary folder");
    const QByteArray caminho = QFile::encodeName(ponto.path());
    int codigo = 0;
    const QString r = emProcessoFilho(
        [&] {
            // The mount stays in the child's namespace, gone with it.
            if (!namespaceDeMontagem() || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", caminho.constData(), "tmpfs", 0, "size=4m") != 0)
                ::_exit(SemNamespace);
            return acao(ponto.path());
        },
        &codigo);
    if (codigo == SemNamespace)
        return std::nullopt;
    return r;
}

void encherDisco(const QString &pasta)
{
    QFile f(pasta + QStringLiteral("/enchimento"));
    if (!f.open(QIODevice::Append | QIODevice::Unbuffered))
        return;
    // Ever smaller pieces, down to the last byte of the last page.
    for (qint64 bloco = 1 << 16; bloco > 0; bloco /= 2) {
        const QByteArray zeros(bloco, '\0');
        while (f.write(zeros) == bloco) {
        }
    }
}
