#pragma once

#include <QDialog>
#include <QPointer>

#include "data/Registros.h"

// Modal window with the signal traces of a check or of one terminal.
class TfrmSinais : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSinais(QWidget *owner = nullptr);

    // Pages through a check's signals; the list must outlive the call.
    int ShowModal(const TListaSinais &listaSinais);
    // Shows one terminal's signal, in a narrower window.
    int ShowModal(const TSinal &sinal);
};

extern QPointer<TfrmSinais> frmSinais;
