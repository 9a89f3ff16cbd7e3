#pragma once

#include <QString>
#include <cstdint>
#include <memory>

// What the user has chosen on the main window. Writing a property only stores the value.

class TMontadora
{
public:
    TMontadora() = default; // Codigo -1: no automaker held
    int32_t Codigo() const { return FCodigo; }
    void setCodigo(int32_t v) { FCodigo = v; }
    const QString &Nome() const { return FNome; }
    void setNome(const QString &v) { FNome = v; }
    void Clear();

private:
    int32_t FCodigo = -1;
    QString FNome;
};

class TModelo
{
public:
    int32_t Codigo() const { return FCodigo; }
    void setCodigo(int32_t v) { FCodigo = v; }
    const QString &Nome() const { return FNome; }
    void setNome(const QString &v) { FNome = v; }
    void Clear();

private:
    int32_t FCodigo = 0;
    QString FNome;
};

// Clear empties code, name and the diesel flag only; the group identifiers of the last
// system chosen stay, which is what the characteristics option reads afterwards.
class TSistema
{
public:
    int32_t Codigo() const { return FCodigo; }
    void setCodigo(int32_t v) { FCodigo = v; }
    const QString &Nome() const { return FNome; }
    void setNome(const QString &v) { FNome = v; }
    bool DieselPesado() const { return FDieselPesado; }
    void setDieselPesado(bool v) { FDieselPesado = v; }

    int32_t id_caracteristica() const { return Fid_caracteristicas; }
    void setId_caracteristica(int32_t v) { Fid_caracteristicas = v; }
    int32_t id_grupo_verificacoes() const { return Fid_grupo_verificacoes; }
    void setId_grupo_verificacoes(int32_t v) { Fid_grupo_verificacoes = v; }
    int32_t id_grupo_ee() const { return Fid_grupo_ee; }
    void setId_grupo_ee(int32_t v) { Fid_grupo_ee = v; }
    int32_t id_grupo_info_falhas() const { return Fid_grupo_info_falhas; }
    void setId_grupo_info_falhas(int32_t v) { Fid_grupo_info_falhas = v; }
    int32_t id_grupo_terminais_sinais() const { return Fid_grupo_terminais_sinais; }
    void setId_grupo_terminais_sinais(int32_t v) { Fid_grupo_terminais_sinais = v; }
    int32_t id_grupo_sintomas() const { return Fid_grupo_sintomas; }
    void setId_grupo_sintomas(int32_t v) { Fid_grupo_sintomas = v; }
    int32_t id_grupo_componentes() const { return Fid_grupo_componentes; }
    void setId_grupo_componentes(int32_t v) { Fid_grupo_componentes = v; }
    int32_t codigo_grupo_atuadores() const { return Fcodigo_grupo_atuadores; }
    void setCodigo_grupo_atuadores(int32_t v) { Fcodigo_grupo_atuadores = v; }
    int32_t codigo_grupo_ajustes() const { return Fcodigo_grupo_ajustes; }
    void setCodigo_grupo_ajustes(int32_t v) { Fcodigo_grupo_ajustes = v; }
    int32_t codigo_grupo_parametros() const { return Fcodigo_grupo_parametros; }
    void setCodigo_grupo_parametros(int32_t v) { Fcodigo_grupo_parametros = v; }
    int32_t codigo_grupo_visualgraph() const { return Fcodigo_grupo_visualgraph; }
    void setCodigo_grupo_visualgraph(int32_t v) { Fcodigo_grupo_visualgraph = v; }
    const QString &local_conect() const { return Flocal_conect; }
    void setLocal_conect(const QString &v) { Flocal_conect = v; }
    int32_t codigo_grupo_falhas() const { return Fcodigo_grupo_falhas; }
    void setCodigo_grupo_falhas(int32_t v) { Fcodigo_grupo_falhas = v; }

    void Clear();

private:
    int32_t FCodigo = 0;
    QString FNome;
    bool FDieselPesado = false;
    int32_t Fid_caracteristicas = 0;
    int32_t Fid_grupo_verificacoes = 0;
    int32_t Fid_grupo_ee = 0;
    int32_t Fid_grupo_info_falhas = 0;
    int32_t Fid_grupo_terminais_sinais = 0;
    int32_t Fid_grupo_sintomas = 0;
    int32_t Fid_grupo_componentes = 0;
    int32_t Fcodigo_grupo_atuadores = 0;
    int32_t Fcodigo_grupo_ajustes = 0;
    int32_t Fcodigo_grupo_parametros = 0;
    int32_t Fcodigo_grupo_visualgraph = 0;
    QString Flocal_conect;
    int32_t Fcodigo_grupo_falhas = 0;
};

// One system offered in the system list, kept until the user picks one.
struct TSistemaRec {
    int32_t id_sistema = 0;
    int32_t id_caracteristica = 0;
    int32_t id_grupo_componentes = 0;
    int32_t id_grupo_ee = 0;
    int32_t id_grupo_info_falhas = 0;
    int32_t id_grupo_sintomas = 0;
    int32_t id_grupo_terminais_sinais = 0;
    int32_t id_grupo_verificacoes = 0;
    int32_t codigo_grupo_parametros = 0;
    int32_t codigo_grupo_visualgraph = 0;
    int32_t codigo_grupo_atuadores = 0;
    int32_t codigo_grupo_ajustes = 0;
    int32_t codigo_grupo_falhas = 0;
    QString local_conect;
};

class TSelecao
{
public:
    TSelecao();
    virtual ~TSelecao();
    TSelecao(const TSelecao &) = delete;
    TSelecao &operator=(const TSelecao &) = delete;

    TMontadora &Montadora() const { return *FMontadora; }
    TModelo &Modelo() const { return *FModelo; }
    TSistema &Sistema() const { return *FSistema; }

    void Clear();
    bool IsSistema() const { return FSistema->Codigo() != 0; }
    bool IsModelo() const { return FModelo->Codigo() != 0; }
    // An empty automaker holds -1, so the test is against that value rather than 0.
    bool IsMontadora() const { return FMontadora->Codigo() != -1; }

private:
    std::unique_ptr<TMontadora> FMontadora;
    std::unique_ptr<TModelo> FModelo;
    std::unique_ptr<TSistema> FSistema;
};

// The current choice; owned by the main window from its first show to its close.
extern TSelecao *Selecao;
