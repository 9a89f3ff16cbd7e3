// Loaders of the options shown by the lists viewer, and the details opened from it.
#include "app/TfrmPrincipal.h"

#include <optional>

#include "data/ListasInformacao.h"
#include "support/Mensagem.h"
#include "support/Traducao.h"

namespace
{
// The wait window of a load: taken down when the load ends, and on an error as well.
class StatusCarga
{
public:
    // Keeps the result of ExibeStatus, so FechaStatus is called only if this object put the window
    // up.
    StatusCarga(const QString &texto, const QString &titulo) : FMeu(ExibeStatus(texto, titulo)) {}
    ~StatusCarga() { fechar(); }
    void fechar()
    {
        if (FMeu)
            FechaStatus();
        // Makes a second call harmless: btnFalhasClick closes explicitly and the destructor calls
        // fechar() again.
        FMeu = false;
    }

private:
    bool FMeu;
};
} // namespace

// The last callback checks the selection and fills status, the first reads the faults, the second
// shows them. They capture locals by reference, so AbrirOpcao must run them before it returns.
// abrirAchado also relies on this, looking for the lists viewer straight after the call.
void TfrmPrincipal::btnFalhasClick()
{
    const TSistema &s = FContexto.selecao.Sistema();
    std::optional<StatusCarga> status;
    AbrirOpcao(
        EscolhaSelecao::OpcaoFalhas,
        [&] {
            ListasInformacao::ParametrosFalhas p;
            p.codigoSistema = s.Codigo();
            p.codigoModelo = FContexto.selecao.Modelo().Codigo();
            p.idGrupoInfo = s.id_grupo_info_falhas();
            p.idioma = CodigoIdiomaConteudo(silDispatcher().NomeIdioma());
            TListaFalhas lista =
                ListasInformacao::LerFalhas(FContexto.banco.ibqAux, FContexto.banco.ibqAux2, p);
            // Takes the wait window down after the read and before the viewer is built. If
            // LerFalhas throws, this line is skipped and the destructor of status does it.
            status->fechar();
            return lista;
        },
        [this](TListaFalhas lista) { mostrarLista(&TfrmListas::PreparaFalhas, std::move(lista)); },
        // Only this option checks the selection itself; the wait window goes up before the close.
        [&] {
            // With a code of 0 or less, status stays empty and no wait window appears.
            if (s.Codigo() <= 0)
                return false;
            // Built in place: a copied StatusCarga would carry FMeu along and close the window
            // twice.
            status.emplace(TraduzTexto(silTradutor(), "strFalhasCarregando"),
                           TraduzTexto(silTradutor(), "strFalhas"));
            return true;
        });
}

void TfrmPrincipal::btnSintomasClick()
{
    AbrirOpcao(
        EscolhaSelecao::OpcaoSintomas,
        [this] {
            return ListasInformacao::LerSintomas(FContexto.banco.ibqAux,
                                                 FContexto.selecao.Sistema().id_grupo_sintomas());
        },
        [this](TListaSintomas lista) { mostrarLista(&TfrmListas::PreparaSintomas, std::move(lista)); });
}

// Like the faults, this read works with two queries, so both ibqAux and ibqAux2 must be free when
// it starts.
void TfrmPrincipal::btnVerificacoesClick()
{
    AbrirOpcao(
        EscolhaSelecao::OpcaoVerificacoes,
        [this] {
            return ListasInformacao::LerVerificacoes(FContexto.banco.ibqAux, FContexto.banco.ibqAux2,
                                                     FContexto.selecao.Sistema().id_grupo_verificacoes());
        },
        [this](TListaVerificacoes lista) {
            mostrarLista(&TfrmListas::PreparaVerificacoes, std::move(lista));
        });
}

void TfrmPrincipal::btnSinaisClick()
{
    AbrirOpcao(
        EscolhaSelecao::OpcaoSinais,
        [this] {
            return ListasInformacao::LerTerminais(FContexto.banco.ibqAux,
                                                  FContexto.selecao.Sistema().id_grupo_terminais_sinais());
        },
        [this](TListaTerminais lista) { mostrarLista(&TfrmListas::PreparaTerminais, std::move(lista)); });
}

// The record's type picks the overload; position and size pass through unchanged.
void TfrmPrincipal::Detalhar(const TFalha &falha, int X, int Y, int sx, int sy)
{
    FTelas.DetalharFalha(falha, X, Y, sx, sy);
}

void TfrmPrincipal::Detalhar(const TVerificacao &verificacao, int X, int Y, int sx, int sy)
{
    FTelas.DetalharVerificacao(verificacao, X, Y, sx, sy);
}
