#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "data/Consulta.h"
#include "data/Selecao.h"

class TvBdDiag;

// The statements and list building behind the three selection buttons, kept apart from the
// window so they can be run without a screen. Entries 0 and 1 of every list are the fixed
// "Voltar" and empty entries; the codes of those two are -1.
namespace ListasSelecao
{

// The numbers are bound; the systems statement's lines are joined by line breaks.
QString SqlEmpresaMontadoras();
SqlLigado SqlMontadoras(const QVector<int> &codigosMontadoras); // one parameter per code
SqlLigado SqlModelos(int codigoMontadora);
SqlLigado SqlSistemas(int codigoModelo);
SqlLigado SqlSistemaDiesel(int codigoSistema);

// The automaker codes of the id_montadora values of the company rows, in order. Only whole
// numbers count; anything else in that text column is left out.
QVector<int> CodigosMontadoras(const QStringList &valores);
// The installation's company rule: the codes of the automakers it may offer, as the automaker
// list reads them.
QVector<int> LerMontadorasDaEmpresa(TvBdDiag &banco);

QString FormatarAnos(const QString &anoDe, const QString &anoAte);
QString EntradaSistema(const QString &nome, const QString &anoDe, const QString &anoAte);

struct Lista {
    QStringList entradas;
    QVector<int> codigos;          // automakers and models
    QVector<TSistemaRec> sistemas; // systems
};

Lista LerMontadoras(TvBdDiag &banco, const QString &voltar);
Lista LerModelos(TvBdDiag &banco, int codigoMontadora, const QString &voltar);
Lista LerSistemas(TvBdDiag &banco, int codigoModelo, const QString &voltar);
bool LerSistemaDiesel(TvBdDiag &banco, int codigoSistema);
// The record of the system of the current row, from the columns of ASSOCIACAO_MODELO_GRUPOS.
TSistemaRec LerSistemaRec(const TConsulta &c);

} // namespace ListasSelecao
