#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "data/Registros.h"
#include "viewers/IPrincipal.h"
#include "viewers/JanelaProtegida.h"

class QTabWidget;
class QTableWidget;
class QTextEdit;
class TBotaoImagem;
class TSwfPlayer;
class TsiLang;

// The kind of a component as the list shows it, in the translator's language.
QString TextoTipoComponente(const TsiLang &tradutor, TTipoComp tipo);

// The components list, embedded in the main window: a grid of the components, and the selected
// one's description and picture with buttons for its video and its detail.
class TfrmComponentes : public TJanelaProtegida<QWidget>
{
    Q_OBJECT
public:
    TfrmComponentes(IPrincipal &principal, QWidget *owner);
    ~TfrmComponentes() override;

    // Shows the window with the list and selects its first component.
    void Show(TListaComponentes componentes);
    // Shows the component of grid row linha (from 1); a row outside the list changes nothing.
    void ExibeComponente(int linha);
    int LinhaSelecionada() const { return vLinhaSelecionada; }

    void smbVideosClick();
    void smbDetalhesClick();
    void AlternarMenusClick();

protected:
    void aoRedimensionar() override;
    bool aoFiltrar(QObject *obj, QEvent *e) override;

private:
    void FormResize();
    void stgListaResize();
    void stgListaSelectCell(int linha);
    const TComponente *selecionado() const;

    IPrincipal &FPrincipal;
    std::unique_ptr<TsiLang> silTradutor;
    TListaComponentes FListaDeComponentes;
    int vLinhaSelecionada = 0;

    QWidget *pnlLista, *pnlFD, *pnlBotoes;
    QTableWidget *stgLista;
    QTabWidget *pgcFD;
    QTextEdit *redDescricao;
    TSwfPlayer *swfImagem;
    TBotaoImagem *smbVideos, *smbDetalhes, *smbZoom100;
};
