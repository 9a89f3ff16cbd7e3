#pragma once

#include <QFontMetrics>
#include <QSize>
#include <QStringList>
#include <vector>

class QTableWidget;

// What the grids of the lists viewer and of the fault-code results share: their looks, how their
// rows are written, and what an empty search says.

// Whole rows selected one at a time, fixed row height, a grey header and the lists' own painting
// of the selected row and cell.
void PrepararGradeListas(QTableWidget *grade);

// What a cell of that size shows of a text: the whole of it on one line when it fits, else the
// words that fill the first line and the rest on a second one (cut at its end) when the cell is
// high enough for two, else one line cut at its end.
QString TextoNaCelula(const QString &texto, const QFontMetrics &fm, QSize celula);

// Replaces the rows without announcing each cell; the first row is made current.
void EscreverLinhasGrade(QTableWidget *grade, const std::vector<QStringList> &linhas);

// The message of a search with nothing typed.
void AvisarPesquisaEmBranco();
