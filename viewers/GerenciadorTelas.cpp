#include "viewers/GerenciadorTelas.h"

#include "data/Contexto.h"
#include "data/ListasSelecao.h"
#include "support/DevolucaoMemoria.h"
#include "support/Protegido.h"
#include "support/TabelasTraducao.h"
#include "support/Traducao.h"
#include "viewers/GradeListas.h"

TGerenciadorTelas::TGerenciadorTelas(IPrincipal &principal, TContexto &contexto, TTrabalhosFundo &trabalhos)
    : FPrincipal(principal), FContexto(contexto), FTrabalhos(trabalhos)
{
    setObjectName("Telas");
    const TSessao *sessao = &contexto.sessao;
    connect(sessao, &TSessao::opcaoDeixada, this, Protegido(this, &TGerenciadorTelas::FecharTelas));
    connect(sessao, &TSessao::opcaoEscolhida, this, Protegido(this, &TGerenciadorTelas::mostrarOpcao));
    connect(sessao, &TSessao::detalheMudou, this, Protegido(this, &TGerenciadorTelas::mostrarDetalhe));
    connect(sessao, &TSessao::leituraMostrada, this, Protegido(this, &TGerenciadorTelas::mostrarLeitura));
    ligarLeitura();
}

TGerenciadorTelas::~TGerenciadorTelas()
{
    FecharTelas();
    delete Tela<TfrmSinais>();
    delete Tela<TfrmVideos>();
    delete Tela<TfrmRpt>();
    delete Tela<TfrmProgressoLeitura>();
    delete Tela<TfrmEscolhaAdaptador>();
}

const TSessao &TGerenciadorTelas::Sessao() const
{
    return FContexto.sessao;
}

void TGerenciadorTelas::FecharTelas()
{
    ++FGeracao; // a load still waiting for its wait window shows nothing now
    fecharDetalhes();
    // The embedded ones are only freed: none is a window of its own to close.
    delete Tela<TfrmCarac>();
    delete Tela<TfrmComponentes>();
    delete Tela<TfrmConectores>();
    delete Tela<TfrmEsquemaEletrico>();
    delete Tela<TfrmLeituraVeiculo>();
    delete Tela<TfrmListas>();
    delete Tela<TfrmPesquisaCodigo>();
    // The viewers, their pictures and the engine's page they gave back leave the heap full of
    // holes that the C library keeps; a moment later they go back to the system.
    AgendarDevolucaoMemoria();
}

void TGerenciadorTelas::fecharDetalhes()
{
    Fechar<TfrmEsquemaDesc>();
    Fechar<TfrmDetalheComponente>();
}

// ---- Details

void TGerenciadorTelas::Detalhar(TItemDetalhe item)
{
    FContexto.sessao.Detalhar(std::move(item));
}

void TGerenciadorTelas::FecharDetalhe()
{
    FContexto.sessao.FecharDetalhe();
}

QWidget *TGerenciadorTelas::visorDoDetalhe() const
{
    if (TfrmListas *listas = Tela<TfrmListas>())
        return listas;
    if (TfrmLeituraVeiculo *leitura = Tela<TfrmLeituraVeiculo>())
        return leitura;
    return Tela<TfrmComponentes>();
}

namespace
{
template <class... F> struct Visitas : F... {
    using F::operator()...;
};
template <class... F> Visitas(F...) -> Visitas<F...>;
} // namespace

// The record the session holds in detail, laid over the option's viewer; none hides the details,
// which stay made for the next one. A detail asked for while its list is read waits for it.
void TGerenciadorTelas::mostrarDetalhe()
{
    if (FCarregando)
        return; // the list being read shows it once it is on screen
    const TItemDetalhe &item = Sessao().Detalhe();
    QWidget *visor = visorDoDetalhe();
    if (std::holds_alternative<std::monostate>(item) || !visor) {
        if (TfrmEsquemaDesc *j = Tela<TfrmEsquemaDesc>())
            j->close();
        if (TfrmDetalheComponente *j = Tela<TfrmDetalheComponente>())
            j->close();
        return;
    }
    const QRect area(FPrincipal.AreaInformacao().topLeft() + visor->pos(), visor->size());
    const TVeiculo veiculo = Sessao().Veiculo();
    // Made with its owner when there is none: a check's detail goes with its list.
    const auto esquemaDesc = [&](QWidget *dono) -> TfrmEsquemaDesc & {
        QPointer<TfrmEsquemaDesc> &janela = std::get<QPointer<TfrmEsquemaDesc>>(FTelas);
        if (!janela)
            janela = new TfrmEsquemaDesc(FPrincipal, dono);
        janela->setGeometry(area);
        return *janela;
    };
    std::visit(Visitas{
                   [](std::monostate) {},
                   [&](const TFalha &f) {
                       if (TfrmListas *listas = Tela<TfrmListas>())
                           listas->MarcarFalha(f.Cod);
                       TfrmEsquemaDesc &detalhe = esquemaDesc(FPrincipal.Janela());
                       detalhe.Mostrar(f, veiculo);
                       // Its way back says where it leads.
                       const TsiLang tradutor("TfrmEsquemaDesc");
                       detalhe.smbVoltar->setText(Sessao().LeituraNaTela()
                                                      ? TraduzTexto(tradutor, "strVoltarLeitura")
                                                      : tradutor.Legenda("smbVoltar"));
                   },
                   [&](const TVerificacao &v) { esquemaDesc(visor).Mostrar(v, veiculo); },
                   [&](const TComponente &c) {
                       QPointer<TfrmDetalheComponente> &janela =
                           std::get<QPointer<TfrmDetalheComponente>>(FTelas);
                       if (!janela)
                           janela = new TfrmDetalheComponente(FPrincipal, FPrincipal.Janela());
                       janela->setGeometry(area);
                       janela->Show(c);
                   },
               },
               item);
}

