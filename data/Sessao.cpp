/*
 * Turns button presses, list taps and faults found by code into changes of one selection state,
 * announced by signals. The usual path is AbrirLista, which reads a level's list, then
 * TocarEntrada, which hands the tapped entry to Escolher; a chosen system goes on to escolherOpcao
 * with its connectors. AbrirAchado fills the selection without a list. Option, search text, detail
 * and reading flag are reset together, so that none outlasts its view.
 */
#include "data/Sessao.h"

#include "data/ListasSelecao.h"
#include "data/TvBdDiag.h"

using namespace EscolhaSelecao;

TSessao::TSessao(TvBdDiag &banco, QObject *parent) : QObject(parent), FBanco(banco)
{
    setObjectName("Sessao");
}

TVeiculo TSessao::Veiculo() const
{
    return {FSelecao.Montadora().Nome(), FSelecao.Modelo().Nome(), FSelecao.Sistema().Nome()};
}

void TSessao::Reiniciar()
{
    FSelecao.Clear();
    FLista = {};
    FOpcoes = {};
    FOpcao.reset();
    FPesquisaFalhas.clear();
    FDetalhe = {};
    FLeituraNaTela = false;
}

// Only opcaoDeixada is emitted, although the detail is cleared too; the callers then set FOpcoes
// and emit opcoesMudaram themselves.
void TSessao::deixarOpcao()
{
    FOpcao.reset();
    FPesquisaFalhas.clear();
    FDetalhe = {};
    FLeituraNaTela = false;
    emit opcaoDeixada();
}

bool TSessao::AbrirLista(TTipoLista nivel, const QString &voltar)
{
    if (!NivelAbre(FSelecao, nivel))
        return false;
    deixarOpcao();
    FOpcoes = OpcoesSemSistema();
    emit opcoesMudaram();
    // Read before anything else changes: a failed statement leaves the selection as it was.
    ListasSelecao::Lista lista;
    switch (nivel) {
    case TTipoLista::Montadora:
        lista = ListasSelecao::LerMontadoras(FBanco, voltar);
        break;
    case TTipoLista::Modelo:
        lista = ListasSelecao::LerModelos(FBanco, FSelecao.Montadora().Codigo(), voltar);
        break;
    case TTipoLista::Sistema:
        lista = ListasSelecao::LerSistemas(FBanco, FSelecao.Modelo().Codigo(), voltar);
        break;
    case TTipoLista::None:
        return false;
    }
    // Replaced only once the read has succeeded, so a read that throws leaves the previous list in
    // place.
    FLista = {nivel, std::move(lista)};
    emit listaAberta();
    return true;
}

void TSessao::TocarEntrada(int k)
{
    const TResultado r = Escolher(FSelecao, FLista, k, [this](int32_t codigo) {
        return ListasSelecao::LerSistemaDiesel(FBanco, codigo);
    });
    if (r == TResultado::Ignorada)
        return;
    emit selecaoMudou();
    if (r == TResultado::Escolhida && FLista.tipo == TTipoLista::Sistema) {
        FOpcoes = OpcoesHabilitadas(FSelecao);
        emit opcoesMudaram();
        escolherOpcao(OpcaoConectores, {});
    }
}

bool TSessao::EscolherOpcao(TOpcao opcao)
{
    if (!Habilitada(opcao))
        return false;
    escolherOpcao(opcao, {});
    return true;
}

// Does not ask Habilitada itself: EscolherOpcao and AbrirAchado do so first. The fields are set
// before the signals, so a slot reads the new option with its search text.
void TSessao::escolherOpcao(TOpcao opcao, const QString &pesquisa)
{
    FOpcao = opcao;
    FPesquisaFalhas = pesquisa;
    FDetalhe = {};
    FLeituraNaTela = false;
    emit opcoesMudaram();
    emit opcaoEscolhida(opcao);
}

void TSessao::Detalhar(TItemDetalhe item)
{
    FDetalhe = std::move(item);
    emit detalheMudou();
}

void TSessao::FecharDetalhe()
{
    if (std::holds_alternative<std::monostate>(FDetalhe))
        return;
    FDetalhe = {};
    emit detalheMudou();
}

bool TSessao::AbrirAchado(const PesquisaCodigoFalha::Achado &achado, const QString &texto)
{
    const TSistemaRec &rec = achado.sistemaRec;
    const bool diesel = ListasSelecao::LerSistemaDiesel(FBanco, rec.id_sistema); // before anything changes
    deixarOpcao();
    FLista = {};
    FSelecao.Clear();
    FSelecao.Montadora().setCodigo(achado.codigoMontadora);
    FSelecao.Montadora().setNome(achado.montadora);
    FSelecao.Modelo().setCodigo(achado.codigoModelo);
    FSelecao.Modelo().setNome(achado.modelo);
    FSelecao.Sistema().Definir(achado.sistema, rec, diesel);
    FOpcoes = OpcoesHabilitadas(FSelecao);
    emit selecaoMudou();
    emit opcoesMudaram();
    if (!Habilitada(OpcaoFalhas))
        return false;
    escolherOpcao(OpcaoFalhas, texto);
    if (!achado.falha.Texto.isEmpty())
        Detalhar(achado.falha);
    return true;
}

void TSessao::MostrarLeitura()
{
    FOpcao.reset();
    FPesquisaFalhas.clear();
    FDetalhe = {};
    FLeituraNaTela = true;
    emit opcoesMudaram();
    emit leituraMostrada();
}

void TSessao::DeixarLeitura()
{
    FLeituraNaTela = false;
    FDetalhe = {};
}

bool TSessao::DetalharLeitura(const TFalha &falha)
{
    // GrupoInfo ties the fault to the chosen system: a fault of group 7 is refused while the
    // system's group is 9.
    if (!FLeituraNaTela || !FSelecao.IsSistema() || !Habilitada(OpcaoFalhas) || falha.Texto.isEmpty() ||
        falha.GrupoInfo != FSelecao.Sistema().id_grupo_info_falhas())
        return false;
    Detalhar(falha);
    return true;
}

bool TSessao::EscolherMontadora(int32_t codigo, const QString &voltar)
{
    ListasSelecao::Lista lista = ListasSelecao::LerMontadoras(FBanco, voltar);
    // The search starts at 2 to skip the back and empty entries. With codes {a, b, 5, 8}, code 8
    // gives k = 3; an absent code gives -1, refused below before anything changes.
    const qsizetype k = lista.codigos.indexOf(codigo, 2);
    if (k < 2)
        return false;
    deixarOpcao();
    FOpcoes = OpcoesSemSistema();
    emit opcoesMudaram();
    // Must come before TocarEntrada, which looks k up in FLista. listaAberta is not emitted, so
    // the list is not dropped down.
    FLista = {TTipoLista::Montadora, std::move(lista)};
    TocarEntrada(int(k));
    return true;
}
