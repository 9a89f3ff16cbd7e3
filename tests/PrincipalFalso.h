#pragma once

#include <QWidget>

#include "data/Contexto.h"
#include "support/TrabalhosFundo.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/IPrincipal.h"

// The main window as a viewer sees it: a window with a central panel, the run's context and a
// screen manager of its own, counting what the viewer asks of it.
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
    TGerenciadorTelas &Telas() override { return telas; }
    void EmbutirTela(QWidget *viewer) override
    {
        viewer->setParent(painel, Qt::Widget);
        viewer->setGeometry(painel->rect());
    }
    void AlternarMenus() override { ++alternancias; }
    QRect AreaInformacao() const override { return QRect(painel->mapToGlobal(QPoint(0, 0)), painel->size()); }

    // The record the viewer asked to see in detail.
    const TItemDetalhe &detalhe() const { return contexto.sessao.Detalhe(); }

    TTrabalhosFundo trabalhos;
    TContexto contexto;
    QWidget janela;
    QWidget *painel;
    // After the window: the viewers it owns go first.
    TGerenciadorTelas telas{*this, contexto, trabalhos};
    int alternancias = 0;
};
