#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "data/Consulta.h"
#include "data/Registros.h"

struct TSistemaRec;
class TvBdDiag;

// The statements and list building behind the fault, symptom, check and terminal buttons, kept
// apart from the main window so they run without a screen. Lists are filled in row order; each
// record carries the content folder of its files.
namespace ListasInformacao
{

// Each statement with its numbers bound; the fault statement's lines are joined by line breaks.
SqlLigado SqlFalhas(int grupoFalhas, int grupoGenerico, int idioma);
// The fault statement up to its order: the faults of two groups with their titles in a language
// (bound: the two groups, the language). Other look-ups of the same faults extend it.
QStringList LinhasFalhasDosGrupos();
SqlLigado SqlInfoFalhas(int idGrupoInfo, int codigoFalha);
SqlLigado SqlSintomas(int idGrupoSintomas);
SqlLigado SqlVerificacoes(int idGrupoVerificacoes);
SqlLigado SqlVerificacoesSinais(int idGrupoVerificacoes, int codigoVerificacao);
SqlLigado SqlTerminais(int idGrupoTerminais);

// The faults of the system's fault group and of its generic group, with their titles in the
// language idioma (its content code), each with its explanation and picture.
TListaFalhas LerFalhas(TvBdDiag &banco, const TSistemaRec &sistema, int idioma);
// The explanation and picture of faults, as the fault list gives them, with one statement for
// all the faults it completes, of any system.
class TLeitorInfoFalhas
{
public:
    explicit TLeitorInfoFalhas(TvBdDiag &banco) : FInfo(banco) {}
    void Completar(const TSistemaRec &sistema, TFalha &falha);

private:
    TConsultaPorLinha FInfo;
    int FGrupo = 0;
    std::optional<QString> FPasta; // the folder of FGrupo's pictures
};
TListaSintomas LerSintomas(TvBdDiag &banco, const TSistemaRec &sistema);
TListaVerificacoes LerVerificacoes(TvBdDiag &banco, const TSistemaRec &sistema);
TListaTerminais LerTerminais(TvBdDiag &banco, const TSistemaRec &sistema);

} // namespace ListasInformacao
