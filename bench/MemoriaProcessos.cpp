#include "MemoriaProcessos.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>

namespace
{
// The parent pid from /proc/<pid>/stat: the field after the state, past the command name,
// which may itself hold blanks and parentheses.
qint64 pai(const QString &pid)
{
    QFile f("/proc/" + pid + "/stat");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray linha = f.readAll();
    const qsizetype fim = linha.lastIndexOf(')');
    if (fim < 0)
        return -1;
    // Skips the parenthesis and the blank after it. For "12 (a) b) S 7 1" the rest is "S 7 1", so
    // field 0 is the state and field 1 the parent, 7.
    const QList<QByteArray> campos = linha.mid(fim + 2).split(' ');
    return campos.size() > 1 ? campos[1].toLongLong() : -1;
}

// One "Name:   123 kB" line of a /proc file, in KiB; 0 when the process is gone.
qint64 campoKiB(const QString &arquivo, const QByteArray &nome)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // Files in /proc report no size, so read them whole rather than to an end.
    for (const QByteArray &linha : f.readAll().split('\n'))
        if (linha.startsWith(nome))
            return linha.mid(nome.size()).trimmed().split(' ').value(0).toLongLong();
    // Also reached when the file has no such line, which callers cannot tell from a process that
    // is gone.
    return 0;
}
} // namespace

QList<qint64> arvoreDeProcessos(qint64 raiz)
{
    QHash<qint64, QList<qint64>> filhos;
    const QStringList pids = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &p : pids) {
        // Only the directories with a numeric name are processes. One that has ended by now is
        // filed under -1, away from any real parent.
        bool ok = false;
        const qint64 pid = p.toLongLong(&ok);
        if (ok)
            filhos[pai(p)].append(pid);
    }
    QList<qint64> arvore{raiz};
    // The list grows while it is walked, so children of children are found too; an index stays
    // valid when the list reallocates. With 11 and 12 under 10, and 13 under 11, the result is 10,
    // 11, 12, 13.
    for (qsizetype i = 0; i < arvore.size(); ++i)
        arvore += filhos.value(arvore[i]);
    return arvore;
}

MemoriaArvore medirArvore(qint64 raiz)
{
    MemoriaArvore m;
    for (qint64 pid : arvoreDeProcessos(raiz)) {
        const QString base = QStringLiteral("/proc/%1/").arg(pid);
        const qint64 rss = campoKiB(base + "status", "VmRSS:");
        const qint64 pss = campoKiB(base + "smaps_rollup", "Pss:");
        // A process with just one of the two figures still counts, the other adding 0.
        if (rss == 0 && pss == 0)
            continue;
        ++m.processos;
        m.rssKiB += rss;
        m.pssKiB += pss;
        if (pid == raiz) {
            m.rssRaizKiB = rss;
            m.pssRaizKiB = pss;
        }
    }
    return m;
}

QList<MemoriaProcesso> medirProcessos(qint64 raiz)
{
    QList<MemoriaProcesso> lista;
    const QList<qint64> arvore = arvoreDeProcessos(raiz);
    QHash<qint64, qint64> pais;
    for (qint64 pid : arvore)
        pais.insert(pid, pai(QString::number(pid)));
    for (qint64 pid : arvore) {
        const QString base = QStringLiteral("/proc/%1/").arg(pid);
        MemoriaProcesso m{pid, pid == raiz ? QByteArray("program") : QByteArray("other"),
                          campoKiB(base + "status", "VmRSS:"), campoKiB(base + "smaps_rollup", "Pss:")};
        if (m.rssKiB == 0)
            continue;
        m.ussKiB = campoKiB(base + "smaps_rollup", "Private_Clean:") +
                   campoKiB(base + "smaps_rollup", "Private_Dirty:");
        QFile f(base + "cmdline");
        if (pid != raiz && f.open(QIODevice::ReadOnly))
            for (const QByteArray &arg : f.readAll().split('\0')) {
                if (arg.startsWith("--type="))
                    m.tipo = arg.mid(7);
                // "audio.mojom.AudioService" reads as "audio"
                if (arg.startsWith("--utility-sub-type="))
                    m.tipo += '/' + arg.mid(19).split('.').value(0);
            }
        // A renderer is forked from the zygote and keeps its command line; in the sandbox the
        // zygote's own child inside it forks them.
        if (m.tipo == "zygote" && pais.value(pid) != raiz)
            m.tipo = pais.key(pid, 0) != 0 ? "zygote/sandbox" : "renderer";
        lista.append(m);
    }
    return lista;
}

void PicoMemoria::amostrar(qint64 raiz)
{
    const MemoriaArvore m = medirArvore(raiz);
    ++amostras;
    if (m.pssKiB > pico.pssKiB)
        processosNoPico = medirProcessos(raiz);
    pico.processos = std::max(pico.processos, m.processos);
    pico.rssKiB = std::max(pico.rssKiB, m.rssKiB);
    pico.pssKiB = std::max(pico.pssKiB, m.pssKiB);
    pico.rssRaizKiB = std::max(pico.rssRaizKiB, m.rssRaizKiB);
    pico.pssRaizKiB = std::max(pico.pssRaizKiB, m.pssRaizKiB);
}
