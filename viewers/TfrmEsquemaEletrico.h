#pragma once

#include <QWidget>

// Pages through the wiring diagrams, embedded in the main window.
class TfrmEsquemaEletrico : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmEsquemaEletrico(QWidget *owner = nullptr);
    ~TfrmEsquemaEletrico() override;
};

extern TfrmEsquemaEletrico *frmEsquemaEletrico;
