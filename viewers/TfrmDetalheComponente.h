#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "data/Registros.h"
#include "viewers/IPrincipal.h"
#include "viewers/JanelaProtegida.h"

class QTabWidget;
class QTextEdit;
class TBotaoImagem;
class TSwfPlayer;
class TsiLang;

// One component's test picture, signal and test text, laid over the screen until the user goes
// back to the list. Reused for every detail opened from the same list.
class TfrmDetalheComponente : public TJanelaProtegida<QWidget>
{
    Q_OBJECT
public:
    TfrmDetalheComponente(IPrincipal &principal, QWidget *owner);
    ~TfrmDetalheComponente() override;

    // Shows the component; a component without signal leaves the signal page as it was.
    void Show(const TComponente &componente);

    void smbVoltarClick();
    void AlternarMenusClick();

protected:
    void aoRedimensionar() override;

private:
    void FormResize();

    IPrincipal &FPrincipal;
    std::unique_ptr<TsiLang> siLang1;
    QWidget *pnlFoto, *pnlDesc, *pnlBotoes;
    QTabWidget *tapImagens;
    TSwfPlayer *swfFoto, *swfSinal;
    QTextEdit *redDescricao;
    TBotaoImagem *smbVoltar, *smbZoom100;
};
