#include "viewers/TfrmSinais.h"

QPointer<TfrmSinais> frmSinais;

TfrmSinais::TfrmSinais(QWidget *owner) : QDialog(owner)
{
    setObjectName("frmSinais");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

int TfrmSinais::ShowModal(const TListaSinais &listaSinais)
{
    Q_UNUSED(listaSinais);
    return exec();
}

int TfrmSinais::ShowModal(const TSinal &sinal)
{
    Q_UNUSED(sinal);
    return exec();
}
