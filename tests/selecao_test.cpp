/*
 * Checks the selection of automaker, model and system, and the rules that change it, without a
 * window or a database. Lists are built by hand, Escolher applies a tapped row to the selection,
 * and BotoesSelecao and OpcoesHabilitadas derive from it what the buttons show and which options
 * are on. Reading the diesel flag is passed in as a function, so a test can decide its answer or
 * make it fail.
 */
#include <gtest/gtest.h>

#include "data/EscolhaSelecao.h"
#include "data/Selecao.h"
#include "support/Erros.h"

TEST(Selecao, NewSelectionIsEmpty)
{
    TSelecao s;
    EXPECT_FALSE(s.IsSistema());
    EXPECT_FALSE(s.IsModelo());
    EXPECT_FALSE(s.IsMontadora());
    EXPECT_EQ(s.Montadora().Codigo(), -1);
    EXPECT_EQ(s.Modelo().Codigo(), 0);
    EXPECT_EQ(s.Sistema().Codigo(), 0);
    EXPECT_EQ(s.Sistema().id_grupo_ee(), 0);
    EXPECT_FALSE(s.Sistema().DieselPesado());
}

// Clear resets codes, names and the diesel flag, but leaves the group identifiers and the
// connector location as the last Definir set them. The options must therefore look at the system's
// code before its groups.
TEST(Selecao, ClearKeepsTheGroupIdentifiersOfTheLastSystem)
{
    TSelecao s;
    s.Montadora().setCodigo(3);
    s.Montadora().setNome("ALFA");
    s.Modelo().setCodigo(30);
    TSistemaRec rec;
    rec.id_sistema = 700;
    rec.id_grupo_ee = 17;
    rec.local_conect = "1-3";
    s.Sistema().Definir("INJEÇÃO (1997 ->)", rec, true);
    EXPECT_EQ(s.Sistema().Codigo(), 700);
    s.Clear();
    EXPECT_FALSE(s.IsSistema());
    EXPECT_EQ(s.Montadora().Codigo(), -1);
    EXPECT_TRUE(s.Montadora().Nome().isEmpty());
    EXPECT_TRUE(s.Sistema().Nome().isEmpty());
    EXPECT_FALSE(s.Sistema().DieselPesado());
    EXPECT_EQ(s.Sistema().id_grupo_ee(), 17);
    EXPECT_EQ(s.Sistema().local_conect(), "1-3");
}

TEST(Selecao, NegativeSystemCodeCountsAsChosen)
{
    TSelecao s;
    // A level counts as chosen when its code differs from its empty value, not when it is
    // positive: the system's empty value is 0 and the automaker's is -1, so -4 and 0 are both
    // choices here.
    s.Sistema().setCodigo(-4);
    EXPECT_TRUE(s.IsSistema());
    s.Montadora().setCodigo(0);
    EXPECT_TRUE(s.IsMontadora());
}

namespace
{
using namespace EscolhaSelecao;

// The lists as the loaders build them: "Voltar", the empty entry, then the real ones.
TListaExibida listaMontadoras()
{
    // Names and codes run in parallel, so row k has its code at index k. The fixed entries hold -1
    // to keep the positions aligned.
    return {TTipoLista::Montadora, {{"VOLTAR", "", "ALFA", "BETA"}, {-1, -1, 1, 2}, {}}};
}
TListaExibida listaModelos()
{
    return {TTipoLista::Modelo, {{"VOLTAR", "", "SEDÃ"}, {-1, -1, 10}, {}}};
}
TListaExibida listaSistemas()
{
    TSistemaRec fixo, injecao, diesel;
    // One record stands for both fixed rows. A system list leaves the codes empty and carries
    // whole records instead, aligned with the names in the same way.
    fixo.id_sistema = -1;
    injecao.id_sistema = 100;
    injecao.id_grupo_ee = 0;
    injecao.id_grupo_sintomas = 3;
    injecao.local_conect = "1-3";
    diesel.id_sistema = 102;
    diesel.id_grupo_ee = 17;
    return {
        TTipoLista::Sistema,
        {{"VOLTAR", "", "INJEÇÃO (1997 ->)", "DIESEL EDC (2001 - 2005)"}, {}, {fixo, fixo, injecao, diesel}}};
}

// Automaker ALFA, model SEDÃ and system INJEÇÃO chosen.
void preencher(TSelecao &s)
{
    s.Montadora().setCodigo(1);
    s.Montadora().setNome("ALFA");
    s.Modelo().setCodigo(10);
    s.Modelo().setNome("SEDÃ");
    // Index 2 is the injection system, code 100, so the starting state of the tests below reads
    // 1/10/100 without diesel.
    s.Sistema().Definir("INJEÇÃO (1997 ->)", listaSistemas().lista.sistemas[2], false);
}

// The comparable part of a selection. The stream operator below lets a failed check print it as,
// for example, "1/10/102 diesel".
struct Estado {
    int32_t montadora, modelo, sistema;
    bool diesel;
    bool operator==(const Estado &) const = default;
};
Estado estadoDe(const TSelecao &s)
{
    return {s.Montadora().Codigo(), s.Modelo().Codigo(), s.Sistema().Codigo(), s.Sistema().DieselPesado()};
}
std::ostream &operator<<(std::ostream &os, const Estado &e)
{
    return os << e.montadora << '/' << e.modelo << '/' << e.sistema << (e.diesel ? " diesel" : "");
}
} // namespace

