#pragma once

#include <QString>
#include <cstdint>
#include <memory>

// What the user has chosen on the main window. Writing a property only stores the value.

// An automaker or a model: a code and a name. CodigoVazio is the code held when none is
// chosen, which differs between the two levels.
template <int32_t CodigoVazio> class TItemSelecao
{
public:
    int32_t Codigo() const { return FCodigo; }
    void setCodigo(int32_t v) { FCodigo = v; }
    const QString &Nome() const { return FNome; }
    void setNome(const QString &v) { FNome = v; }
    bool Vazio() const { return FCodigo == CodigoVazio; }
    void Clear()
    {
        FCodigo = CodigoVazio;
        FNome.clear();
    }

private:
    int32_t FCodigo = CodigoVazio;
    QString FNome;
};

using TMontadora = TItemSelecao<-1>;
using TModelo = TItemSelecao<0>;

// One system offered in the system list, kept until the user picks one.
struct TSistemaRec {
    int32_t id_sistema = 0;
    int32_t id_caracteristica = 0;
    // Groups of reference information; 0 or less: the system has none of that kind.
    int32_t id_grupo_componentes = 0, id_grupo_ee = 0, id_grupo_info_falhas = 0, id_grupo_sintomas = 0,
            id_grupo_terminais_sinais = 0, id_grupo_verificacoes = 0;
    // Groups of the test modes of the diagnostic tool, and of the faults.
    int32_t codigo_grupo_parametros = 0, codigo_grupo_visualgraph = 0, codigo_grupo_atuadores = 0,
            codigo_grupo_ajustes = 0, codigo_grupo_falhas = 0;
    QString local_conect;
    // The generic fault group listed beside the system's own.
    int32_t usa_falhas_genericas = 0;
};

// The chosen system: its list entry's name, its record and whether it is a heavy diesel.
// Clear empties code, name and the diesel flag only; the group identifiers of the last
// system chosen stay, which is what the characteristics option reads afterwards.
class TSistema
{
public:
    int32_t Codigo() const { return FRec.id_sistema; }
    void setCodigo(int32_t v) { FRec.id_sistema = v; }
    const QString &Nome() const { return FNome; }
    void setNome(const QString &v) { FNome = v; }
    bool DieselPesado() const { return FDieselPesado; }
    const TSistemaRec &Registro() const { return FRec; }
    // The system of a list entry, all its fields at once.
    void Definir(const QString &nome, const TSistemaRec &rec, bool diesel)
    {
        FNome = nome;
        FRec = rec;
        FDieselPesado = diesel;
    }

    int32_t id_caracteristica() const { return FRec.id_caracteristica; }
    int32_t id_grupo_verificacoes() const { return FRec.id_grupo_verificacoes; }
    int32_t id_grupo_ee() const { return FRec.id_grupo_ee; }
    int32_t id_grupo_info_falhas() const { return FRec.id_grupo_info_falhas; }
    int32_t id_grupo_terminais_sinais() const { return FRec.id_grupo_terminais_sinais; }
    int32_t id_grupo_sintomas() const { return FRec.id_grupo_sintomas; }
    int32_t id_grupo_componentes() const { return FRec.id_grupo_componentes; }
    int32_t codigo_grupo_atuadores() const { return FRec.codigo_grupo_atuadores; }
    int32_t codigo_grupo_ajustes() const { return FRec.codigo_grupo_ajustes; }
    int32_t codigo_grupo_parametros() const { return FRec.codigo_grupo_parametros; }
    int32_t codigo_grupo_visualgraph() const { return FRec.codigo_grupo_visualgraph; }
    const QString &local_conect() const { return FRec.local_conect; }
    int32_t codigo_grupo_falhas() const { return FRec.codigo_grupo_falhas; }

    void Clear();

private:
    TSistemaRec FRec;
    QString FNome;
    bool FDieselPesado = false;
};

class TSelecao
{
public:
    TSelecao();
    virtual ~TSelecao();
    TSelecao(const TSelecao &) = delete;
    TSelecao &operator=(const TSelecao &) = delete;

    const TMontadora &Montadora() const { return *FMontadora; }
    const TModelo &Modelo() const { return *FModelo; }
    const TSistema &Sistema() const { return *FSistema; }
    TMontadora &Montadora() { return *FMontadora; }
    TModelo &Modelo() { return *FModelo; }
    TSistema &Sistema() { return *FSistema; }

    void Clear();
    bool IsSistema() const { return FSistema->Codigo() != 0; }
    bool IsModelo() const { return !FModelo->Vazio(); }
    bool IsMontadora() const { return !FMontadora->Vazio(); }

private:
    std::unique_ptr<TMontadora> FMontadora;
    std::unique_ptr<TModelo> FModelo;
    std::unique_ptr<TSistema> FSistema;
};
