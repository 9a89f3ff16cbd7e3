#include "data/EscolhaSelecao.h"

namespace EscolhaSelecao
{

namespace
{
// Entries 0 and 1 are the fixed "Voltar" and empty entries.
bool entradaReal(int k, qsizetype codigos, qsizetype entradas)
{
    // Checks k against both lists, since the entry text and its code are read from separate lists
    // by the same index. With 5 entries and 4 codes, k = 4 is refused.
    return k >= 2 && k < codigos && k < entradas;
}
} // namespace

TResultado Escolher(TSelecao &selecao, const TListaExibida &exibida, int k, const LeitorDiesel &diesel)
{
    const ListasSelecao::Lista &l = exibida.lista;
    switch (exibida.tipo) {
    case TTipoLista::Montadora:
        // Clears all three levels before k is looked at, so a tap on "Voltar" also drops the
        // earlier choice.
        selecao.Clear();
        if (!entradaReal(k, l.codigos.size(), l.entradas.size()))
            return TResultado::Desfeita;
        selecao.Montadora().setNome(l.entradas[k]);
        selecao.Montadora().setCodigo(l.codigos[k]);
        return TResultado::Escolhida;
    case TTipoLista::Modelo:
        // The system depends on the model, so it goes in either outcome; the model itself is
        // emptied only when no real entry was tapped.
        selecao.Sistema().Clear();
        if (!entradaReal(k, l.codigos.size(), l.entradas.size())) {
            selecao.Modelo().Clear();
            return TResultado::Desfeita;
        }
        selecao.Modelo().setNome(l.entradas[k]);
        selecao.Modelo().setCodigo(l.codigos[k]);
        return TResultado::Escolhida;
    case TTipoLista::Sistema: {
        if (!entradaReal(k, l.sistemas.size(), l.entradas.size())) {
            selecao.Sistema().Clear();
            return TResultado::Desfeita;
        }
        const TSistemaRec &rec = l.sistemas[k];
        // The reader may throw, and running it here leaves the old system in place in that case.
        const bool pesado = diesel(rec.id_sistema); // before anything changes
        selecao.Sistema().Definir(l.entradas[k], rec, pesado);
        return TResultado::Escolhida;
    }
    case TTipoLista::None:
        break;
    }
    return TResultado::Ignorada;
}

bool NivelAbre(const TSelecao &s, TTipoLista nivel)
{
    switch (nivel) {
    case TTipoLista::Montadora:
        return true;
    case TTipoLista::Modelo:
        return s.IsMontadora();
    case TTipoLista::Sistema:
        return s.IsModelo();
    case TTipoLista::None:
        break;
    }
    return false;
}

std::array<TEstadoBotao, NumBotoesSelecao> BotoesSelecao(const TSelecao &s, const TLegendasVazias &vazias)
{
    return {{
        {s.IsMontadora() ? s.Montadora().Nome() : vazias.montadoras, NivelAbre(s, TTipoLista::Montadora)},
        {s.IsModelo() ? s.Modelo().Nome() : vazias.modelos, NivelAbre(s, TTipoLista::Modelo)},
        {s.IsSistema() ? s.Sistema().Nome() : vazias.sistemas, NivelAbre(s, TTipoLista::Sistema)},
    }};
}

TOpcoes OpcoesSemSistema()
{
    TOpcoes o{};
    o[OpcaoCaracteristicas] = true;
    return o;
}

TOpcoes OpcoesHabilitadas(const TSelecao &selecao)
{
    if (!selecao.IsSistema())
        return OpcoesSemSistema();
    const TSistema &s = selecao.Sistema();
    TOpcoes o{};
    // A group id of zero or less counts as no group and leaves the option off.
    o[OpcaoEsquema] = s.id_grupo_ee() > 0;
    o[OpcaoFalhas] = s.codigo_grupo_falhas() > 0;
    o[OpcaoConectores] = true;
    o[OpcaoComponentes] = s.id_grupo_componentes() > 0;
    o[OpcaoCaracteristicas] = true;
    o[OpcaoVerificacoes] = s.id_grupo_verificacoes() > 0;
    o[OpcaoSintomas] = s.id_grupo_sintomas() > 0;
    o[OpcaoSinais] = s.id_grupo_terminais_sinais() > 0;
    return o;
}

} // namespace EscolhaSelecao
