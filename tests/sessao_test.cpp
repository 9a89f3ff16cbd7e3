// The session: what each operation may change, what it says it changed, and what it refuses.
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <type_traits>

#include "data/Sessao.h"
#include "data/TvBdDiag.h"
#include "support/Erros.h"
#include "tests/TestSupport.h"

using namespace EscolhaSelecao;

namespace
{
// Automaker 10, model 101; system 1 offers faults, symptoms and wiring diagrams, system 2 only a
// generic fault group (its fault button stays disabled).
const char *const Dados = R"SQL(
INSERT INTO assoc_empresa_montadora VALUES (0, '10');
INSERT INTO MONTADORAS VALUES (10, 'Aurora', 'S', 'N');
INSERT INTO MODELOS VALUES (10, 101, 'Brisa', 'S', 'N');
INSERT INTO SISTEMAS VALUES (1, 'Injeção', 'S', 'N', 'D'), (2, 'Freios', 'S', 'N', 'G');
INSERT INTO ASSOCIACAO_MODELO_GRUPOS (CODIGO_MODELO, CODIGO_SISTEMA, ano_de, ano_ate, id_grupo_ee,
  id_grupo_info_falhas, CODIGO_GRUPO_FALHAS, USA_FALHAS_GENERICAS, ID_GRUPO_SINTOMAS)
  VALUES (101, 1, '1997', '--', 23, 24, 21, 5, 25), (101, 2, '--', '--', 0, 0, 0, 5, 0);
)SQL";

// The const view a window is given cannot change the selection.
static_assert(std::is_const_v<std::remove_reference_t<decltype(std::declval<const TSessao &>().Selecao())>>);
static_assert(std::is_const_v<std::remove_reference_t<decltype(std::declval<const TSelecao &>().Sistema())>>);

class Sessao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(inst.valido());
        banco.setAliasPath(inst.pasta() + "db");
        banco.Conectar();
        sessao.Reiniciar();
    }
    // The entry of the list shown that starts with texto, tapped.
    void tocar(const QString &texto)
    {
        const QStringList &entradas = sessao.ListaExibida().lista.entradas;
        for (int k = 2; k < entradas.size(); ++k)
            if (entradas[k].startsWith(texto)) {
                sessao.TocarEntrada(k);
                return;
            }
        FAIL() << texto.toStdString();
    }
    void escolherSistema(const QString &sistema)
    {
        sessao.AbrirLista(TTipoLista::Montadora, "Voltar");
        tocar("AURORA");
        sessao.AbrirLista(TTipoLista::Modelo, "Voltar");
        tocar("BRISA");
        sessao.AbrirLista(TTipoLista::Sistema, "Voltar");
        tocar(sistema);
    }
    PesquisaCodigoFalha::Achado achado(int sistema, int grupoFalhas)
    {
        PesquisaCodigoFalha::Achado a;
        a.montadora = "AURORA";
        a.modelo = "BRISA";
        a.sistema = "INJEÇÃO (1997 ->)";
        a.codigoMontadora = 10;
        a.codigoModelo = 101;
        a.sistemaRec.id_sistema = sistema;
        a.sistemaRec.codigo_grupo_falhas = grupoFalhas;
        a.sistemaRec.id_grupo_info_falhas = 24;
        a.sistemaRec.id_grupo_sintomas = 25;
        a.falha.Cod = 300;
        a.falha.CodPC = "P0300";
        a.falha.Texto = "Texto 300";
        return a;
    }
    InstalacaoTeste inst{Dados};
    TvBdDiag banco;
    TSessao sessao{banco};
};
} // namespace

TEST_F(Sessao, NothingIsOfferedBeforeTheFirstListAndAListOffersTheCharacteristicsAlone)
{
    EXPECT_EQ(sessao.Opcoes(), TOpcoes{});
    EXPECT_FALSE(sessao.EscolherOpcao(OpcaoCaracteristicas));
    QSignalSpy deixada(&sessao, &TSessao::opcaoDeixada), aberta(&sessao, &TSessao::listaAberta);
    sessao.AbrirLista(TTipoLista::Montadora, "Voltar");
    EXPECT_EQ(deixada.count(), 1);
    EXPECT_EQ(aberta.count(), 1);
    EXPECT_EQ(sessao.Opcoes(), OpcoesSemSistema());
    EXPECT_EQ(sessao.ListaExibida().lista.entradas, (QStringList{"VOLTAR", "", "AURORA"}));
}

