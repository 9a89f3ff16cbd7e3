#pragma once

#include <QWidget>

// Diagnostic-connector location and adapters, embedded in the main window.
class TfrmConectores : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmConectores(QWidget *owner = nullptr);
    ~TfrmConectores() override;
};

extern TfrmConectores *frmConectores;
