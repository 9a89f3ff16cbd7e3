#pragma once

#include <QWidget>

// One fault or check with its diagram, laid over the list area.
class TfrmEsquemaDesc : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmEsquemaDesc(QWidget *owner = nullptr);
    ~TfrmEsquemaDesc() override;
};

extern TfrmEsquemaDesc *frmEsquemaDesc;
