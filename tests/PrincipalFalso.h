#pragma once

#include <QWidget>
#include <vector>

#include "viewers/IPrincipal.h"

// The main window as a viewer sees it, recording what the viewer asks of it.
class PrincipalFalso : public IPrincipal
{
public:
    PrincipalFalso()
    {
        janela.resize(1024, 768);
        painel = new QWidget(&janela);
        painel->setGeometry(0, 100, 1024, 563);
    }
    QWidget *Janela() override { return &janela; }
    void EmbutirTela(QWidget *viewer) override
    {
        viewer->setParent(painel, Qt::Widget);
        viewer->setGeometry(painel->rect());
    }
    void AlternarMenus() override { ++alternancias; }
    void VoltaPnlInfo1() override {}
    void FecharDetalhes() override {}
    QRect AreaInformacao() const override { return QRect(painel->mapToGlobal(QPoint(0, 0)), painel->size()); }
    void Detalhar(const TFalha &f, int X, int Y, int sx, int sy) override
    {
        falhas.push_back(f);
        area = QRect(X, Y, sx, sy);
    }
    void Detalhar(const TVerificacao &v, int X, int Y, int sx, int sy) override
    {
        verificacoes.push_back(v);
        area = QRect(X, Y, sx, sy);
    }
    void Detalhar(const TComponente &, int, int, int, int) override {}

    QWidget janela;
    QWidget *painel;
    int alternancias = 0;
    std::vector<TFalha> falhas;
    std::vector<TVerificacao> verificacoes;
    QRect area;
};
