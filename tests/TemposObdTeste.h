#pragma once
// Short time-outs for tests against the simulated adapter, which answers at once unless a case
// makes it wait.
#include "obd/CanalElm.h"

inline TTemposObd TemposObdCurtos(int conexao = 2000)
{
    TTemposObd t;
    t.sonda = 300;
    t.configuracao = 800;
    t.reinicio = 800;
    t.veiculo = 1000;
    t.primeiraBusca = 1500;
    t.conexao = conexao;
    return t;
}
