#include "viewers/GerenciadorTelas.h"

#include "support/DevolucaoMemoria.h"

TGerenciadorTelas::~TGerenciadorTelas()
{
    FecharTelas();
    delete Tela<TfrmSinais>();
    delete Tela<TfrmVideos>();
    delete Tela<TfrmRpt>();
}

void TGerenciadorTelas::FecharTelas()
{
    Fechar<TfrmEsquemaDesc>();
    Fechar<TfrmDetalheComponente>();
    // The embedded ones are only freed: none is a window of its own to close.
    delete Tela<TfrmCarac>();
    delete Tela<TfrmComponentes>();
    delete Tela<TfrmConectores>();
    delete Tela<TfrmEsquemaEletrico>();
    delete Tela<TfrmListas>();
    delete Tela<TfrmPesquisaCodigo>();
    // The viewers, their pictures and the engine's page they gave back leave the heap full of
    // holes that the C library keeps; a moment later they go back to the system.
    AgendarDevolucaoMemoria();
}

TfrmEsquemaDesc &TGerenciadorTelas::EsquemaDesc(QWidget *dono)
{
    QPointer<TfrmEsquemaDesc> &janela = std::get<QPointer<TfrmEsquemaDesc>>(FTelas);
    if (!janela)
        janela = new TfrmEsquemaDesc(FPrincipal, dono);
    return *janela;
}

TfrmEsquemaDesc &TGerenciadorTelas::detalheSobre(int X, int Y, int sx, int sy)
{
    TfrmEsquemaDesc &janela = EsquemaDesc(FPrincipal.Janela());
    const QRect area = FPrincipal.AreaInformacao();
    janela.setGeometry(area.left() + X, area.top() + Y, sx, sy);
    return janela;
}

void TGerenciadorTelas::mostrarDetalhe(TfrmEsquemaDesc &janela)
{
    // Already on screen, it composes now: a show only composes when it makes the window visible.
    if (janela.isVisible())
        janela.FormShow();
    else
        janela.show();
    janela.raise();
    janela.activateWindow();
}

void TGerenciadorTelas::DetalharFalha(const TFalha &falha, int X, int Y, int sx, int sy)
{
    const TFalha copia = falha; // the record may live in the window about to be reused
    TfrmEsquemaDesc &janela = detalheSobre(X, Y, sx, sy);
    janela.vFalha = copia;
    janela.FTipoInfo = TTipoInfo::Falhas;
    mostrarDetalhe(janela);
}

void TGerenciadorTelas::DetalharVerificacao(const TVerificacao &verificacao, int X, int Y, int sx, int sy)
{
    const TVerificacao copia = verificacao;
    TfrmEsquemaDesc &janela = detalheSobre(X, Y, sx, sy);
    janela.vVerificacao = copia;
    janela.FTipoInfo = TTipoInfo::Verificacoes;
    mostrarDetalhe(janela);
}

void TGerenciadorTelas::DetalharComponente(const TComponente &componente, int X, int Y, int sx, int sy)
{
    const TComponente copia = componente;
    QPointer<TfrmDetalheComponente> &janela = std::get<QPointer<TfrmDetalheComponente>>(FTelas);
    if (!janela)
        janela = new TfrmDetalheComponente(FPrincipal, FPrincipal.Janela());
    const QRect area = FPrincipal.AreaInformacao();
    janela->setGeometry(area.left() + X, area.top() + Y, sx, sy);
    janela->Show(copia);
}

template <class T, class Exibir> int TGerenciadorTelas::exibirModal(QWidget *dono, Exibir &&exibir)
{
    QPointer<T> &janela = std::get<QPointer<T>>(FTelas);
    if (!janela) {
        if constexpr (std::is_constructible_v<T, const TContexto &, QWidget *>)
            janela = new T(FPrincipal.Contexto(), dono);
        else
            janela = new T(dono);
    }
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
    return exibirModal<TfrmSinais>(dono, [&](TfrmSinais &s) { return s.ShowModal(sinais); });
}

int TGerenciadorTelas::ExibirSinal(const TSinal &sinal, QWidget *dono)
{
    const TSinal copia = sinal;
    return exibirModal<TfrmSinais>(dono, [&](TfrmSinais &s) { return s.ShowModal(copia); });
}

int TGerenciadorTelas::ExibirVideo(const QString &video, const QString &texto, QWidget *dono)
{
    return exibirModal<TfrmVideos>(dono, [&](TfrmVideos &v) { return v.ShowModal(video, texto); });
}

void TGerenciadorTelas::Imprimir(const QImage &captura)
{
    QPointer<TfrmRpt> &rpt = std::get<QPointer<TfrmRpt>>(FTelas);
    if (!rpt)
        rpt = new TfrmRpt;
    rpt->setImg(captura);
    rpt->Prepare();
    rpt->Preview();
}
