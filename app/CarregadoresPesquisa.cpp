// The fault code looked up from the start screen, and the road from a found fault to its detail.
#include "app/LayoutPrincipal.h"
#include "app/TfrmPrincipal.h"
#include "data/ListasSelecao.h"
#include "support/Protegido.h"
#include "support/TabelasTraducao.h"
#include "support/Traducao.h"
#include "viewers/GradeListas.h"

void TfrmPrincipal::PesquisarCodigo(const QString &texto)
{
    if (texto.isEmpty()) {
        AvisarPesquisaEmBranco();
        return;
    }
    TQuery &q = FContexto.banco.ibqAux;
    PesquisaCodigoFalha::ResultadoPesquisa r =
        PesquisaCodigoFalha::Pesquisar(q, texto, CodigoIdiomaConteudo(silDispatcher().NomeIdioma()),
                                       ListasSelecao::LerMontadorasDaEmpresa(q));
    // A search from the results keeps its window; one from the start screen opens it.
    if (!FTelas.Tela<TfrmPesquisaCodigo>()) {
        FBarraOpcoes->ResetBotoesOpcao();
        FecharTelas();
    }
    TfrmPesquisaCodigo &resultados = FTelas.Embutida<TfrmPesquisaCodigo>();
    resultados.Preparar(std::move(r), texto);
    resultados.show();
}

void TfrmPrincipal::AbrirAchado(const PesquisaCodigoFalha::Achado &achado, const QString &texto)
{
    QMetaObject::invokeMethod(this, Protegido([this, achado, texto] { abrirAchado(achado, texto); }),
                              Qt::QueuedConnection);
}

void TfrmPrincipal::abrirAchado(const PesquisaCodigoFalha::Achado &achado, const QString &texto)
{
    // The bar's own taps: the results go with its first one, the connectors come with the system.
    if (!FBarraSelecao->EscolherVeiculo(achado))
        return;
    btnFalhasClick();
    if (TfrmListas *listas = FTelas.Tela<TfrmListas>())
        listas->PesquisarEDetalhar(texto, achado.falha.Cod);
}

void TfrmPrincipal::mostrarEntradaCodigo()
{
    bool telaEmbutida = false;
    for (QObject *filho : pnlMain->children())
        if (filho->isWidgetType() && filho != Image1 && filho != lblVersao && filho != FEntradaCodigo)
            telaEmbutida = true;
    FEntradaCodigo->setVisible(!FContexto.selecao.IsMontadora() && !telaEmbutida);
}

void TfrmPrincipal::posicionarEntradaCodigo()
{
    FEntradaCodigo->setGeometry(
        LayoutPrincipal::entradaCodigo(pnlMain->size(), Image1->pixmap().deviceIndependentSize().toSize(),
                                       TEntradaCodigo::LarguraMaxima, TEntradaCodigo::Altura));
    FEntradaCodigo->raise();
}
