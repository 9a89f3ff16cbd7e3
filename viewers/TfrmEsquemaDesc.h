#pragma once

#include <QPointer>
#include <QTextEdit>
#include <QWidget>
#include <memory>

#include "data/Registros.h"
#include "data/Sessao.h"
#include "player/TSwfPlayer.h"
#include "support/TBotaoImagem.h"
#include "viewers/IPrincipal.h"
#include "viewers/JanelaProtegida.h"

class TsiLang;
class TPreviaTeclas;

// One fault or check with its diagram, laid over the list area. Every show composes it anew
// from the record it holds; "Voltar p/ Lista" and Esc go back to the list, which hides it.
class TfrmEsquemaDesc : public TJanelaProtegida<QWidget>
{
    Q_OBJECT
public:
    TfrmEsquemaDesc(IPrincipal &principal, QWidget *owner);
    ~TfrmEsquemaDesc() override;

    // The record shown, and the vehicle it belongs to; composed now when already on screen.
    void Mostrar(const TFalha &falha, const TVeiculo &veiculo);
    void Mostrar(const TVerificacao &verificacao, const TVeiculo &veiculo);
    TTipoInfo TipoInfo() const { return FTipoInfo; }
    const TFalha &Falha() const { return vFalha; }

    // Controls, by their names.
    QWidget *Panel2, *pnlEsquema, *pnlControles, *Panel1, *pnlDescricao, *pnlBotoes;
    TSwfPlayer *swfImagem;
    QTextEdit *redDetalhes;
    TBotaoImagem *smbZoomMais, *smbZoomMenos, *smbCentraliza, *smbSinais, *smbVideos, *smbVoltar, *smbZoom100;

    // Handlers.
    void smbZoomMaisClick();
    void smbZoomMenosClick();
    void smbCentralizaClick();
    void smbSinaisClick();
    void smbVideosClick();
    void smbVoltarClick();
    void AlternarMenusClick();
    // Composes the window from the record held; every show runs it.
    void FormShow();

protected:
    void aoMostrar() override;
    void aoRedimensionar() override;

private:
    void FormResize();
    bool FormKeyDown(QKeyEvent *k);

    void exibir();

    IPrincipal &FPrincipal;
    std::unique_ptr<TsiLang> silTradutor;
    TPreviaTeclas *FPrevia;
    TTipoInfo FTipoInfo = TTipoInfo::Falhas;
    TFalha vFalha;
    TVerificacao vVerificacao;
    TVeiculo vVeiculo;
};
