#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <tuple>

#include "data/Sessao.h"
#include "data/TabelaVin.h"
#include "viewers/IPrincipal.h"
#include "viewers/LeituraVeiculo.h"
#include "viewers/TfrmCarac.h"
#include "viewers/TfrmComponentes.h"
#include "viewers/TfrmConectores.h"
#include "viewers/TfrmDetalheComponente.h"
#include "viewers/TfrmEscolhaAdaptador.h"
#include "viewers/TfrmEsquemaDesc.h"
#include "viewers/TfrmEsquemaEletrico.h"
#include "viewers/TfrmLeituraVeiculo.h"
#include "viewers/TfrmListas.h"
#include "viewers/TfrmPesquisaCodigo.h"
#include "viewers/TfrmProgressoLeitura.h"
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
    // print is kept for the run. nomePdf: the name its "Salvar PDF" offers.
    void Imprimir(const QImage &captura, const QString &nomePdf = QStringLiteral("esquema_eletrico.pdf"));

    // ---- The vehicle's reading (LeituraTelas.cpp)

    TLeituraVeiculo &Leitura() { return FLeitura; }
    // A new reading, with its progress; the adapter is chosen first when there is none.
    void LerVeiculo();
    // The last reading shown again, joined to what is chosen now.
    void MostrarUltimaLeitura();
    // The adapter choice; lerDepois: read once one is chosen.
    void EscolherAdaptador(bool lerDepois);
    // What clearing erases asked first, then the clear once and the new reading shown.
    void LimparCodigos();
    // A tap on a code of the reading: the chosen system's fault in detail, or the look-up across
    // the vehicles already searched for it.
    void AbrirCodigoLido(const QString &codigo);
    void ImprimirLeitura();
    void GravarRegistroLeitura();
    // The automaker the last reading's VIN names, when the automaker list offers it.
    const std::optional<TabelaVin::TMontadora> &MontadoraDoVin() const { return FMontadoraVin; }
    // That automaker chosen (the mechanic confirmed it), and the model list opened.
    void EscolherMontadoraDoVin();

signals:
    // The option's viewer is on screen, read and shown.
    void opcaoMostrada(EscolhaSelecao::TOpcao opcao);
    // A new reading is kept, or the automaker its VIN names changed.
    void leituraMudou();
    // The reading's screen is shown, joined to what is chosen.
    void leituraMostrada();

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
    template <class T> T &dialogo();
    void ligarLeitura();
    void mostrarLeitura();
    void comecarOperacao(TOperacaoLeitura operacao);
    void aoConcluirLeitura(TOperacaoLeitura operacao);
    void avisarLimpezaInterrompida();
    void aoFalharLeitura(const TFalhaObd &falha, TOperacaoLeitura operacao);
    void responderFalha(const TFalhaObd &falha, TOperacaoLeitura operacao);
    void fecharProgresso();
    TextosLeitura::TConteudo conteudoDosCodigos(const QStringList &codigos);

    IPrincipal &FPrincipal;
    TContexto &FContexto;
    TTrabalhosFundo &FTrabalhos;
    bool FCarregando = false;
    int FGeracao = 0; // of the option shown: a load overtaken by another is dropped
    TLeituraVeiculo FLeitura;
    bool FLerAposEscolher = false;
    bool FPercorrerProtocolos = false; // the next reading tries each protocol
    TOperacaoLeitura FOperacaoPedida = TOperacaoLeitura::Ler;
    std::optional<TabelaVin::TMontadora> FMontadoraVin;
    TextosLeitura::TConteudo FConteudoLeitura; // of the reading on screen
    std::tuple<QPointer<TfrmCarac>, QPointer<TfrmComponentes>, QPointer<TfrmConectores>,
               QPointer<TfrmDetalheComponente>, QPointer<TfrmEscolhaAdaptador>, QPointer<TfrmEsquemaDesc>,
               QPointer<TfrmEsquemaEletrico>, QPointer<TfrmLeituraVeiculo>, QPointer<TfrmListas>,
               QPointer<TfrmPesquisaCodigo>, QPointer<TfrmProgressoLeitura>, QPointer<TfrmRpt>,
               QPointer<TfrmSinais>, QPointer<TfrmVideos>>
        FTelas;
};