TEST(EscolhaSelecao, ATapChoosesAtTheListsLevelAndEmptiesTheLevelsBelow)
{
    struct Caso {
        const char *nome;
        // A plain function pointer, which the lambda nenhuma can convert to because it captures
        // nothing.
        TListaExibida (*lista)();
        int k;
        TResultado resultado;
        Estado depois;
    };
    const auto nenhuma = [] { return TListaExibida{}; };
    // Every case starts from 1/10/100. A valid row, 2 or higher, sets its level and empties those
    // below: row 3 of the automakers gives 2/0/0. A fixed entry, -1 or a row past the end empties
    // the list's own level as well and keeps those above. Without a list nothing changes.
    const Caso casos[] = {
        {"automaker", listaMontadoras, 3, TResultado::Escolhida, {2, 0, 0, false}},
        {"automaker Voltar", listaMontadoras, 0, TResultado::Desfeita, {-1, 0, 0, false}},
        {"automaker empty entry", listaMontadoras, 1, TResultado::Desfeita, {-1, 0, 0, false}},
        {"automaker dismissed", listaMontadoras, -1, TResultado::Desfeita, {-1, 0, 0, false}},
        {"automaker past the end", listaMontadoras, 4, TResultado::Desfeita, {-1, 0, 0, false}},
        {"model", listaModelos, 2, TResultado::Escolhida, {1, 10, 0, false}},
        {"model Voltar keeps the automaker", listaModelos, 0, TResultado::Desfeita, {1, 0, 0, false}},
        {"model past the end", listaModelos, 3, TResultado::Desfeita, {1, 0, 0, false}},
        {"system", listaSistemas, 3, TResultado::Escolhida, {1, 10, 102, true}},
        {"system Voltar keeps the model", listaSistemas, 0, TResultado::Desfeita, {1, 10, 0, false}},
        {"system past the end", listaSistemas, 9, TResultado::Desfeita, {1, 10, 0, false}},
        {"no list shown", nenhuma, 2, TResultado::Ignorada, {1, 10, 100, false}},
    };
    for (const Caso &c : casos) {
        TSelecao s;
        preencher(s);
        const auto diesel = [](int32_t codigo) { return codigo == 102; };
        EXPECT_EQ(Escolher(s, c.lista(), c.k, diesel), c.resultado) << c.nome;
        EXPECT_EQ(estadoDe(s), c.depois) << c.nome;
    }
}

TEST(EscolhaSelecao, ChosenEntryGivesItsNameAndTheSystemItsWholeRecord)
{
    TSelecao s;
    preencher(s);
    // An empty function is enough for automakers and models, because the diesel flag is read only
    // when a system is chosen.
    Escolher(s, listaMontadoras(), 2, {});
    EXPECT_EQ(s.Montadora().Nome(), "ALFA");
    // Must follow the automaker and precede the system, since each choice empties the levels below
    // it.
    Escolher(s, listaModelos(), 2, {});
    EXPECT_EQ(s.Modelo().Nome(), "SEDÃ");
    Escolher(s, listaSistemas(), 2, [](int32_t) { return false; });
    EXPECT_EQ(s.Sistema().Nome(), "INJEÇÃO (1997 ->)");
    EXPECT_EQ(s.Sistema().id_grupo_sintomas(), 3);
    EXPECT_EQ(s.Sistema().local_conect(), "1-3");
}

TEST(EscolhaSelecao, FailedDieselReadLeavesTheSystemAsItWas)
{
    TSelecao s;
    preencher(s);
    const auto falha = [](int32_t) -> bool { throw ErroBanco("no such table: SISTEMAS"); };
    // The flag has to be read before anything is written to the selection. Otherwise the failed
    // choice of system 102 would leave a mix of the old and the new system instead of the old 100.
    EXPECT_THROW(Escolher(s, listaSistemas(), 3, falha), ErroBanco);
    EXPECT_EQ(estadoDe(s), (Estado{1, 10, 100, false}));
    EXPECT_EQ(s.Sistema().Nome(), "INJEÇÃO (1997 ->)");
}