TEST_F(Sessao, ASystemChosenOffersItsOptionsAndOpensItsConnectors)
{
    QSignalSpy escolhida(&sessao, &TSessao::opcaoEscolhida);
    escolherSistema("INJEÇÃO");
    EXPECT_TRUE(sessao.Selecao().IsSistema());
    EXPECT_TRUE(sessao.Selecao().Sistema().DieselPesado());
    EXPECT_EQ(sessao.Selecao().Sistema().Registro().usa_falhas_genericas, 5);
    EXPECT_EQ(sessao.Opcoes(), OpcoesHabilitadas(sessao.Selecao()));
    ASSERT_EQ(escolhida.count(), 1);
    EXPECT_EQ(escolhida[0][0].value<TOpcao>(), OpcaoConectores);
    EXPECT_EQ(sessao.Opcao(), OpcaoConectores);

    // An option the system lacks cannot be opened; one it has can.
    EXPECT_FALSE(sessao.EscolherOpcao(OpcaoComponentes));
    EXPECT_EQ(sessao.Opcao(), OpcaoConectores);
    EXPECT_TRUE(sessao.EscolherOpcao(OpcaoFalhas));
    EXPECT_EQ(sessao.Opcao(), OpcaoFalhas);
    EXPECT_EQ(escolhida.count(), 2);

    // A selection button takes the option away and offers the characteristics alone, although
    // the system is still held.
    sessao.AbrirLista(TTipoLista::Montadora, "Voltar");
    EXPECT_TRUE(sessao.Selecao().IsSistema());
    EXPECT_FALSE(sessao.Opcao());
    EXPECT_FALSE(sessao.EscolherOpcao(OpcaoFalhas));
    EXPECT_TRUE(sessao.EscolherOpcao(OpcaoCaracteristicas));
}

TEST_F(Sessao, ASystemWithoutItsOwnFaultGroupNeverOpensItsFaults)
{
    escolherSistema("FREIOS");
    EXPECT_FALSE(sessao.Habilitada(OpcaoFalhas));
    EXPECT_FALSE(sessao.EscolherOpcao(OpcaoFalhas));

    // Nor by a fault looked up by its code.
    QSignalSpy escolhida(&sessao, &TSessao::opcaoEscolhida), detalhe(&sessao, &TSessao::detalheMudou);
    EXPECT_FALSE(sessao.AbrirAchado(achado(2, 0), "P0300"));
    EXPECT_EQ(escolhida.count(), 0);
    EXPECT_EQ(detalhe.count(), 0);
    EXPECT_EQ(sessao.Selecao().Sistema().Codigo(), 2); // the vehicle is chosen all the same
}

TEST_F(Sessao, AFaultFoundByItsCodeOpensItsSystemsFaultsWithItInDetail)
{
    QSignalSpy selecao(&sessao, &TSessao::selecaoMudou), escolhida(&sessao, &TSessao::opcaoEscolhida),
        detalhe(&sessao, &TSessao::detalheMudou);
    const int preparadas = banco.Preparacoes();
    ASSERT_TRUE(sessao.AbrirAchado(achado(1, 21), "P03"));
    EXPECT_EQ(banco.Preparacoes() - preparadas, 1); // the diesel flag; no list is read
    EXPECT_EQ(selecao.count(), 1);
    ASSERT_EQ(escolhida.count(), 1);
    EXPECT_EQ(escolhida[0][0].value<TOpcao>(), OpcaoFalhas);
    EXPECT_EQ(detalhe.count(), 1);
    EXPECT_EQ(sessao.Selecao().Montadora().Nome(), "AURORA");
    EXPECT_EQ(sessao.Selecao().Modelo().Codigo(), 101);
    EXPECT_TRUE(sessao.Selecao().Sistema().DieselPesado());
    EXPECT_EQ(sessao.PesquisaFalhas(), "P03");
    ASSERT_TRUE(std::holds_alternative<TFalha>(sessao.Detalhe()));
    EXPECT_EQ(std::get<TFalha>(sessao.Detalhe()).Cod, 300);
    EXPECT_EQ(sessao.ListaEmExibicao(), TTipoLista::None);

    // Back to the list, then another option: the search goes with the fault list.
    sessao.FecharDetalhe();
    EXPECT_TRUE(std::holds_alternative<std::monostate>(sessao.Detalhe()));
    EXPECT_EQ(detalhe.count(), 2);
    ASSERT_TRUE(sessao.EscolherOpcao(OpcaoSintomas));
    EXPECT_TRUE(sessao.PesquisaFalhas().isEmpty());
}

