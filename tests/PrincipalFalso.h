/*
 * Lets viewers run without the real main window. Embedded viewers fill painel, while requests for
 * the detail of a TFalha or TVerificacao, searches and findings are only stored for the test to
 * read. Component details do open, through the same TGerenciadorTelas that Telas() hands out.
 */
#pragma once

#include <QWidget>
#include <vector>

#include "data/Contexto.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/IPrincipal.h"

// The main window as a viewer sees it, recording what the viewer asks of it.
class PrincipalFalso : public IPrincipal
{
public:
    PrincipalFalso()
    {
        janela.resize(1024, 768);
        painel = new QWidget(&janela);
        // Spans the full width from y = 100 to 663, leaving 105 pixels below it in the 768-high
        // window.
        painel->setGeometry(0, 100, 1024, 563);
    }
    QWidget *Janela() override { return &janela; }
    const TContexto &Contexto() const override { return contexto; }
    TGerenciadorTelas &Telas() override { return telas; }
    void EmbutirTela(QWidget *viewer) override
    {
        // Reparenting hides a widget in Qt, so the viewer still has to be shown afterwards.
        viewer->setParent(painel, Qt::Widget);
        viewer->setGeometry(painel->rect());
    }
    void AlternarMenus() override { ++alternancias; }
    // In screen coordinates, unlike the panel's own geometry.
    QRect AreaInformacao() const override { return QRect(painel->mapToGlobal(QPoint(0, 0)), painel->size()); }
    void Detalhar(const TFalha &f, int X, int Y, int sx, int sy) override
    {
        falhas.push_back(f);
        // Shared with the TVerificacao overload: it holds the last request only.
        area = QRect(X, Y, sx, sy);
    }
    void Detalhar(const TVerificacao &v, int X, int Y, int sx, int sy) override
    {
        verificacoes.push_back(v);
        area = QRect(X, Y, sx, sy);
    }
    // A component's detail opens as the main window opens it.
    void Detalhar(const TComponente &c, int X, int Y, int sx, int sy) override
    {
        telas.DetalharComponente(c, X, Y, sx, sy);
    }
    void PesquisarCodigo(const QString &texto) override { pesquisas.push_back(texto); }
    void AbrirAchado(const PesquisaCodigoFalha::Achado &achado, const QString &texto) override
    {
        achados.push_back({achado, texto});
    }

    TContexto contexto;
    QWidget janela;
    QWidget *painel;
    // After the window: the viewers it owns go first.
    TGerenciadorTelas telas{*this};
    int alternancias = 0;
    std::vector<TFalha> falhas;
    std::vector<TVerificacao> verificacoes;
    std::vector<QString> pesquisas;
    std::vector<std::pair<PesquisaCodigoFalha::Achado, QString>> achados;
    QRect area;
};