TEST(EscolhaSelecao, SelectionButtonsFollowTheLevelsChosen)
{
    using B = TEstadoBotao;
    const TLegendasVazias vazias{"MONTADORAS", "MODELOS", "SISTEMAS"};
    struct Caso {
        const char *nome;
        int niveis; // how many levels of the full selection stay chosen
        std::array<B, NumBotoesSelecao> botoes;
    };
    // A button is enabled when the level above it is chosen, the automaker's being always enabled.
    // It shows the chosen name, or the empty caption passed in when its level has none.
    const Caso casos[] = {
        {"nothing", 0, {{{"MONTADORAS", true}, {"MODELOS", false}, {"SISTEMAS", false}}}},
        {"automaker", 1, {{{"ALFA", true}, {"MODELOS", true}, {"SISTEMAS", false}}}},
        {"model", 2, {{{"ALFA", true}, {"SEDÃ", true}, {"SISTEMAS", true}}}},
        {"system", 3, {{{"ALFA", true}, {"SEDÃ", true}, {"INJEÇÃO (1997 ->)", true}}}},
    };
    for (const Caso &c : casos) {
        TSelecao s;
        preencher(s);
        // Levels are cleared from the bottom up: with niveis 1, the system and the model go and
        // the automaker stays.
        if (c.niveis < 3)
            s.Sistema().Clear();
        if (c.niveis < 2)
            s.Modelo().Clear();
        if (c.niveis < 1)
            s.Montadora().Clear();
        const auto botoes = BotoesSelecao(s, vazias);
        for (int i = 0; i < NumBotoesSelecao; ++i) {
            EXPECT_EQ(botoes[i].texto, c.botoes[i].texto) << c.nome << ' ' << i;
            EXPECT_EQ(botoes[i].habilitado, c.botoes[i].habilitado) << c.nome << ' ' << i;
        }
    }
}

TEST(EscolhaSelecao, OptionsFollowTheGroupsOfTheSystem)
{
    struct Caso {
        const char *nome;
        // A pointer to a member, so that one loop can set a different field of the record in each
        // case.
        int32_t TSistemaRec::*grupo; // the one group the system has; null for none
        int opcao;                   // the option it turns on; -1 for none
    };
    const Caso casos[] = {
        {"no group", nullptr, -1},
        {"wiring diagrams", &TSistemaRec::id_grupo_ee, OpcaoEsquema},
        {"faults", &TSistemaRec::codigo_grupo_falhas, OpcaoFalhas},
        {"fault information only", &TSistemaRec::id_grupo_info_falhas, -1},
        {"components", &TSistemaRec::id_grupo_componentes, OpcaoComponentes},
        {"checks", &TSistemaRec::id_grupo_verificacoes, OpcaoVerificacoes},
        {"symptoms", &TSistemaRec::id_grupo_sintomas, OpcaoSintomas},
        {"signals", &TSistemaRec::id_grupo_terminais_sinais, OpcaoSinais},
    };
    for (const Caso &c : casos) {
        TSistemaRec rec;
        // A code other than 0 makes the system count as chosen; without it the groups would be
        // ignored.
        rec.id_sistema = 100;
        if (c.grupo)
            rec.*c.grupo = 5;
        TSelecao s;
        s.Sistema().Definir("X", rec, false);
        TOpcoes semGrupo{};
        // These two options are on for any chosen system, whatever its groups.
        semGrupo[OpcaoConectores] = semGrupo[OpcaoCaracteristicas] = true;
        TOpcoes esperadas = semGrupo;
        if (c.opcao >= 0)
            esperadas[c.opcao] = true;
        EXPECT_EQ(OpcoesHabilitadas(s), esperadas) << c.nome;
        if (c.grupo) {
            rec.*c.grupo = -5; // a negative group is no group
            // Definir replaces the whole record, so the 5 set before is gone and only the -5
            // counts.
            s.Sistema().Definir("X", rec, false);
            EXPECT_EQ(OpcoesHabilitadas(s), semGrupo) << c.nome;
        }
    }
}

TEST(EscolhaSelecao, WithoutASystemOnlyTheCharacteristicsAreOffered)
{
    TSelecao s;
    TSistemaRec rec;
    rec.id_grupo_ee = 17; // groups left from an earlier system do not count
    // The record keeps its default system code, which counts as no system, so the diagram group 17
    // has no effect and the connectors stay off too.
    s.Sistema().Definir("X", rec, false);
    TOpcoes so{};
    so[OpcaoCaracteristicas] = true;
    EXPECT_EQ(OpcoesHabilitadas(s), so);
    EXPECT_EQ(OpcoesSemSistema(), so);
}