// ---- The fault code of the start screen

void TGerenciadorTelas::PesquisarCodigo(const QString &texto)
{
    if (texto.isEmpty()) {
        AvisarPesquisaEmBranco();
        return;
    }
    TvBdDiag &banco = FContexto.banco;
    PesquisaCodigoFalha::ResultadoPesquisa r =
        PesquisaCodigoFalha::Pesquisar(banco, texto, CodigoIdiomaConteudo(silDispatcher().NomeIdioma()),
                                       ListasSelecao::LerMontadorasDaEmpresa(banco));
    // A search from the results keeps its window; one from the start screen (or from the vehicle's
    // reading) opens it.
    if (!Tela<TfrmPesquisaCodigo>()) {
        FContexto.sessao.DeixarLeitura();
        FecharTelas();
    }
    TfrmPesquisaCodigo &resultados = Embutida<TfrmPesquisaCodigo>();
    resultados.Preparar(std::move(r), texto);
    resultados.show();
    // The start screen's box went with the start screen: the focus goes to what was found, not
    // on along the window to its last button.
    resultados.stgAchados->setFocus(Qt::OtherFocusReason);
}

void TGerenciadorTelas::VoltarAoInicio()
{
    QMetaObject::invokeMethod(this, Protegido(this, &TGerenciadorTelas::FecharTelas), Qt::QueuedConnection);
}

void TGerenciadorTelas::AbrirAchado(const PesquisaCodigoFalha::Achado &achado, const QString &texto)
{
    TSessao *sessao = &FContexto.sessao;
    QMetaObject::invokeMethod(sessao,
                              Protegido([sessao, achado, texto] { sessao->AbrirAchado(achado, texto); }),
                              Qt::QueuedConnection);
}

// ---- Modal windows and the print

template <class T, class Exibir> int TGerenciadorTelas::exibirModal(QWidget *dono, Exibir &&exibir)
{
    QPointer<T> &janela = std::get<QPointer<T>>(FTelas);
    if (!janela)
        janela = new T(dono);
    struct Liberar {
        QPointer<T> &j;
        ~Liberar()
        {
            delete j.data();
            AgendarDevolucaoMemoria();
        }
    } liberar{janela};
    return exibir(*janela);
}

int TGerenciadorTelas::ExibirSinais(const TListaSinais &sinais, QWidget *dono)
{
    const TListaSinais copia = sinais; // the list may live in a window the dialog's loop frees
    return exibirModal<TfrmSinais>(dono, [&](TfrmSinais &s) { return s.ShowModal(copia); });
}

int TGerenciadorTelas::ExibirSinal(const TSinal &sinal, QWidget *dono)
{
    // Lives until the dialog returns, so the lambda's reference holds even if the caller's record
    // goes meanwhile.
    const TSinal copia = sinal;
    return exibirModal<TfrmSinais>(dono, [&](TfrmSinais &s) { return s.ShowModal(copia); });
}

int TGerenciadorTelas::ExibirVideo(const QString &video, const QString &texto, QWidget *dono)
{
    return exibirModal<TfrmVideos>(dono, [&](TfrmVideos &v) { return v.ShowModal(video, texto); });
}

void TGerenciadorTelas::Imprimir(const QImage &captura, const QString &nomePdf)
{
    QPointer<TfrmRpt> &rpt = std::get<QPointer<TfrmRpt>>(FTelas);
    if (!rpt)
        rpt = new TfrmRpt(FTrabalhos);
    rpt->setImg(captura);
    rpt->setNomePdf(nomePdf);
    rpt->Prepare();
    rpt->Preview();
}
