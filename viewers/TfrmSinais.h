#pragma once

#include <QDialog>

// Modal window with the signal traces of a check or of one terminal.
class TfrmSinais : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSinais(QWidget *owner = nullptr);
    ~TfrmSinais() override;
};

extern TfrmSinais *frmSinais;
