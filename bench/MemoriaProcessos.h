#pragma once

// Memory of a process and every process below it (the engine's renderer and GPU processes),
// read from /proc. RSS counts shared pages once per process; PSS shares them out, so the PSS
// sum is what the whole tree costs the machine.

#include <QByteArray>
#include <QList>
#include <QtGlobal>

struct MemoriaArvore {
    int processos = 0;
    qint64 rssKiB = 0;
    qint64 pssKiB = 0;
    qint64 rssRaizKiB = 0; // the root process alone
    qint64 pssRaizKiB = 0;
};

// The root and its descendants, found through the parent of every process in /proc.
QList<qint64> arvoreDeProcessos(qint64 raiz);
MemoriaArvore medirArvore(qint64 raiz);

// One process of the tree: its engine role (the --type= of its command line, with the service of a
// utility process; "program" for the root), its RSS, its PSS and its private pages (USS: what
// would go with it, the steadiest of the three when other programs share the libraries).
struct MemoriaProcesso {
    qint64 pid = 0;
    QByteArray tipo;
    qint64 rssKiB = 0;
    qint64 pssKiB = 0;
    qint64 ussKiB = 0;
};
QList<MemoriaProcesso> medirProcessos(qint64 raiz);

// The largest of each figure over a run of samples, and the processes of the sample whose tree PSS
// was the largest.
struct PicoMemoria {
    MemoriaArvore pico;
    QList<MemoriaProcesso> processosNoPico;
    int amostras = 0;
    void amostrar(qint64 raiz);
};