TEST_F(Sessao, AListThatCannotBeReadLeavesTheSelectionAsItWas)
{
    escolherSistema("INJEÇÃO");
    inst.executar("DROP TABLE MODELOS");
    banco.Conectar();
    EXPECT_THROW(sessao.AbrirLista(TTipoLista::Modelo, "Voltar"), ErroBanco);
    EXPECT_EQ(sessao.Selecao().Modelo().Codigo(), 101);
    EXPECT_EQ(sessao.Selecao().Sistema().Codigo(), 1);
    EXPECT_EQ(sessao.ListaEmExibicao(), TTipoLista::Sistema);
    // A failed diesel read leaves a found fault's vehicle unchosen.
    inst.executar("DROP TABLE SISTEMAS");
    banco.Conectar();
    EXPECT_THROW(sessao.AbrirAchado(achado(1, 21), "P03"), ErroBanco);
    EXPECT_EQ(sessao.Selecao().Sistema().Nome(), "INJEÇÃO (1997 ->)");
}

TEST_F(Sessao, TheReadingTakesTheOptionsPlaceAndAnyOptionTakesItBack)
{
    escolherSistema("INJEÇÃO");
    ASSERT_TRUE(sessao.EscolherOpcao(OpcaoFalhas));
    QSignalSpy mostrada(&sessao, &TSessao::leituraMostrada), opcoes(&sessao, &TSessao::opcoesMudaram),
        selecao(&sessao, &TSessao::selecaoMudou);
    sessao.MostrarLeitura();
    EXPECT_EQ(mostrada.count(), 1);
    EXPECT_EQ(opcoes.count(), 1);
    EXPECT_EQ(selecao.count(), 0);
    EXPECT_TRUE(sessao.LeituraNaTela());
    EXPECT_FALSE(sessao.Opcao()); // no option button pressed
    EXPECT_EQ(sessao.Opcoes(), OpcoesHabilitadas(sessao.Selecao()));
    EXPECT_TRUE(sessao.Selecao().IsSistema());

    ASSERT_TRUE(sessao.EscolherOpcao(OpcaoSintomas));
    EXPECT_FALSE(sessao.LeituraNaTela());
    sessao.MostrarLeitura();
    sessao.AbrirLista(TTipoLista::Modelo, "Voltar");
    EXPECT_FALSE(sessao.LeituraNaTela());
}

TEST_F(Sessao, AFaultOfTheReadingIsShownInDetailOnlyForItsOwnSystem)
{
    TFalha falha;
    falha.Cod = 342;
    falha.CodPC = "P0342";
    falha.Texto = "Sensor de fase";
    falha.GrupoInfo = 24;
    TFalha semTexto = falha, outroGrupo = falha;
    semTexto.Texto.clear();
    outroGrupo.GrupoInfo = 99;

    // Nothing chosen: the reading shows how many vehicles have the code, no detail of its own.
    sessao.MostrarLeitura();
    EXPECT_FALSE(sessao.DetalharLeitura(falha));

    escolherSistema("INJEÇÃO");
    EXPECT_FALSE(sessao.DetalharLeitura(falha)); // the connectors are shown, not the reading
    sessao.MostrarLeitura();
    QSignalSpy detalhe(&sessao, &TSessao::detalheMudou);
    EXPECT_FALSE(sessao.DetalharLeitura(semTexto));
    EXPECT_FALSE(sessao.DetalharLeitura(outroGrupo));
    EXPECT_EQ(detalhe.count(), 0);
    ASSERT_TRUE(sessao.DetalharLeitura(falha));
    EXPECT_EQ(detalhe.count(), 1);
    ASSERT_TRUE(std::holds_alternative<TFalha>(sessao.Detalhe()));
    EXPECT_EQ(std::get<TFalha>(sessao.Detalhe()).CodPC, "P0342");

    // Back: the reading again, still on screen.
    sessao.FecharDetalhe();
    EXPECT_TRUE(std::holds_alternative<std::monostate>(sessao.Detalhe()));
    EXPECT_TRUE(sessao.LeituraNaTela());
    EXPECT_EQ(detalhe.count(), 2);

    // The look-up across the vehicles took the reading's place.
    sessao.DeixarLeitura();
    EXPECT_FALSE(sessao.DetalharLeitura(falha));

    // A system whose fault button is disabled shows no fault in detail.
    escolherSistema("FREIOS");
    sessao.MostrarLeitura();
    TFalha generica = falha;
    generica.GrupoInfo = 0;
    EXPECT_FALSE(sessao.DetalharLeitura(generica));
}

