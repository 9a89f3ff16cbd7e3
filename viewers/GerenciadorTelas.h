#pragma once

#include <QImage>
#include <QPointer>
#include <tuple>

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

// Owns every information window of the run: makes one on first use, closes and frees it, and
// frees what is left when it goes. A window freed from elsewhere (its owner went) reads as none.
class TGerenciadorTelas
{
public:
    explicit TGerenciadorTelas(IPrincipal &principal) : FPrincipal(principal) {}
    ~TGerenciadorTelas();
    TGerenciadorTelas(const TGerenciadorTelas &) = delete;
    TGerenciadorTelas &operator=(const TGerenciadorTelas &) = delete;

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

    // The detail windows, each laid over the asking window's area X, Y, sx, sy of the central
    // panel, showing a copy of the record.
    void DetalharFalha(const TFalha &falha, int X, int Y, int sx, int sy);
    void DetalharVerificacao(const TVerificacao &verificacao, int X, int Y, int sx, int sy);
    void DetalharComponente(const TComponente &componente, int X, int Y, int sx, int sy);
    // The detail window of faults and checks, made with dono as owner when there is none.
    TfrmEsquemaDesc &EsquemaDesc(QWidget *dono);

    // The modal windows: made for one showing over dono and freed afterwards, also when an error
    // passes through. They return the dialog's result.
    int ExibirSinais(const TListaSinais &sinais, QWidget *dono);
    int ExibirSinal(const TSinal &sinal, QWidget *dono);
    int ExibirVideo(const QString &video, const QString &texto, QWidget *dono);

    // The print preview of a screen picture; the carrier of the print is kept for the run.
    void Imprimir(const QImage &captura);

private:
    template <class T, class Exibir> int exibirModal(QWidget *dono, Exibir &&exibir);
    void mostrarDetalhe(TfrmEsquemaDesc &janela);
    TfrmEsquemaDesc &detalheSobre(int X, int Y, int sx, int sy);

    IPrincipal &FPrincipal;
    std::tuple<QPointer<TfrmCarac>, QPointer<TfrmComponentes>, QPointer<TfrmConectores>,
               QPointer<TfrmDetalheComponente>, QPointer<TfrmEsquemaDesc>, QPointer<TfrmEsquemaEletrico>,
               QPointer<TfrmListas>, QPointer<TfrmPesquisaCodigo>, QPointer<TfrmRpt>, QPointer<TfrmSinais>,
               QPointer<TfrmVideos>>
        FTelas;
};
