#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "data/Selecao.h"

class TQuery;

// The statements and list building behind the three selection buttons, kept apart from the
// window so they can be run without a screen. Entries 0 and 1 of every list are the fixed
// "Voltar" and empty entries; the codes of those two are -1.
namespace ListasSelecao
{

QString SqlEmpresaMontadoras();
QString SqlMontadoras(const QString &listaIn);
QString SqlModelos(int codigoMontadora);
QStringList SqlSistemas(int codigoModelo);
QString SqlSistemaDiesel(int codigoSistema);

// "(3,7,12)" from the id_montadora values of the company rows. Only whole numbers are let
// into the statement; anything else in that text column is left out.
QString ListaIn(const QStringList &valores);

QString FormatarAnos(const QString &anoDe, const QString &anoAte);
QString EntradaSistema(const QString &nome, const QString &anoDe, const QString &anoAte);

struct Lista {
    QStringList entradas;
    QVector<int> codigos;          // automakers and models
    QVector<TSistemaRec> sistemas; // systems
};

// Each runs its statements on the query given and leaves it closed.
Lista LerMontadoras(TQuery &q, const QString &voltar);
Lista LerModelos(TQuery &q, int codigoMontadora, const QString &voltar);
Lista LerSistemas(TQuery &q, int codigoModelo, const QString &voltar);
bool LerSistemaDiesel(TQuery &q, int codigoSistema);

} // namespace ListasSelecao
