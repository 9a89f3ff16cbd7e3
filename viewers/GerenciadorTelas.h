#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <tuple>

#include "data/Sessao.h"
#include "viewers/IPrincipal.h"
#include "viewers/TfrmCarac.h"
#include "viewers/TfrmComponentes.h"
#include "viewers/TfrmConectores.h"
#include "viewers/TfrmDetalheComponente.h"
#include "viewers/TfrmEsquemaDesc.h"
#include "viewers/TfrmEsquemaEletrico.h"
#include "viewers/TfrmListas.h"
#include "viewers/TfrmPesquisaCodigo.h"
#include "viewers/TfrmRpt.h"
#include "viewers/TfrmSinais.h"
#include "viewers/TfrmVideos.h"

struct TContexto;
class TTrabalhosFundo;

// Owns every information window of the run and shows what the session says: the option pressed
// (its information read and its viewer embedded), the record in detail, nothing once a selection
// button is pressed. It makes a window on first use, closes and frees it, and frees what is left
// when it goes. A window freed from elsewhere (its owner went) reads as none. What a viewer asks
// for next goes through it to the session.
class TGerenciadorTelas : public QObject
{
    Q_OBJECT
public:
    using TOpcao = EscolhaSelecao::TOpcao;

    TGerenciadorTelas(IPrincipal &principal, TContexto &contexto, TTrabalhosFundo &trabalhos);
    ~TGerenciadorTelas() override;

    const TSessao &Sessao() const;

    // The window of that class, or null when none is open.
    template <class T> T *Tela() const { return std::get<QPointer<T>>(FTelas); }

    // The embedded viewer of that class, made with the main window as owner when there is none,
    // then embedded in the central panel.
    template <class T> T &Embutida()
    {
        QPointer<T> &janela = std::get<QPointer<T>>(FTelas);
        if (!janela)
            janela = new T(FPrincipal, FPrincipal.Janela());
        FPrincipal.EmbutirTela(janela);
        return *janela;
    }

    // Closes the window of that class, if any, and frees it.
    template <class T> void Fechar()
    {
        if (T *janela = std::get<QPointer<T>>(FTelas)) {
            janela->close();
            delete janela; // the variable becomes null with it
        }
    }

    // Frees every viewer the main window shows: the details first, then the embedded ones.
    void FecharTelas();
    // Whether an option is still being read behind its wait window.
    bool Carregando() const { return FCarregando; }

    // A record of the option shown, opened in its detail window over the viewer; back to the
    // option's viewer.
    void Detalhar(TItemDetalhe item);
    void FecharDetalhe();
    // The fault code looked up across every vehicle: nothing typed is told as the fault search
    // tells it, anything else shows what was found in the results viewer.
    void PesquisarCodigo(const QString &texto);
    // A found fault opened: runs once the asking handler has returned, since it frees the results.
    void AbrirAchado(const PesquisaCodigoFalha::Achado &achado, const QString &texto);
    // Back from the results to the start screen, likewise once the asking handler has returned.
    void VoltarAoInicio();

    // The modal windows: made for one showing over dono and freed afterwards, also when an error
    // passes through. They return the dialog's result.
    int ExibirSinais(const TListaSinais &sinais, QWidget *dono);
    int ExibirSinal(const TSinal &sinal, QWidget *dono);
    int ExibirVideo(const QString &video, const QString &texto, QWidget *dono);

    // The print preview of a screen picture, opened once the printer is found; the carrier of the
    // print is kept for the run.
    void Imprimir(const QImage &captura);

signals:
    // The option's viewer is on screen, read and shown.
    void opcaoMostrada(EscolhaSelecao::TOpcao opcao);

private:
    void mostrarOpcao(TOpcao opcao);
    void mostrarFalhas();
    void mostrarSintomas();
    void mostrarVerificacoes();
    void mostrarTerminais();
    void mostrarEsquemas();
    void mostrarCaracteristicas();
    void mostrarComponentes();
    void mostrarConectores();
    void mostrarDetalhe();
    void fecharDetalhes();
    QWidget *visorDoDetalhe() const;
    template <class Lista> void mostrarLista(void (TfrmListas::*preparar)(Lista), Lista lista);
    template <class T, class Exibir> int exibirModal(QWidget *dono, Exibir &&exibir);

    IPrincipal &FPrincipal;
    TContexto &FContexto;
    TTrabalhosFundo &FTrabalhos;
    bool FCarregando = false;
    int FGeracao = 0; // of the option shown: a load overtaken by another is dropped
    std::tuple<QPointer<TfrmCarac>, QPointer<TfrmComponentes>, QPointer<TfrmConectores>,
               QPointer<TfrmDetalheComponente>, QPointer<TfrmEsquemaDesc>, QPointer<TfrmEsquemaEletrico>,
               QPointer<TfrmListas>, QPointer<TfrmPesquisaCodigo>, QPointer<TfrmRpt>, QPointer<TfrmSinais>,
               QPointer<TfrmVideos>>
        FTelas;
};
