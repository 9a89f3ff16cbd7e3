// Loaders of the options shown by the lists viewer, and the details opened from it.
#include "app/TfrmPrincipal.h"

#include "data/ListasInformacao.h"
#include "data/TvBdDiag.h"
#include "support/Mensagem.h"
#include "support/Traducao.h"
#include "viewers/TfrmEsquemaDesc.h"
#include "viewers/TfrmListas.h"

namespace
{
// The wait window of a load: taken down when the load ends, and on an error as well.
class StatusCarga
{
public:
    StatusCarga(const QString &texto, const QString &titulo) : FMeu(ExibeStatus(texto, titulo)) {}
    ~StatusCarga() { fechar(); }
    void fechar()
    {
        if (FMeu)
            FechaStatus();
        FMeu = false;
    }

private:
    bool FMeu;
};
} // namespace

void TfrmPrincipal::btnFalhasClick()
{
    ResetBotoesOpcao();
    btnFalhas->setCor(TBotaoImagem::corPressionado());
    const TSistema &s = Selecao->Sistema();
    if (s.Codigo() <= 0)
        return;
    StatusCarga status(TraduzTexto(silTradutor(), "strFalhasCarregando"),
                       TraduzTexto(silTradutor(), "strFalhas"));
    FecharTelas();
    ListasInformacao::ParametrosFalhas p;
    p.codigoSistema = s.Codigo();
    p.codigoModelo = Selecao->Modelo().Codigo();
    p.idGrupoInfo = s.id_grupo_info_falhas();
    p.idioma = CodigoIdiomaConteudo(silDispatcher().NomeIdioma());
    TListaFalhas lista = ListasInformacao::LerFalhas(vBdDiag->ibqAux, vBdDiag->ibqAux2, p);
    status.fechar();
    AbrirEmbutida(frmListas, *this).PreparaFalhas(std::move(lista));
    frmListas->show();
}

void TfrmPrincipal::btnSintomasClick()
{
    ResetBotoesOpcao();
    btnSintomas->setCor(TBotaoImagem::corPressionado());
    FecharTelas();
    TListaSintomas lista =
        ListasInformacao::LerSintomas(vBdDiag->ibqAux, Selecao->Sistema().id_grupo_sintomas());
    AbrirEmbutida(frmListas, *this).PreparaSintomas(std::move(lista));
    frmListas->show();
}

void TfrmPrincipal::btnVerificacoesClick()
{
    ResetBotoesOpcao();
    btnVerificacoes->setCor(TBotaoImagem::corPressionado());
    FecharTelas();
    TListaVerificacoes lista = ListasInformacao::LerVerificacoes(vBdDiag->ibqAux, vBdDiag->ibqAux2,
                                                                 Selecao->Sistema().id_grupo_verificacoes());
    AbrirEmbutida(frmListas, *this).PreparaVerificacoes(std::move(lista));
    frmListas->show();
}

void TfrmPrincipal::btnSinaisClick()
{
    ResetBotoesOpcao();
    btnSinais->setCor(TBotaoImagem::corPressionado());
    FecharTelas();
    TListaTerminais lista =
        ListasInformacao::LerTerminais(vBdDiag->ibqAux, Selecao->Sistema().id_grupo_terminais_sinais());
    AbrirEmbutida(frmListas, *this).PreparaTerminais(std::move(lista));
    frmListas->show();
}

void TfrmPrincipal::Detalhar(const TFalha &falha, int X, int Y, int sx, int sy)
{
    DetalharFalha(*this, falha, X, Y, sx, sy);
}

void TfrmPrincipal::Detalhar(const TVerificacao &verificacao, int X, int Y, int sx, int sy)
{
    DetalharVerificacao(*this, verificacao, X, Y, sx, sy);
}
