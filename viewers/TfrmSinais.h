#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTextEdit>
#include <memory>

#include "data/Registros.h"
#include "player/TSwfPlayer.h"
#include "support/TBotaoImagem.h"
#include "viewers/JanelaProtegida.h"

class TsiLang;

enum class TTipoSinal { Lista, Sinal };

// Modal window with the signal traces of a check or of one terminal, each from its own folder.
class TfrmSinais : public TJanelaProtegida<QDialog>
{
    Q_OBJECT
public:
    explicit TfrmSinais(QWidget *owner);
    ~TfrmSinais() override;

    // Pages through a check's signals; the list must outlive the call.
    int ShowModal(const TListaSinais &listaSinais);
    // Shows one terminal's signal, in a narrower window.
    int ShowModal(const TSinal &sinal);

    // Controls, by their names.
    QWidget *Panel1, *pnlEsquema, *pnlBotoes;
    TSwfPlayer *swfImagem;
    QTextEdit *redDetalhes;
    QLabel *imgFundoBotoes;
    TBotaoImagem *smbClose, *smbAnterior, *smbProximo;

    // Handlers.
    void FormShow();
    void smbAnteriorClick();
    void smbProximoClick();
    void smbCloseClick();

protected:
    void aoMostrar() override;
    void aoRedimensionar() override;

private:
    void ExibeSinal(int i);
    void dispor();

    std::unique_ptr<TsiLang> silTradutor;
    const TListaSinais *vListaSinais = nullptr;
    int vIndiceSinalSelecionado = 0;
    TSinal vSinal;
    TTipoSinal vTipoSinal = TTipoSinal::Lista;
};
