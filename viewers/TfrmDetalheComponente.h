#pragma once

#include <QWidget>

// One component's test picture and signal, laid over the screen.
class TfrmDetalheComponente : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmDetalheComponente(QWidget *owner = nullptr);
    ~TfrmDetalheComponente() override;
};

extern TfrmDetalheComponente *frmDetalheComponente;