TEST_F(Sessao, TheAutomakerOfTheVinIsChosenOnlyWhenTheAutomakerListOffersIt)
{
    inst.executar("INSERT INTO MONTADORAS VALUES (30, 'Cometa', 'S', 'N'), (40, 'Dunas', 'N', 'N');"
                  "INSERT INTO assoc_empresa_montadora VALUES (0, '40');");
    escolherSistema("INJEÇÃO");
    sessao.MostrarLeitura();
    QSignalSpy selecao(&sessao, &TSessao::selecaoMudou), deixada(&sessao, &TSessao::opcaoDeixada),
        aberta(&sessao, &TSessao::listaAberta);
    // Not the company's, not released, none at all: nothing changes.
    for (int codigo : {30, 40, 77, -1}) {
        EXPECT_FALSE(sessao.EscolherMontadora(codigo, "Voltar")) << codigo;
        EXPECT_EQ(selecao.count(), 0) << codigo;
        EXPECT_EQ(deixada.count(), 0) << codigo;
        EXPECT_EQ(sessao.Selecao().Sistema().Codigo(), 1) << codigo;
        EXPECT_TRUE(sessao.LeituraNaTela()) << codigo;
    }

    ASSERT_TRUE(sessao.EscolherMontadora(10, "Voltar"));
    EXPECT_EQ(selecao.count(), 1);
    EXPECT_EQ(deixada.count(), 1);
    EXPECT_EQ(aberta.count(), 0); // read, not dropped down
    EXPECT_EQ(sessao.Selecao().Montadora().Codigo(), 10);
    EXPECT_EQ(sessao.Selecao().Montadora().Nome(), "AURORA");
    EXPECT_FALSE(sessao.Selecao().IsModelo());
    EXPECT_FALSE(sessao.Selecao().IsSistema());
    EXPECT_FALSE(sessao.LeituraNaTela());
    EXPECT_EQ(sessao.Opcoes(), OpcoesSemSistema());
    // The buttons go on from there.
    sessao.AbrirLista(TTipoLista::Modelo, "Voltar");
    tocar("BRISA");
    EXPECT_EQ(sessao.Selecao().Modelo().Codigo(), 101);
}

TEST_F(Sessao, ALevelTheButtonsWouldNotOpenIsRefusedChangingNothing)
{
    // Below a level not chosen there is no list to open.
    QSignalSpy deixada(&sessao, &TSessao::opcaoDeixada), aberta(&sessao, &TSessao::listaAberta);
    for (TTipoLista nivel : {TTipoLista::Modelo, TTipoLista::Sistema, TTipoLista::None})
        EXPECT_FALSE(sessao.AbrirLista(nivel, "Voltar")) << int(nivel);
    EXPECT_EQ(deixada.count(), 0);
    EXPECT_EQ(aberta.count(), 0);
    EXPECT_TRUE(sessao.AbrirLista(TTipoLista::Montadora, "Voltar"));
    EXPECT_FALSE(sessao.AbrirLista(TTipoLista::Sistema, "Voltar"));
    EXPECT_EQ(sessao.ListaExibida().tipo, TTipoLista::Montadora);
}
