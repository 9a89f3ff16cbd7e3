// What each option button shows: the open viewers closed, the option's information read for the
// system the session holds, and its viewer embedded and given what was read.
#include "data/Contexto.h"
#include "data/DadosConectores.h"
#include "data/ListaComponentes.h"
#include "data/ListaEsquemas.h"
#include "data/ListasInformacao.h"
#include "data/TextoParam.h"

#include <QScopeGuard>

#include "support/Globais.h"
#include "support/TJanelaStatus.h"
#include "support/TabelasTraducao.h"
#include "support/Traducao.h"
#include "viewers/GerenciadorTelas.h"
#include "viewers/TextoRico.h"

using namespace EscolhaSelecao;

void TGerenciadorTelas::mostrarOpcao(TOpcao opcao)
{
    switch (opcao) {
    case OpcaoEsquema:
        return mostrarEsquemas();
    case OpcaoFalhas:
        return mostrarFalhas();
    case OpcaoConectores:
        return mostrarConectores();
    case OpcaoComponentes:
        return mostrarComponentes();
    case OpcaoCaracteristicas:
        return mostrarCaracteristicas();
    case OpcaoVerificacoes:
        return mostrarVerificacoes();
    case OpcaoSintomas:
        return mostrarSintomas();
    case OpcaoSinais:
        return mostrarTerminais();
    case NumOpcoes:
        break;
    }
}

template <class Lista> void TGerenciadorTelas::mostrarLista(void (TfrmListas::*preparar)(Lista), Lista lista)
{
    TfrmListas &listas = Embutida<TfrmListas>();
    (listas.*preparar)(std::move(lista));
    listas.show();
}

namespace
{
// The wait window of a load: taken down when the load ends, and on an error as well.
class StatusCarga
{
public:
    StatusCarga(const QString &texto, const QString &titulo) : FMeu(ExibeStatus(texto, titulo)) {}
    ~StatusCarga() { fechar(); }
    StatusCarga(const StatusCarga &) = delete;
    StatusCarga &operator=(const StatusCarga &) = delete;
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

// The one option that checks the system itself, and the one with a wait window: the list is read
// once the window is on screen, the open viewers closed just before.
void TGerenciadorTelas::mostrarFalhas()
{
    const TSistema &sistema = Sessao().Selecao().Sistema();
    if (sistema.Codigo() <= 0)
        return;
    const TsiLang tradutor("TfrmPrincipal");
    auto status = std::make_shared<StatusCarga>(TraduzTexto(tradutor, "strFalhasCarregando"),
                                                TraduzTexto(tradutor, "strFalhas"));
    FCarregando = true;
    const int geracao = ++FGeracao;
    AposExibirStatus(this, [this, status, geracao] {
        const auto fim = qScopeGuard([this, status] {
            FCarregando = false;
            status->fechar();
        });
        if (geracao != FGeracao)
            return; // another option came first
        FecharTelas();
        TListaFalhas lista =
            ListasInformacao::LerFalhas(FContexto.banco, Sessao().Selecao().Sistema().Registro(),
                                        CodigoIdiomaConteudo(silDispatcher().NomeIdioma()));
        status->fechar();
        mostrarLista(&TfrmListas::PreparaFalhas, std::move(lista));
        if (!Sessao().PesquisaFalhas().isEmpty())
            Tela<TfrmListas>()->Pesquisar(Sessao().PesquisaFalhas());
        FCarregando = false;
        mostrarDetalhe();
        emit opcaoMostrada(OpcaoFalhas);
    });
}

void TGerenciadorTelas::mostrarSintomas()
{
    FecharTelas();
    mostrarLista(&TfrmListas::PreparaSintomas,
                 ListasInformacao::LerSintomas(FContexto.banco, Sessao().Selecao().Sistema().Registro()));
    emit opcaoMostrada(OpcaoSintomas);
}

void TGerenciadorTelas::mostrarVerificacoes()
{
    FecharTelas();
    mostrarLista(&TfrmListas::PreparaVerificacoes,
                 ListasInformacao::LerVerificacoes(FContexto.banco, Sessao().Selecao().Sistema().Registro()));
    emit opcaoMostrada(OpcaoVerificacoes);
}

void TGerenciadorTelas::mostrarTerminais()
{
    FecharTelas();
    mostrarLista(&TfrmListas::PreparaTerminais,
                 ListasInformacao::LerTerminais(FContexto.banco, Sessao().Selecao().Sistema().Registro()));
    emit opcaoMostrada(OpcaoSinais);
}

void TGerenciadorTelas::mostrarEsquemas()
{
    FecharTelas();
    const TArrayStr lista =
        ListaEsquemas::LerEsquemas(FContexto.banco, Sessao().Selecao().Sistema().Registro());
    TfrmEsquemaEletrico &esquemas = Embutida<TfrmEsquemaEletrico>();
    esquemas.CarregaEsquemas(lista);
    esquemas.LerSwf(0);
    esquemas.show();
    emit opcaoMostrada(OpcaoEsquema);
}

// The whole description is read before the window is made: a failing statement leaves none.
void TGerenciadorTelas::mostrarCaracteristicas()
{
    FecharTelas();
    const std::vector<TextoParam::TTrecho> trechos =
        TextoParam::LerTrechos(FContexto.banco, Sessao().Selecao().Sistema());
    TfrmCarac &carac = Embutida<TfrmCarac>();
    EscreveTextoParam(trechos, carac.redCarac());
    carac.show();
    emit opcaoMostrada(OpcaoCaracteristicas);
}

void TGerenciadorTelas::mostrarComponentes()
{
    FecharTelas();
    TListaComponentes lista = LerComponentes(FContexto.banco, Sessao().Selecao().Sistema().Registro());
    Embutida<TfrmComponentes>().Show(std::move(lista));
    emit opcaoMostrada(OpcaoComponentes);
}

// Also the last step of choosing a system. Each adapter panel is built as its row is read, so a
// failing statement keeps the panels before it.
void TGerenciadorTelas::mostrarConectores()
{
    FecharTelas();
    const int modelo = Sessao().Selecao().Modelo().Codigo();
    const int sistema = Sessao().Selecao().Sistema().Codigo();
    const LocalizacaoLida local = Conectores::LerLocalizacao(FContexto.banco, modelo, sistema);
    TfrmConectores &conectores = Embutida<TfrmConectores>();
    conectores.show();
    conectores.MontaForm(local, [this, modelo, sistema](const Conectores::AoLerAdaptador &aoLer) {
        Conectores::LerAdaptadores(FContexto.banco, modelo, sistema, aoLer);
    });
    emit opcaoMostrada(OpcaoConectores);
}
