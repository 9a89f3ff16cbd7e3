#pragma once

#include <QStringList>
#include <vector>

class QTableWidget;

// What the grids of the lists viewer and of the fault-code results share: their looks, how their
// rows are written, and what an empty search says.

// Whole rows selected one at a time, fixed row height, a grey header and the lists' own painting
// of the selected row and cell.
void PrepararGradeListas(QTableWidget *grade);

// The property that makes such a grid break a long cell text into lines (as many as its rows'
// height holds) rather than cut it.
inline constexpr char QuebrarLinhasGrade[] = "quebrarLinhas";

// Replaces the rows without announcing each cell; the first row is made current.
void EscreverLinhasGrade(QTableWidget *grade, const std::vector<QStringList> &linhas);

// The message of a search with nothing typed.
void AvisarPesquisaEmBranco();
