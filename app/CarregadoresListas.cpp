// Loaders of the options shown by the lists viewer, and the details opened from it.
#include "app/TfrmPrincipal.h"

#include "data/ListasInformacao.h"
#include "support/Mensagem.h"
#include "support/Traducao.h"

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
    const TSistema &s = FContexto.selecao.Sistema();
    if (s.Codigo() <= 0)
        return;
    StatusCarga status(TraduzTexto(silTradutor(), "strFalhasCarregando"),
                       TraduzTexto(silTradutor(), "strFalhas"));
    FecharTelas();
    ListasInformacao::ParametrosFalhas p;
    p.codigoSistema = s.Codigo();
    p.codigoModelo = FContexto.selecao.Modelo().Codigo();
    p.idGrupoInfo = s.id_grupo_info_falhas();
    p.idioma = CodigoIdiomaConteudo(silDispatcher().NomeIdioma());
    TListaFalhas lista = ListasInformacao::LerFalhas(FContexto.banco.ibqAux, FContexto.banco.ibqAux2, p);
    status.fechar();
    TfrmListas &listas = FTelas.Embutida<TfrmListas>();
    listas.PreparaFalhas(std::move(lista));
    listas.show();
}

void TfrmPrincipal::btnSintomasClick()
{
    ResetBotoesOpcao();
    btnSintomas->setCor(TBotaoImagem::corPressionado());
    FecharTelas();
    TListaSintomas lista = ListasInformacao::LerSintomas(FContexto.banco.ibqAux,
                                                         FContexto.selecao.Sistema().id_grupo_sintomas());
    TfrmListas &listas = FTelas.Embutida<TfrmListas>();
    listas.PreparaSintomas(std::move(lista));
    listas.show();
}

void TfrmPrincipal::btnVerificacoesClick()
{
    ResetBotoesOpcao();
    btnVerificacoes->setCor(TBotaoImagem::corPressionado());
    FecharTelas();
    TListaVerificacoes lista = ListasInformacao::LerVerificacoes(
        FContexto.banco.ibqAux, FContexto.banco.ibqAux2, FContexto.selecao.Sistema().id_grupo_verificacoes());
    TfrmListas &listas = FTelas.Embutida<TfrmListas>();
    listas.PreparaVerificacoes(std::move(lista));
    listas.show();
}

void TfrmPrincipal::btnSinaisClick()
{
    ResetBotoesOpcao();
    btnSinais->setCor(TBotaoImagem::corPressionado());
    FecharTelas();
    TListaTerminais lista = ListasInformacao::LerTerminais(
        FContexto.banco.ibqAux, FContexto.selecao.Sistema().id_grupo_terminais_sinais());
    TfrmListas &listas = FTelas.Embutida<TfrmListas>();
    listas.PreparaTerminais(std::move(lista));
    listas.show();
}

void TfrmPrincipal::Detalhar(const TFalha &falha, int X, int Y, int sx, int sy)
{
    FTelas.DetalharFalha(falha, X, Y, sx, sy);
}

void TfrmPrincipal::Detalhar(const TVerificacao &verificacao, int X, int Y, int sx, int sy)
{
    FTelas.DetalharVerificacao(verificacao, X, Y, sx, sy);
}
