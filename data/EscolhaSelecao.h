#pragma once

#include <QString>
#include <array>
#include <functional>

#include "data/ListasSelecao.h"
#include "data/Selecao.h"

enum class TTipoLista { None, Montadora, Modelo, Sistema };

// The selection list on screen: the level it chooses and what its entries stand for.
struct TListaExibida {
    TTipoLista tipo = TTipoLista::None;
    ListasSelecao::Lista lista;
};

// What a tap on the selection list does to the selection, and what the selection buttons and
// the option buttons then offer; the main window only shows the outcome.
namespace EscolhaSelecao
{

enum class TResultado {
    Ignorada, // no list was shown: nothing changed
    Desfeita, // "Voltar", the empty entry or no entry: the list's level and those below emptied
    Escolhida // an entry chosen at the list's level; the levels below emptied
};

// Whether a system is a heavy diesel, read only once a system entry is tapped. When it fails
// the selection is left as it was.
using LeitorDiesel = std::function<bool(int32_t codigoSistema)>;

TResultado Escolher(TSelecao &selecao, const TListaExibida &exibida, int k, const LeitorDiesel &diesel);

struct TEstadoBotao {
    QString texto;
    bool habilitado = false;
    bool operator==(const TEstadoBotao &) const = default;
};
// Captions of the three buttons while their level is empty.
struct TLegendasVazias {
    QString montadoras, modelos, sistemas;
};
enum TBotaoSelecao { BotaoMontadora, BotaoModelo, BotaoSistema, NumBotoesSelecao };
// Whether that level's list may be opened: the automakers always, a level below once the one
// above it is chosen.
bool NivelAbre(const TSelecao &selecao, TTipoLista nivel);
std::array<TEstadoBotao, NumBotoesSelecao> BotoesSelecao(const TSelecao &selecao,
                                                         const TLegendasVazias &vazias);

// The option buttons in the order of the option bar.
enum TOpcao {
    OpcaoEsquema,
    OpcaoFalhas,
    OpcaoConectores,
    OpcaoComponentes,
    OpcaoCaracteristicas,
    OpcaoVerificacoes,
    OpcaoSintomas,
    OpcaoSinais,
    NumOpcoes
};
using TOpcoes = std::array<bool, NumOpcoes>;
// Without a system only the characteristics are offered.
TOpcoes OpcoesSemSistema();
// A group option is offered when the system has that group; connectors and characteristics
// always are.
TOpcoes OpcoesHabilitadas(const TSelecao &selecao);

} // namespace EscolhaSelecao
