#pragma once

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

// The command line of kiro-swf.
struct OpcoesPrevia {
    QString arquivo;
    QList<QPair<QString, QString>> variaveis;
    QList<int> teclas;
    QList<int> zooms;
    double segundos = 3.0;
    bool trace = false;
    QString png;
    QSize tamanho{800, 600};
};

// Reads the arguments (without the program name); on a mistake returns false with the reason.
bool lerOpcoesPrevia(const QStringList &args, OpcoesPrevia &opcoes, QString &erro);
QString usoPrevia();
